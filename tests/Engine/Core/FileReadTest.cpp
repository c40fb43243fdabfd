// Reading files the game did not write: only regular files, never without bound, never deeper
// than the game's documents nest.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Paths.h"
#include "support/TempDir.h"

namespace zeve {
namespace {

// A refusal must do three things: return false, leave the caller's bytes alone and give a reason.
TEST(FileRead, RefusesWhatIsNotARegularFile) {
  test::TempDir dir;
  // Opening a fifo for reading normally blocks until a writer comes, so a reader that did not look
  // at the kind of file first could hang here.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  // The link leads to a device that never reaches its end, so the kind that counts is that of the
  // target.
  std::filesystem::create_symlink("/dev/zero", dir / "zero");
  std::filesystem::create_directory(dir / "folder");
  for (const char* name : {"fifo", "zero", "folder", "missing"}) {
    std::string bytes = "untouched";
    std::string error;
    EXPECT_FALSE(ReadFileBytes(dir / name, bytes, kMaxReadBytes, &error)) << name;
    EXPECT_EQ(bytes, "untouched") << name;
    EXPECT_FALSE(error.empty()) << name;
  }
}

TEST(FileRead, ReadsWholeFilesUpToTheCap) {
  test::TempDir dir;
  std::ofstream(dir / "f", std::ios::binary) << std::string(1000, 'x');
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(dir / "f", bytes));
  EXPECT_EQ(bytes.size(), 1000u);
  // The cap is inclusive: 1000 bytes pass a cap of 1000 and are refused by 999.
  EXPECT_TRUE(ReadFileBytes(dir / "f", bytes, 1000));
  std::string error;
  EXPECT_FALSE(ReadFileBytes(dir / "f", bytes, 999, &error));
  EXPECT_NE(error.find("too large"), std::string::npos);
}

TEST(JsonRead, NestingIsCapped) {
  struct Case {
    int depth;
    bool ok;
  };
  // The cap itself still parses and one level more does not. The depth of 100000 checks that
  // refusing does not itself need a deep call stack.
  for (Case c : {Case{1, true}, Case{kMaxJsonDepth, true}, Case{kMaxJsonDepth + 1, false}, Case{100000, false}}) {
    // Depth 3, for example, gives "[[[]]]", whose innermost array is empty and counts as a level.
    std::string text = std::string(c.depth, '[') + std::string(c.depth, ']');
    // A value no case can produce, so a refused parse that touched the target would show.
    nlohmann::json out = 7;
    std::string error;
    EXPECT_EQ(ParseJson(text, out, &error), c.ok) << c.depth;
    if (c.ok) {
      EXPECT_EQ(JsonDepth(out), c.depth);
    } else {
      EXPECT_EQ(out, 7) << "a refused document leaves the target alone";
      EXPECT_NE(error.find("nested deeper"), std::string::npos);
    }
  }
  // Objects count towards the cap as arrays do. The loop includes kMaxJsonDepth, so it opens one
  // object more than allowed, and the closing braces match that number.
  std::string objects;
  for (int i = 0; i <= kMaxJsonDepth; ++i) objects += "{\"a\":";
  objects += "1" + std::string(kMaxJsonDepth + 1, '}');
  nlohmann::json out;
  EXPECT_FALSE(ParseJson(objects, out));
}

TEST(JsonRead, SyntaxErrorsAreReported) {
  nlohmann::json out;
  std::string error;
  EXPECT_FALSE(ParseJson("{\"a\": ", out, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(ParseJson("{\"a\": 1e400}", out, &error) || !error.empty());
}

}  // namespace
}  // namespace zeve
