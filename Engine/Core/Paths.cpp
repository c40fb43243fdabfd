/*
 * Finds the folders the game reads from and writes to, and does its careful file reading and
 * writing. Folder lookups share one State, which holds the overrides, the mounts and the root once
 * found. Relative paths pass IsConfined before they are joined to a root or mount; a refused one
 * comes back as an empty path. WriteFileAtomic fills and flushes a new file before renaming it
 * into place, while KeepFileAside reads its copy back to compare.
 */
#include "BuildPaths.h"
#include "Engine/Core/Paths.h"

#include <fcntl.h>
#include <stdio.h>  // renameat2
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"

namespace zeve {
namespace fs = std::filesystem;
namespace {
// An empty root or saveDir means "not set". The transparent std::less<> lets MountedPath look up a
// mount by string_view without building a string.
struct State {
  fs::path root, saveDir;  // overrides (and the found root, once looked up)
  fs::path exe;
  std::map<std::string, fs::path, std::less<>> mounts;  // "@name" -> folder
  void Reset() {
    root.clear();
    saveDir.clear();
    mounts.clear();
  }
};
State& S() { return EngineState::Of<State>(); }

fs::path EnvPath(const char* name) {
  const char* v = std::getenv(name);
  return (v && *v) ? fs::path(v) : fs::path();
}

fs::path HomeSub(const char* xdg, const char* fallback) {
  fs::path p = EnvPath(xdg);
  if (!p.empty()) return p;
  fs::path home = EnvPath("HOME");
  if (home.empty()) home = "/tmp";
  return home / fallback;
}

// A program run from the build tree it was built in is a developer's build.
bool InBuildTree(const fs::path& exe) {
#if defined(ZEVE_BUILD_DIR)
  std::error_code ec;
  fs::path build = fs::weakly_canonical(fs::path(ZEVE_BUILD_DIR), ec);
  fs::path here = fs::weakly_canonical(exe, ec);
  // Compares whole path parts: a build folder /b/out matches /b/out/bin/zeve, because the first
  // range runs out, but not /b/out2/zeve. An empty build path would run out at once and match
  // everything, hence the emptiness test.
  auto [b, h] = std::mismatch(build.begin(), build.end(), here.begin(), here.end());
  return !build.empty() && b == build.end();
#else
  (void)exe;
  return false;
#endif
}

fs::path SourceTree() {
#ifdef ZEVE_SOURCE_DIR
  return fs::path(ZEVE_SOURCE_DIR);
#else
  std::error_code ec;
  return fs::current_path(ec);
#endif
}
}  // namespace

// A root that is found is stored, so later calls skip the search and do not see a change to
// ZEVE_ROOT. The empty answer at the end is not stored, so the next call looks again.
fs::path Paths::ResourceRoot() {
  if (!S().root.empty()) return S().root;
  if (fs::path env = EnvPath("ZEVE_ROOT"); !env.empty()) return S().root = env;
  if (S().exe.empty()) return S().root = SourceTree();  // tests and developer tools
  // The game: its installed data (P/bin/zeve reads P/share/zeve), else, for a developer's build
  // only, the source tree. Anything else finds nothing, and the game says so.
  std::error_code ec;
  // For /opt/bin/zeve this gives /opt/bin/../share/zeve, which is normalised as text to
  // /opt/share/zeve.
  const fs::path installed = (fs::absolute(S().exe, ec).parent_path() / ".." / kInstalledData).lexically_normal();
  if (fs::is_directory(installed / "Data" / "Scenes", ec)) return S().root = installed;
  if (InBuildTree(S().exe)) return S().root = SourceTree();
  return {};
}

void Paths::SetResourceRoot(const fs::path& root) { S().root = root; }

bool Paths::IsConfined(std::string_view relative, std::string* why) {
  auto fail = [&](const char* text) {
    if (why) *why = text;
    return false;
  };
  if (relative.empty()) return true;
  if (relative.find('\0') != std::string_view::npos) return fail("it holds a NUL byte");
  if (relative.find('\\') != std::string_view::npos) return fail("use '/' between folders, not '\\'");
  // Joining with operator/ drops the left side when the right side is absolute, so "/x" would
  // replace the root.
  if (relative.front() == '/') return fail("it must be relative, not absolute");
  size_t start = 0;
  // The <= gives a trailing slash its own empty part: for "a/" start becomes 2, equal to the size,
  // and that part is refused. After a last part without a slash, start is size + 1 and the loop
  // ends.
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    if (end == std::string_view::npos) end = relative.size();
    std::string_view part = relative.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return fail("it may not hold empty, \".\" or \"..\" parts");
    start = end + 1;
  }
  return true;
}

