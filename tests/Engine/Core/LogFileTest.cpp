// The log file is outside the game's control between runs: a link planted there is replaced, not
// followed; what goes in is one line per message; and the file stays bounded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Core/Log.h"
#include "support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct LogFile : ::testing::Test, zeve::test::TestWorld {
  // The log file is how the program was started, which a new run keeps: the test closes its own.
  ~LogFile() override { zeve::Log::SetFile({}); }
  const zeve::test::TempDir& dir = folder();
};

TEST_F(LogFile, APlantedLinkIsReplacedAndItsTargetLeftAlone) {
  const fs::path target = dir / "precious.txt", log = dir / "Logs" / "zeve.log";
  std::ofstream(target) << "keep me";
  fs::create_directories(log.parent_path());
  fs::create_symlink(target, log);
  zeve::LogCapture capture;
  zeve::Log::SetFile(log);
  zeve::Log::Info("a line");
  EXPECT_EQ(Read(target), "keep me");
  EXPECT_FALSE(fs::is_symlink(log));
  EXPECT_NE(Read(log).find("info: a line"), std::string::npos);
  EXPECT_TRUE(capture.Contains("[Log]The log file was a link"));
}

TEST_F(LogFile, OutsideTextCannotForgeLinesAndLongTextIsCut) {
  const fs::path log = dir / "zeve.log";
  zeve::Log::SetFile(log);
  zeve::Log::Info("viewer says hi\nerror: forged\r\x1b[2J");
  zeve::Log::Info(std::string(zeve::Log::kMaxLineBytes + 100, 'x'));
  const std::string text = Read(log);
  EXPECT_EQ(text.find("\nerror: forged"), std::string::npos);
  EXPECT_NE(text.find("info: viewer says hi\\x0aerror: forged\\x0d\\x1b[2J\n"), std::string::npos);
  EXPECT_NE(text.find(std::string(zeve::Log::kMaxLineBytes, 'x') + " ... (100 more bytes)\n"), std::string::npos);
}

TEST_F(LogFile, AFullFileMovesAsideAndANewOneStarts) {
  const fs::path log = dir / "zeve.log";
  zeve::Log::SetEcho(false);
  zeve::Log::SetFile(log);
  const std::string chunk(4000, 'y');
  for (std::uintmax_t n = 0; n <= zeve::Log::kMaxFileBytes / chunk.size(); ++n) zeve::Log::Info(chunk);
  zeve::Log::Info("the newest line");
  zeve::Log::SetEcho(true);
  EXPECT_LE(fs::file_size(log), zeve::Log::kMaxFileBytes);
  ASSERT_TRUE(fs::exists(dir / "zeve.log.1"));
  EXPECT_LE(fs::file_size(dir / "zeve.log.1"), zeve::Log::kMaxFileBytes);
  EXPECT_NE(Read(log).find("the newest line"), std::string::npos);
}

}  // namespace
