#pragma once
// Opening an address in the desktop's browser. Only https: addresses open, and file: addresses
// only for one named document that is a regular file; anything else is refused and logged, so a
// link from data can never start another program.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zeve {

// What an allowed address is handed to.
class Browser {
 public:
  virtual ~Browser() = default;
  // False (logged) when the browser could not be started.
  virtual bool Show(const std::string& url) = 0;
};

// The desktop's: runs xdg-open with the address as its one argument, without a shell, and logs
// when xdg-open is missing. A finished xdg-open is reaped at the next address, so none is left
// behind and no thread waits on it.
class XdgOpenBrowser : public Browser {
 public:
  bool Show(const std::string& url) override;
};

// For tests: remembers each address instead of starting anything.
class RecordingBrowser : public Browser {
 public:
  std::vector<std::string> shown;
  bool Show(const std::string& url) override {
    shown.push_back(url);
    return true;
  }
};

class LinkOpener {
 public:
  // Whether `url` may open: an https: address with a host and no blanks or control characters,
  // or exactly "file://" + the full path of `document` when that is a regular file (no link).
  static bool IsAllowed(const std::string& url, const std::filesystem::path& document = {});
  // Refused (logged) or handed to the browser; false when refused or the browser failed.
  static bool Open(const std::string& url, const std::filesystem::path& document = {});
  // "file://" + the full path of a document, percent-encoded (letters, digits, "-._~/" stay).
  static std::string FileAddress(const std::filesystem::path& document);
  // A page of the game's documents, `name` relative to Data/Documents/: opened as its file:
  // address when it is a regular file inside that folder; otherwise logged and nothing opens.
  static bool OpenDocument(const std::string& name);
  // The full path of that page, or empty when `name` leads outside the folder or is no file.
  static std::filesystem::path DocumentPath(const std::string& name);

  // Hands addresses to another browser until the engine's state is reset (xdg-open again).
  static void SetBrowser(std::unique_ptr<Browser> browser);
  template <class B>
  static B& UseBrowser() {
    auto made = std::make_unique<B>();
    B& browser = *made;
    SetBrowser(std::move(made));
    return browser;
  }
};

}  // namespace zeve
