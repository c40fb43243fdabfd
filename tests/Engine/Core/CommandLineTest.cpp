/*
 * Runs argument lists through zeve::ParseArguments against a tiny CLI11 tool with one required
 * subcommand, "run", which itself needs DIR. Each table row pairs the arguments with the outcome
 * and a piece of the error text.
 */
#include "Engine/Core/CommandLine.h"

#include <CLI/CLI.hpp>
#include <gtest/gtest.h>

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
    // An empty message is found at position 0 of whatever the error holds, so the Run and Help
    // rows are decided by the outcome alone.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}
