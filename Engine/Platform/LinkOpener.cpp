/*
 * Checks an address and hands it to a browser: the one set through SetBrowser, or xdg-open.
 * OpenDocument first turns a name into a path inside the documents folder, then into a file:
 * address, and goes through Open like any other link, so IsAllowed decides in both cases. Started
 * processes are remembered between calls so that a later one can reap them.
 */
#include "Engine/Platform/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

extern char** environ;

namespace zeve {
namespace fs = std::filesystem;
namespace {

struct State {
  std::unique_ptr<Browser> browser;  // null: xdg-open
  void Reset() { browser.reset(); }
};
State& S() { return EngineState::Of<State>(); }

// xdg-open runs that have not been seen to end.
struct Launched {
  std::vector<pid_t> pids;
};

bool HasBlankOrControl(const std::string& s) {
  for (char c : s) {
    // Unsigned, because bytes from 0x80 up can be negative as char and would then count as control
    // characters.
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b == 0x7F) return true;
  }
  return false;
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  // Only s is lowered, so prefix must be given in lower case.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

std::string LinkOpener::FileAddress(const fs::path& document) {
  std::error_code ec;
  const std::string full = fs::absolute(document, ec).lexically_normal().string();
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out = "file://";
  // Works byte by byte: a space (0x20) becomes %20, and a UTF-8 letter of two bytes becomes two
  // escapes.
  for (char c : full) {
    const auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

fs::path LinkOpener::DocumentPath(const std::string& name) {
  // A zero byte would end the name early once it reaches the system as a C string.
  if (name.empty() || name.find('\0') != std::string::npos || !Paths::IsConfined(name)) return {};
  std::error_code ec;
  const fs::path root = fs::weakly_canonical(Paths::DataPath("Documents"), ec);
  if (ec) return {};
  // Resolves links and "..", so the comparison below sees where the name really leads.
  const fs::path full = fs::weakly_canonical(root / name, ec);
  if (ec) return {};
  // Inside the folder after every link is followed, and a plain file.
  const auto [end, _] = std::mismatch(root.begin(), root.end(), full.begin(), full.end());
  // The paths are compared part by part, not by character, so a sibling folder "Documents2" does
  // not pass for "Documents". Reaching root's end means every part of it matched.
  if (end != root.end() || !fs::is_regular_file(full, ec)) return {};
  return full;
}

bool LinkOpener::OpenDocument(const std::string& name) {
  const fs::path document = DocumentPath(name);
  if (document.empty()) {
    Log::Warning("[Link]There is no document '" + name + "' among the game's documents: nothing opens");
    return false;
  }
  return Open(FileAddress(document), document);
}

bool LinkOpener::IsAllowed(const std::string& url, const fs::path& document) {
  if (url.empty() || url.size() > 2048 || HasBlankOrControl(url)) return false;
  if (StartsWithNoCase(url, "https://")) {
    const std::string rest = url.substr(8);
    const size_t end = rest.find_first_of("/?#");
    const std::string host = rest.substr(0, end);
    return !host.empty() && host.find('@') == std::string::npos;
  }
  // Without a document no file: address can match. The comparison is exact, including case and
  // escapes.
  if (document.empty() || url != FileAddress(document)) return false;
  std::error_code ec;
  // symlink_status does not follow a link, so a document that is itself a link is refused.
  const fs::file_status st = fs::symlink_status(document, ec);
  return !ec && fs::is_regular_file(st);
}

bool LinkOpener::Open(const std::string& url, const fs::path& document) {
  if (!IsAllowed(url, document)) {
    Log::Warning("[Link]Refused to open '" + url + "': only https: addresses and the game's manual open");
    return false;
  }
  Log::Info("[Link]Opening " + url);
  if (Browser* browser = S().browser.get()) return browser->Show(url);
  XdgOpenBrowser desktop;
  return desktop.Show(url);
}

void LinkOpener::SetBrowser(std::unique_ptr<Browser> browser) { S().browser = std::move(browser); }

bool XdgOpenBrowser::Show(const std::string& url) {
  std::vector<pid_t>& running = EngineState::Of<Launched>().pids;
  running.erase(std::remove_if(running.begin(), running.end(),
                               [](pid_t pid) {
                                 int status = 0;
                                 // WNOHANG returns at once: 0 while the process still runs, its
                                 // pid once it has ended, -1 when there is no such child. Only the
                                 // first stays in the list.
                                 return waitpid(pid, &status, WNOHANG) != 0;  // ended, or not ours any more
                               }),
                running.end());
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so rc is what gets compared and described, not
  // errno. The child inherits this process's environment.
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    Log::Error(rc == ENOENT ? std::string("[Link]xdg-open is missing: install xdg-utils to open ") + url
                            : "[Link]Cannot start xdg-open: " + std::string(std::strerror(rc)));
    return false;
  }
  // Kept for the next call to reap. True means only that xdg-open started, not that a page was
  // shown.
  running.push_back(pid);
  return true;
}

}  // namespace zeve
