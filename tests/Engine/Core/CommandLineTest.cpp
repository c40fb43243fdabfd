#include "Engine/Core/CommandLine.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

using zeve::CommandLine;

TEST(CommandLineTest, ParsesEveryFlag) {
  CommandLine cl;
  std::string error;
  ASSERT_TRUE(CommandLine::Parse({"--headless", "--frames", "120", "--seconds", "2.5", "--seed", "7", "--days", "3", "--data-dir", "/tmp/d",
                                  "--set", "TimeCircleManager.openDuration=4", "--set", "A.b=c", "--continue",
                                  "--screenshot", "s.png"},
                                 cl, error))
      << error;
  EXPECT_TRUE(cl.headless);
  EXPECT_EQ(*cl.frames, 120);
  EXPECT_DOUBLE_EQ(*cl.seconds, 2.5);
  EXPECT_EQ(*cl.seed, 7u);
  EXPECT_EQ(*cl.days, 3);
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
      {{"--days", "0"}, "whole number of days"},
      {{"--days", "2.5"}, "whole number of days"},
  };
  for (const Case& c : cases) {
    CommandLine cl;
    std::string error;
    EXPECT_FALSE(CommandLine::Parse(c.args, cl, error)) << c.args[0];
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(CommandLineTest, HelpStrayWordsAndRepeats) {
  CommandLine cl;
  std::string error;
  for (const char* help : {"--help", "-h"}) {
    CommandLine asked;
    ASSERT_TRUE(CommandLine::Parse({"--headless", help}, asked, error)) << error;
    EXPECT_TRUE(asked.help) << help;
  }
  EXPECT_FALSE(CommandLine::Parse({"--set", "A.b=c", "stray"}, cl, error));
  EXPECT_NE(error.find("unexpected argument 'stray'"), std::string::npos) << error;
  ASSERT_TRUE(CommandLine::Parse({"--frames", "1", "--frames", "2", "--set", "A.b=1", "--set", "A.b=2"}, cl = {}, error))
      << error;
  EXPECT_EQ(*cl.frames, 2) << "the last of a repeated option wins";
  EXPECT_EQ(cl.sets, (std::vector<std::string>{"A.b=1", "A.b=2"}));
}

// A tool's description: an unknown option is named even where it leaves a required argument
// missing, and also inside a subcommand.
TEST(CommandLineTest, ToolsRefuseUnknownOptionsFirst) {
  struct Case {
    std::vector<std::string> args;
    zeve::ParseOutcome outcome;
    const char* message;
  } cases[] = {
      {{"run", "a"}, zeve::ParseOutcome::Run, ""},
      {{"--bogus"}, zeve::ParseOutcome::Refused, "unknown option '--bogus'"},
      {{"run", "--bogus", "a"}, zeve::ParseOutcome::Refused, "unknown option '--bogus'"},
      {{"run"}, zeve::ParseOutcome::Refused, "DIR is required"},
      {{"run", "a", "b"}, zeve::ParseOutcome::Refused, "unexpected argument 'b'"},
      {{"run", "--help"}, zeve::ParseOutcome::Help, ""},
  };
  for (const Case& c : cases) {
    CLI::App app{"a tool", "tool"};
    app.require_subcommand(1);
    std::string dir;
    app.add_subcommand("run", "runs")->add_option("DIR", dir)->required();
    std::string error;
    EXPECT_EQ(zeve::ParseArguments(app, c.args, error), c.outcome) << c.args[0] << " " << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}