namespace {
fs::path Inside(const char* folder, const std::string& relative) {
  fs::path root = Paths::ResourceRoot();
  if (root.empty()) return {};
  std::string why;
  if (!Paths::IsConfined(relative, &why)) {
    Log::Error(std::string("Refused the path '") + relative + "' under " + folder + "/: " + why +
               "; designer data may only name files inside " + folder + "/");
    return {};
  }
  return root / folder / relative;
}
}  // namespace

fs::path Paths::DataPath(const std::string& relative) { return Inside("Data", relative); }
fs::path Paths::AssetPath(const std::string& relative) { return Inside("Assets", relative); }

namespace {
bool MountNameOk(std::string_view name) {
  if (name.size() < 2 || name.size() > 128 || name.front() != '@') return false;
  // isalnum is undefined for negative values other than EOF, and a plain char may be negative,
  // hence the cast.
  for (char c : name.substr(1))
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) return false;
  return name != "@." && name != "@..";
}
}  // namespace

bool Paths::Mount(const std::string& name, const fs::path& folder, std::string* why) {
  auto fail = [&](std::string text) {
    if (why) *why = std::move(text);
    return false;
  };
  if (!MountNameOk(name)) return fail("a mount name is '@' followed by letters, digits, '.', '-' or '_'");
  std::error_code ec;
  fs::file_status st = fs::symlink_status(folder, ec);
  if (ec || !fs::is_directory(st)) return fail("not a folder (a link to one is not followed): " + folder.string());
  S().mounts[name] = folder;
  return true;
}

void Paths::Unmount(const std::string& name) { S().mounts.erase(name); }

fs::path Paths::MountedPath(std::string_view path, std::string* why) {
  auto fail = [&](std::string text) {
    if (why) *why = std::move(text);
    return fs::path();
  };
  if (!IsMountedForm(path)) return fail("it does not start with a mount name ('@...')");
  // For "@pack/a/b.png" the mount name is "@pack" and the relative part "a/b.png"; the walk then
  // wants a real folder at a and a regular file at a/b.png.
  size_t slash = path.find('/');
  if (slash == std::string_view::npos) return fail("it names no file inside the mount");
  auto mount = S().mounts.find(path.substr(0, slash));
  if (mount == S().mounts.end()) return fail("nothing is mounted as " + std::string(path.substr(0, slash)));
  std::string_view relative = path.substr(slash + 1);
  std::string reason;
  // IsConfined accepts an empty path, so "@pack/" is caught separately; reason is then still
  // empty, which picks the message.
  if (relative.empty() || !IsConfined(relative, &reason)) return fail(reason.empty() ? "it names no file" : reason);
  // Walk the parts one by one: none may be a link, every folder must be a real one.
  fs::path at = mount->second;
  std::error_code ec;
  size_t start = 0;
  while (start <= relative.size()) {
    size_t end = relative.find('/', start);
    const bool last = end == std::string_view::npos;
    if (last) end = relative.size();
    at /= std::string(relative.substr(start, end - start));
    // symlink_status does not follow a link in the last part, and the parts above it were checked
    // in earlier rounds, so each link shows up as a link.
    fs::file_status st = fs::symlink_status(at, ec);
    if (ec || !fs::exists(st)) return fail("no such file: " + at.string());
    if (fs::is_symlink(st)) return fail("it passes through a symbolic link: " + at.string());
    if (last && !fs::is_regular_file(st)) return fail("not a regular file: " + at.string());
    if (!last && !fs::is_directory(st)) return fail("not a folder: " + at.string());
    if (last) break;
    start = end + 1;
  }
  return at;
}

fs::path Paths::SaveDir() {
  if (!S().saveDir.empty()) return S().saveDir;
  if (fs::path env = EnvPath("ZEVE_DATA_DIR"); !env.empty()) return env;
  return HomeSub("XDG_DATA_HOME", ".local/share") / "zeve";
}

void Paths::SetSaveDir(const fs::path& dir) { S().saveDir = dir; }

fs::path Paths::ConfigDir() {
  if (fs::path env = EnvPath("ZEVE_CONFIG_DIR"); !env.empty()) return env;
  // Tests for an override, not for the resulting folder: XDG_DATA_HOME alone moves the saves but
  // not the settings.
  if (!S().saveDir.empty() || !EnvPath("ZEVE_DATA_DIR").empty()) return SaveDir() / "config";
  return HomeSub("XDG_CONFIG_HOME", ".config") / "zeve";
}

// Clearing the root makes the next lookup take the executable into account. It also drops a root
// given to SetResourceRoot, so that call has to come after this one.
void Paths::SetExecutablePath(const fs::path& exe) {
  S().exe = exe;
  S().root.clear();
}


