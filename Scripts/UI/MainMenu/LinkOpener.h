#pragma once
// Opens an address in the desktop's browser through xdg-open. Only https: addresses open, and
// file: addresses only for one named document of the game's data folder; anything else is
// refused and logged, so a link from data can never start another program.
#include <filesystem>
#include <functional>
#include <string>

#include "Engine/Core/EngineState.h"

class LinkOpener {
 public:
  // Whether `url` may open: an https: address with a host and no blanks or control characters,
  // or exactly "file://" + the full path of `document` when that is a regular file (no link).
  static bool IsAllowed(const std::string& url, const std::filesystem::path& document = {});
  // Refused (logged) or handed to the launcher; false when refused or the launcher failed.
  static bool Open(const std::string& url, const std::filesystem::path& document = {});
  // "file://" + the full path of a document.
  static std::string FileAddress(const std::filesystem::path& document);

  // Starts the browser; replaced in tests. The default runs xdg-open without a shell and logs
  // when xdg-open is missing. Kept in the state home: a reset puts the default back.
  static inline std::function<bool(const std::string&)>& launcher =
      zeve::EngineState::Value<LinkOpener, std::function<bool(const std::string&)>>();
  static bool RunXdgOpen(const std::string& url);
};
