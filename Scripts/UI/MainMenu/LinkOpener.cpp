/*
 * Tests an address against the two allowed forms and, when it passes, gives it to the replaceable
 * launcher or to xdg-open. Open calls IsAllowed before anything starts, and IsAllowed compares a
 * file: address with the text FileAddress builds, so callers should build theirs with FileAddress
 * too. RunXdgOpen makes no check of its own and relies on Open having done it.
 */
#include "Scripts/UI/MainMenu/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "Engine/Core/Log.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {
bool HasBlankOrControl(const std::string& s) {
  for (char c : s) {
    // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and pass for a control
    // character without this cast.
    const auto b = static_cast<unsigned char>(c);
    if (b <= 0x20 || b == 0x7F) return true;
  }
  return false;
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}
}  // namespace

std::string LinkOpener::FileAddress(const fs::path& document) {
  std::error_code ec;
  fs::path full = fs::absolute(document, ec).lexically_normal();
  return "file://" + full.string();
}

bool LinkOpener::IsAllowed(const std::string& url, const fs::path& document) {
  if (url.empty() || url.size() > 2048 || HasBlankOrControl(url)) return false;
  if (StartsWithNoCase(url, "https://")) {
    const std::string rest = url.substr(8);
    const size_t end = rest.find_first_of("/?#");
    const std::string host = rest.substr(0, end);
    return !host.empty() && host.find('@') == std::string::npos;
  }
  if (document.empty() || url != FileAddress(document)) return false;
  std::error_code ec;
  // symlink_status looks at the link itself, where status would follow it and report the target as
  // a regular file.
  const fs::file_status st = fs::symlink_status(document, ec);
  return !ec && fs::is_regular_file(st);
}

bool LinkOpener::Open(const std::string& url, const fs::path& document) {
  if (!IsAllowed(url, document)) {
    zeve::Log::Warning("[Link]Refused to open '" + url + "': only https: addresses and the game's manual open");
    return false;
  }
  zeve::Log::Info("[Link]Opening " + url);
  return launcher ? launcher(url) : RunXdgOpen(url);
}

bool LinkOpener::RunXdgOpen(const std::string& url) {
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number instead of setting errno, which is why `rc` is compared
  // with ENOENT and given to strerror.
  const int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (rc != 0) {
    zeve::Log::Error(rc == ENOENT ? std::string("[Link]xdg-open is missing: install xdg-utils to open ") + url
                                  : "[Link]Cannot start xdg-open: " + std::string(std::strerror(rc)));
    return false;
  }
  // The browser outlives nothing of ours; reap xdg-open when it ends so it leaves no zombie.
  std::thread([pid] {
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
  // True means that xdg-open was started; its exit status is collected but not looked at.
  return true;
}