namespace {

std::string RandomHex(std::size_t bytes) {
  unsigned char raw[16] = {};
  bytes = std::min(bytes, sizeof raw);
  if (::getrandom(raw, bytes, 0) != static_cast<ssize_t>(bytes)) {
    // No entropy source: the O_EXCL retry below still keeps names unique.
    static std::atomic<unsigned> counter{0};
    unsigned long long v = (static_cast<unsigned long long>(::getpid()) << 32) ^ ++counter ^
                           static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::memcpy(raw, &v, std::min(bytes, sizeof v));
  }
  static const char* kDigits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < bytes; ++i) {
    out.push_back(kDigits[raw[i] >> 4]);
    out.push_back(kDigits[raw[i] & 15]);
  }
  return out;
}

// Opens a new file that did not exist, never following a link; -1 with errno set otherwise.
int CreateExclusive(const fs::path& path, int mode) {
  // O_EXCL fails with EEXIST on a taken name, even a dangling link; callers take that as the cue
  // to try another name.
  return ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

// write may take only part of the bytes, so the loop goes on from done. After EINTR nothing was
// written and the same piece is tried again.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Flushing a file need not flush its directory entry, so a new or renamed name needs its folder
// synced too. This is best effort: failures are not reported.
void SyncFolder(const fs::path& path) {
  if (!path.has_parent_path()) return;
  int dfd = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

// The permission bits of a regular file at path, or -1.
int ModeOf(const fs::path& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int>(st.st_mode & 07777);
}

// += adds text to the file name where / would add a folder: save.json with tag "bad" gives
// save.json.bad, then save.json.bad-2.
fs::path AsideName(const fs::path& path, const std::string& tag, int attempt) {
  fs::path p = path;
  p += "." + tag;
  if (attempt > 1) p += "-" + std::to_string(attempt);
  return p;
}

constexpr int kMaxAsideNames = 1000;

// Moves something that cannot be copied (not a regular file) to a free aside name.
bool MoveAside(const fs::path& path, const std::string& tag, fs::path* aside, std::string* error) {
  for (int attempt = 1; attempt <= kMaxAsideNames; ++attempt) {
    const fs::path target = AsideName(path, tag, attempt);
    // RENAME_NOREPLACE makes the free-name test and the move one step; a plain rename would
    // overwrite an earlier aside file.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
      if (aside) *aside = target;
      SyncFolder(path);
      return true;
    }
    if (errno == EEXIST) continue;
    if (error) *error = "cannot move " + path.string() + " aside: " + std::strerror(errno);
    return false;
  }
  if (error) *error = "no free name to keep " + path.string() + " aside";
  return false;
}

// Temporary files of path that an interrupted write left behind: "<name>.tmp" (older games)
// and "<name>.<12 hex digits>.tmp". Unlinking never follows a link.
void RemoveLeftovers(const fs::path& path) {
  const std::string name = path.filename().string();
  std::error_code ec;
  for (fs::directory_iterator it(path.has_parent_path() ? path.parent_path() : fs::path("."), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string other = it->path().filename().string();
    if (other.size() <= name.size() || other.compare(0, name.size(), name) != 0 || !other.ends_with(".tmp")) continue;
    // For save.json and save.json.0123456789ab.tmp the middle has 26 - 9 - 4 = 13 characters: a
    // dot and 12 digits. That length has to match RandomHex(6) in WriteFileAtomic, or leftovers
    // stay behind.
    const std::string middle = other.substr(name.size(), other.size() - name.size() - 4);
    const bool ours = middle.empty() || (middle.size() == 13 && middle[0] == '.' &&
                                         middle.find_first_not_of("0123456789abcdef", 1) == std::string::npos);
    if (ours) ::unlink(it->path().c_str());
  }
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, const std::string& bytes, std::string* error, int mode) {
  const std::string_view piece(bytes);
  return WriteFileAtomic(path, std::span<const std::string_view>(&piece, 1), error, mode);
}

bool WriteFileAtomic(const fs::path& path, std::span<const std::string_view> pieces, std::string* error, int mode) {
  return WriteFileAtomic(
      path,
      [pieces](int fd) {
        for (std::string_view piece : pieces)
          if (!WriteAll(fd, piece)) return false;
        return true;
      },
      error, mode);
}

bool WriteFileAtomic(const fs::path& path, const std::function<bool(int fd)>& fill, std::string* error, int mode) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + " " + path.string() + ": " + std::strerror(errno);
    return false;
  };
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  if (mode < 0) mode = ModeOf(path);
  fs::path tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
    tmp = path;
    tmp += "." + RandomHex(6) + ".tmp";
    // With a mode to apply, the file starts at 0600 and fchmod then sets the exact bits, which the
    // umask does not reduce.
    fd = CreateExclusive(tmp, mode < 0 ? 0644 : 0600);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return fail("cannot create a temporary file for");
  auto abandon = [&](const char* what) {
    // close and unlink may change errno, which fail reads for its message.
    const int saved = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    errno = saved;
    return fail(what);
  };
  if (mode >= 0 && ::fchmod(fd, static_cast<mode_t>(mode)) != 0) return abandon("cannot set the permissions of");
  if (!fill(fd)) return abandon("cannot write");
  // Has to come before the rename: otherwise a crash could leave the new name in place with its
  // data not yet on disk.
  if (::fsync(fd) != 0) return abandon("cannot flush");
  ::close(fd);
  // The temporary file is made beside path because rename works only within one file system. If
  // path is a link, the link is replaced and its target left alone.
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    const int saved = errno;
    ::unlink(tmp.c_str());
    errno = saved;
    return fail("cannot replace");
  }
  SyncFolder(path);  // make the rename itself durable
  RemoveLeftovers(path);
  return true;
}

