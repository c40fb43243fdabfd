#pragma once
// Where the game reads its designer data and writes the player's files.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace zeve {

// Where an install keeps Data/ and Assets/, from its prefix; the executable is in <prefix>/bin.
inline constexpr const char* kInstalledData = "share/zeve";

class Paths {
 public:
  // Folder holding Data/ and Assets/: ZEVE_ROOT, else (once SetExecutablePath was called)
  // kInstalledData beside the executable's folder (P/share/zeve for P/bin/zeve) when it has
  // Data/Scenes, else the source tree when the executable sits in the build tree it was built
  // in, else empty: an installed or copied game never reads a source tree. Without an
  // executable path (tests, tools): the source tree.
  static std::filesystem::path ResourceRoot();
  static void SetResourceRoot(const std::filesystem::path& root);
  // ResourceRoot()/Data/relative and ResourceRoot()/Assets/relative. Paths come from designer
  // data, so one that could leave its folder (see IsConfined) is logged and answered with an
  // empty path, which no read accepts.
  static std::filesystem::path DataPath(const std::string& relative);
  static std::filesystem::path AssetPath(const std::string& relative);
  // True for "" and for relative, '/'-separated paths with no empty, ".", ".." or NUL part.
  static bool IsConfined(std::string_view relative, std::string* why = nullptr);

  // Folders mounted at run time, for content that did not ship with the game (files a player
  // added). A path "@name/relative" names a file of the folder mounted as "@name"; the loaders
  // that take Data/ and Assets/ paths (AssetKey keys, sprites) accept it too. Such a
  // folder is outside input, so its files are reached only through real folders: a symbolic
  // link anywhere below the mount, a ".." or an absolute part refuses the path.
  // Mount: false (and `why`) when the name is not "@" plus letters, digits, '.', '-' or '_',
  // or the folder is not a real folder (a link to one is refused). Mounting a name again
  // replaces its folder.
  static bool Mount(const std::string& name, const std::filesystem::path& folder, std::string* why = nullptr);
  static void Unmount(const std::string& name);
  // True when the path's form is that of a mounted path (starts with '@').
  static bool IsMountedForm(std::string_view path) { return !path.empty() && path.front() == '@'; }
  // The file of a mounted path when it is a regular file reached without links; empty (and
  // `why`) otherwise: an unknown mount, a path that leaves it, a link, a folder, a device.
  static std::filesystem::path MountedPath(std::string_view path, std::string* why = nullptr);

  // Save folder: --data-dir, else ZEVE_DATA_DIR, else $XDG_DATA_HOME/zeve (~/.local/share/zeve).
  static std::filesystem::path SaveDir();
  static void SetSaveDir(const std::filesystem::path& dir);
  // Preferences folder: ZEVE_CONFIG_DIR, else <save dir>/config when the save folder was
  // overridden (keeps test runs apart from the player's settings), else $XDG_CONFIG_HOME/zeve.
  static std::filesystem::path ConfigDir();

  static void SetExecutablePath(const std::filesystem::path& exe);
};

// Writes bytes to a temporary file beside path, flushes it to disk and renames it over path,
// so a crash leaves either the old file or the new one, never half of either. The temporary
// file gets a fresh name ("<name>.<random>.tmp") and is created with O_EXCL|O_NOFOLLOW, so
// nothing planted beside path is followed or overwritten. The new file gets `mode` when given
// (0600, ...), else the permissions of the file it replaces, else 0644 less the umask.
bool WriteFileAtomic(const std::filesystem::path& path, const std::string& bytes, std::string* error = nullptr,
                     int mode = -1);
// The same for a file made of pieces written one after another (no joined copy of a large file).
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::string_view> pieces,
                     std::string* error = nullptr, int mode = -1);
// The same for a file its caller writes (and may read back) through the descriptor, in any
// order; `fill` returns false (errno set) when it could not, and nothing replaces path.
bool WriteFileAtomic(const std::filesystem::path& path, const std::function<bool(int fd)>& fill,
                     std::string* error = nullptr, int mode = -1);
// Keeps a copy of path beside it as "<name>.<tag>", or "<name>.<tag>-2", -3, ... when that is
// taken (an earlier copy is never overwritten), with the original's permissions; the copy is
// read back and compared before this returns true. Something that is not a regular file (a
// FIFO, a link to a device) cannot be copied and is moved aside under the same kind of name.
// `aside` gets the name used; `error` says why it failed.
bool KeepFileAside(const std::filesystem::path& path, const std::string& tag, std::filesystem::path* aside = nullptr,
                   std::string* error = nullptr);
// Largest file ReadFileBytes reads unless told otherwise; nothing the game reads comes close.
inline constexpr std::size_t kMaxReadBytes = std::size_t{256} << 20;
// Reads a whole regular file (a FIFO, device or folder is refused without blocking) of at most
// maxBytes; false when it cannot be opened, is not a regular file or is larger. `error`, when
// given, says which of these it was.
bool ReadFileBytes(const std::filesystem::path& path, std::string& out, std::size_t maxBytes = kMaxReadBytes,
                   std::string* error = nullptr);

}  // namespace zeve
