#include "Engine/Core/CommandLine.h"

#include <gtest/gtest.h>

using zeve::CommandLine;

TEST(CommandLineTest, ParsesEveryFlag) {
  CommandLine cl;
  std::string error;
  ASSERT_TRUE(CommandLine::Parse({"--headless", "--frames", "120", "--seconds", "2.5", "--seed", "7", "--data-dir", "/tmp/d",
                                  "--set", "TimeCircleManager.openDuration=4", "--set", "A.b=c", "--continue",
                                  "--screenshot", "s.png"},
                                 cl, error))
      << error;
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(*cl.frames, 120);
  EXPECT_DOUBLE_EQ(*cl.seconds, 2.5);
  EXPECT_EQ(*cl.seed, 7u);
  EXPECT_EQ(cl.dataDir, "/tmp/d");
  EXPECT_EQ(cl.sets, (std::vector<std::string>{"TimeCircleManager.openDuration=4", "A.b=c"}));
  EXPECT_TRUE(cl.continueGame);
  EXPECT_EQ(cl.screenshot, "s.png");
}

TEST(CommandLineTest, RejectsWithAClearMessage) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "ten"}, "whole number of frames"},
      {{"--frames", "-3"}, "whole number of frames"},
      {{"--seconds", "1s"}, "number of seconds"},
      {{"--seconds", "nan"}, "finite number of seconds"},
      {{"--seconds", "inf"}, "finite number of seconds"},
      {{"--data-dir", ""}, "--data-dir needs a folder"},
      {{"--set", "nodot=1"}, "Type.field=value"},
      {{"--seed", "x"}, "whole number"},
  };
  for (const Case& c : cases) {
    CommandLine cl;
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, cl, error)) << c.args[0];
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}