bool KeepFileAside(const fs::path& path, const std::string& tag, fs::path* aside, std::string* error) {
  std::string bytes, why;
  if (!ReadFileBytes(path, bytes, kMaxReadBytes, &why)) {
    struct stat st {};
    // lstat judges the entry itself, so a link to something unreadable is moved as a link. A
    // regular file that is too large or cannot be opened stays where it is, and the read error is
    // reported.
    if (::lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return MoveAside(path, tag, aside, error);
    if (error) *error = why;
    return false;
  }
  const int mode = ModeOf(path);
  for (int attempt = 1; attempt <= kMaxAsideNames; ++attempt) {
    const fs::path target = AsideName(path, tag, attempt);
    int fd = CreateExclusive(target, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) {
      if (error) *error = "cannot create " + target.string() + ": " + std::strerror(errno);
      return false;
    }
    // The chain stops at the first failing step, so saved holds that step's errno. Setting a
    // read-only mode first does not stop the writes, since the descriptor is already open for
    // writing.
    bool ok = (mode < 0 || ::fchmod(fd, static_cast<mode_t>(mode)) == 0) && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const int saved = errno;
    ::close(fd);
    std::string back;
    if (ok && (!ReadFileBytes(target, back) || back != bytes)) {
      ok = false;
      if (error) *error = "the copy " + target.string() + " does not read back the same";
    } else if (!ok && error) {
      *error = "cannot write " + target.string() + ": " + std::strerror(saved);
    }
    if (!ok) {
      ::unlink(target.c_str());
      return false;
    }
    SyncFolder(target);
    if (aside) *aside = target;
    return true;
  }
  if (error) *error = "no free name to keep " + path.string() + " aside";
  return false;
}

// out is assigned only on success; after a failure the caller's string is unchanged.
bool ReadFileBytes(const fs::path& path, std::string& out, std::size_t maxBytes, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + path.string();
    return false;
  };
  // O_NONBLOCK so opening a FIFO does not wait for a writer; it is refused below anyway.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return fail(std::string("cannot open (") + std::strerror(errno) + ")");
  struct stat st {};
  // fstat asks about the open descriptor, so the check holds for the very file being read, even if
  // path is renamed meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail("not a regular file");
  }
  if (static_cast<unsigned long long>(st.st_size) > maxBytes) {
    ::close(fd);
    return fail("file too large (" + std::to_string(st.st_size) + " bytes)");
  }
  std::string bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  char extra[4096];
  // If fstat gave 10 bytes and the file grew to 15, the first read fills bytes and the next puts 5
  // in extra, which are appended. If it shrank to 6, read returns 6, then 0, and the final resize
  // cuts the unused 4.
  for (;;) {
    // Read past the size fstat gave: the file may have grown, but never past maxBytes.
    char* dst = done < bytes.size() ? bytes.data() + done : extra;
    std::size_t room = done < bytes.size() ? bytes.size() - done : sizeof extra;
    ssize_t n = ::read(fd, dst, room);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return fail(std::string("cannot read (") + std::strerror(errno) + ")");
    }
    if (n == 0) break;
    if (dst == extra) bytes.append(extra, static_cast<std::size_t>(n));
    done += static_cast<std::size_t>(n);
    if (done > maxBytes) {
      ::close(fd);
      return fail("file too large");
    }
  }
  ::close(fd);
  bytes.resize(done);
  out = std::move(bytes);
  return true;
}

}  // namespace zeve
