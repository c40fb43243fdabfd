// Writing and keeping files: nothing planted beside a file is followed, permissions survive,
// and a copy kept aside never replaces an earlier one.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Paths.h"
#include "support/TempDir.h"

namespace zeve {
namespace {

namespace fs = std::filesystem;

// The result of the read is dropped, so a file that cannot be read gives the same empty string as
// an empty one.
std::string Read(const fs::path& p) {
  std::string b;
  ReadFileBytes(p, b);
  return b;
}

// Replaces whatever the file held. The temporary stream closes it before the function returns, so
// the next line of a test sees the bytes.
void Put(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes; }

// Permission bits including setuid, setgid and sticky, or -1 when there is nothing at the path.
// lstat looks at a link itself, not at its target.
int Mode(const fs::path& p) {
  struct stat st {};
  return ::lstat(p.c_str(), &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

TEST(FileWrite, APlantedTemporaryLinkIsNeverFollowed) {
  test::TempDir dir;
  Put(dir / "victim", "keep me");
  // The link sits at the target's name plus ".tmp". Writing through it would put "new bytes" into
  // victim.
  fs::create_symlink(dir / "victim", dir / "save.zsv.tmp");
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(dir / "save.zsv", "new bytes", &error)) << error;
  EXPECT_EQ(Read(dir / "save.zsv"), "new bytes");
  EXPECT_EQ(Read(dir / "victim"), "keep me");
  // symlink_status does not follow links, so this fails if save.zsv had itself become a link.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "save.zsv")));
}

TEST(FileWrite, LeavesNoTemporaryFilesAndKeepsPermissions) {
  test::TempDir dir;
  Put(dir / "save.zsv", "old");
  ASSERT_EQ(::chmod((dir / "save.zsv").c_str(), 0600), 0);
  // A leftover from an earlier write to the same file; the next successful write must clear it
  // away, as the directory walk below checks.
  Put(dir / "save.zsv.0123456789ab.tmp", "left by a crash");
  ASSERT_TRUE(WriteFileAtomic(dir / "save.zsv", "new"));
  EXPECT_EQ(Mode(dir / "save.zsv"), 0600) << "the replaced file's permissions stay";
  // The last argument is the mode for a file that does not exist yet; the write above kept 0600
  // without being told.
  ASSERT_TRUE(WriteFileAtomic(dir / "other", "x", nullptr, 0640));
  EXPECT_EQ(Mode(dir / "other"), 0640);
  int files = 0;
  for (const auto& e : fs::directory_iterator(dir.path())) {
    EXPECT_FALSE(e.path().string().ends_with(".tmp")) << e.path();
    ++files;
  }
  EXPECT_EQ(files, 2);
}

TEST(FileWrite, CopiesAsideGetUniqueNamesAndKeepPermissions) {
  test::TempDir dir;
  const fs::path file = dir / "save.zsv";
  Put(file, "first");
  ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
  fs::path a, b;
  std::string error;
  ASSERT_TRUE(KeepFileAside(file, "damaged", &a, &error)) << error;
  // The file changes between the two copies, so their contents tell which copy is which.
  Put(file, "second");
  ASSERT_TRUE(KeepFileAside(file, "damaged", &b, &error)) << error;
  EXPECT_EQ(a, dir / "save.zsv.damaged");
  // The plain suffix is taken by the first copy, so numbering starts at 2.
  EXPECT_EQ(b, dir / "save.zsv.damaged-2");
  EXPECT_EQ(Read(a), "first") << "an earlier copy is never overwritten";
  EXPECT_EQ(Read(b), "second");
  EXPECT_EQ(Mode(a), 0600);
  EXPECT_EQ(Read(file), "second") << "the original stays";
}

TEST(FileWrite, WhatCannotBeCopiedIsMovedAside) {
  test::TempDir dir;
  const fs::path file = dir / "save.zsv";
  // A fifo has no bytes to copy, so the only way to keep it is to rename it, and the original path
  // ends up free.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  fs::path aside;
  std::string error;
  ASSERT_TRUE(KeepFileAside(file, "damaged", &aside, &error)) << error;
  // Asking through symlink_status looks at the name itself, never opening the fifo.
  EXPECT_FALSE(fs::exists(fs::symlink_status(file)));
  EXPECT_EQ(fs::symlink_status(aside).type(), fs::file_type::fifo);
}

}  // namespace
}  // namespace zeve
