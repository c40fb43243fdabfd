// The game's command line as the README documents it.
#include "App/GameOptions.h"

#include <gtest/gtest.h>

// Feeds argument lists straight to GameOptions::Parse and checks the fields it fills, or the error
// text when it returns false. The argument lists start at the first option, with no program name
// in front. Each test builds its own GameOptions and error string, so the tests share no state and
// can run in any order.
TEST(GameOptionsTest, ParsesEveryFlag) {
  GameOptions cl;
  std::string error;
  // ASSERT rather than EXPECT: a failed parse ends the test here, before the dereferences of
  // frames, seconds, seed and days below.
  ASSERT_TRUE(GameOptions::Parse({"--headless", "--frames", "120", "--seconds", "2.5", "--seed", "7", "--days", "3", "--data-dir", "/tmp/d",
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

TEST(GameOptionsTest, RejectsWithAClearMessage) {
  // message is a fragment that must occur somewhere in the error, not the full text. A short one
  // is looser: "number of seconds" for 1s would also match "finite number of seconds".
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
      {{"--set", "TimeCircleManager.openDuration=0"}, "needs a positive number of seconds, got '0'"},
      {{"--set", "TimeCircleManager.preparationDuration=-5"}, "needs a positive number of seconds"},
      {{"--set", "TimeCircleManager.openDuration=nan"}, "needs a positive number of seconds"},
      {{"--set", "TimeCircleManager.openDuration=3s"}, "needs a positive number of seconds"},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so neither options nor error text from one case can satisfy the next.
    GameOptions cl;
    std::string error;
    // Labels a failure with the first argument, so every row needs at least one.
    EXPECT_FALSE(GameOptions::Parse(c.args, cl, error)) << c.args[0];
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(GameOptionsTest, HelpStrayWordsAndRepeats) {
  GameOptions cl;
  std::string error;
  for (const char* help : {"--help", "-h"}) {
    GameOptions asked;
    ASSERT_TRUE(GameOptions::Parse({"--headless", help}, asked, error)) << error;
    EXPECT_TRUE(asked.help) << help;
  }
  EXPECT_FALSE(GameOptions::Parse({"--set", "A.b=c", "stray"}, cl, error));
  EXPECT_NE(error.find("unexpected argument 'stray'"), std::string::npos) << error;
  // cl = {} empties the object before Parse receives it, so an A.b=c kept from the rejected call
  // above could not show up in sets.
  ASSERT_TRUE(GameOptions::Parse({"--frames", "1", "--frames", "2", "--set", "A.b=1", "--set", "A.b=2"}, cl = {}, error))
      << error;
  EXPECT_EQ(*cl.frames, 2) << "the last of a repeated option wins";
  // Unlike --frames, a repeated --set accumulates: both values for A.b stay, in command-line
  // order.
  EXPECT_EQ(cl.sets, (std::vector<std::string>{"A.b=1", "A.b=2"}));
}
