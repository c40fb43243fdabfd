/*
 * Pins down how chat text, viewer names and relay frames are turned into what the game keeps,
 * using plain string inputs and no socket or game world. Most tests walk a local table of cases
 * and print the failing input, so a new rule is usually one more row. The ChatText tests check
 * returned strings and comparisons; the ChatMessageLab tests parse JSON into a record and then
 * read its fields.
 */
#include "Scripts/Twitch/ChatText.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Twitch/ChatMessageLab.h"

// The limit counts code points, not bytes: four katakana take twelve bytes yet fit a limit of 4.
// Tab and line breaks turn into spaces so words stay apart, while bell, escape and delete vanish.
// Dropping the inner tag of "<<b>b>tag" leaves "<b>tag", which has to go as well.
TEST(ChatTextTest, CleanDropsControlsAndMarkupAndCutsAtCodePoints) {
  struct Case {
    std::string text;
    size_t max;
    std::string clean;
  };
  const Case cases[] = {
      {"  hello  ", 50, "hello"},
      {"a\tb\nc\rd", 50, "a b c d"},
      {"beep\x07\x1b\x7f", 50, "beep"},
      {"\xC2\x85next", 50, "next"},  // a C1 control
      {"<color=#ff0000>red</color> <b>bold</b> <size=200%>big</size>", 50, "red bold big"},
      {"<<b>b>tag", 50, "tag"},  // what a dropped tag joins is dropped too
      {"I <3 pizza, a < b > c", 50, "I <3 pizza, a < b > c"},
      {"ラーメン大好き", 4, "ラーメン"},
      {"🍕🍕🍕", 2, "🍕🍕"},
      {"ok\xff", 50, "ok\uFFFD"},
      {"ab   cd", 3, "ab"},  // no trailing space after the cut
  };
  for (const Case& c : cases) EXPECT_EQ(ChatText::Clean(c.text, c.max), c.clean) << c.text;
}

TEST(ChatTextTest, CleanNameDropsWhatDrawsNothingOrTurnsTheTextAround) {
  struct Case {
    std::string name, clean;
  };
  const Case cases[] = {
      {"Mi\u200bka", "Mika"},
      {"\u202eakiM", "akiM"},
      {"\u202aMi\u202cka\u200e\u200f\u061c", "Mika"},
      {"\u2066M\u2067i\u2068k\u2069a\u2060", "Mika"},
      {"\u3164\u115fMika\U000E0041", "Mika"},  // fillers and a tag character
      {"  \u200b Mika \u200b ", "Mika"},           // trimmed once they are gone
      {"\u200b\u200d", ""},
      {"Zoë 🍕", "Zoë 🍕"},
      {"<b>Mi\u200bka</b>", "Mika"},
  };
  for (const Case& c : cases) EXPECT_EQ(ChatText::CleanName(c.name), c.clean) << c.name;
  // The expected length comes from the constant, so changing the limit needs no edit here while it
  // stays at 80 or below.
  EXPECT_EQ(ChatText::CleanName(std::string(80, 'a') + "\u200b"), std::string(ChatText::kMaxNameLength, 'a'));
}

TEST(ChatTextTest, NameTagShowsNineCodePointsWhole) {
  EXPECT_EQ(ChatText::NameTag("ninechars"), "ninechars");
  // Ten code points are one too many: nine stay and three dots follow, so a cut tag is longer than
  // the name it shortens.
  EXPECT_EQ(ChatText::NameTag("tencharsss"), "tencharss...");
  EXPECT_EQ(ChatText::NameTag("とてもながいなまえです"), "とてもながいなまえ...");
  EXPECT_EQ(ChatText::NameTag("Пельмешки"), "Пельмешки");
  EXPECT_EQ(ChatText::NameTag("🐱🐱🐱🐱🐱🐱🐱🐱🐱🐱"), "🐱🐱🐱🐱🐱🐱🐱🐱🐱...");
}

TEST(ChatTextTest, NamesCompareByThreeRules) {
  EXPECT_TRUE(ChatText::SameIgnoringCase("Анна", "аННА"));
  // Outer spaces count here, but SameReviewer trims them; both ignore case and invisible
  // characters.
  EXPECT_FALSE(ChatText::SameIgnoringCase(" Ann", "ann"));
  EXPECT_TRUE(ChatText::SameReviewer(" Ann ", "ann"));
  EXPECT_TRUE(ChatText::SameIgnoringCase("Mi\u200bKA", "mika"));
  EXPECT_TRUE(ChatText::SameReviewer(" \u2066Ann\u2069", "ANN"));
  EXPECT_EQ(ChatText::NameKey("\u202eÀNNA\u200d"), "ànna");
}

TEST(ChatMessageLabTest, RelayFrameKeysMatchInAnyCase) {
  ChatMessageLab record;
  std::string error;
  ASSERT_TRUE(ChatMessageLab::FromRelayJson(
      R"({"UserName":"Ann","MESSAGE":"!join","isSubscriber":true,"userId":12345,"Platform":"youtube",)"
      R"("menuName":"tea","extra":{"x":1}})",
      record, error))
      << error;
  EXPECT_EQ(record.username, "Ann");
  EXPECT_EQ(record.message, "!join");
  EXPECT_TRUE(record.isSubscriber);
  // The frame sends the id as a number, and the record keeps it as text.
  EXPECT_EQ(record.userID, "12345");
  EXPECT_EQ(record.platform, "youtube");
  EXPECT_EQ(record.menuName, "tea");
}

TEST(ChatMessageLabTest, RelayFrameCannotCarryTheVisitsOwnState) {
  ChatMessageLab record;
  std::string error;
  ASSERT_TRUE(ChatMessageLab::FromRelayJson(
      R"({"username":"Ann","rating":5,"reviewPart":"free stars","rejoinCount":99,"timeStamp":"x","characterData":"Fox"})",
      record, error));
  // The frame asks for 5, but a sender must not set its own score, so the default stays.
  EXPECT_EQ(record.rating, 0);
  EXPECT_EQ(record.reviewPart, "");
  EXPECT_EQ(record.rejoinCount, 0);
  EXPECT_EQ(record.timeStamp, "");
  EXPECT_EQ(record.characterData, nullptr);
}

TEST(ChatMessageLabTest, DamagedFramesAreRefusedOrSkippedPerField) {
  struct Case {
    std::string frame;
    bool read;
  };
  const Case cases[] = {
      {"not json", false},
      {"[1,2]", false},
      {"\"text\"", false},
      {R"({"username":{"a":{"b":{"c":{"d":1}}}}})", false},  // nests too deep
      {"{\"message\":\"" + std::string(20000, 'a') + "\"}", false},
      {R"({"username":["Ann"],"message":"hi","isSubscriber":"yes"})", true},
  };
  for (const Case& c : cases) {
    // The preset name tells the outcomes apart: a refused frame keeps "old", while an accepted one
    // with an unusable username leaves it empty.
    ChatMessageLab record{.username = "old"};
    std::string error;
    // A fresh capture for each case keeps the count below to one frame.
    zeve::LogCapture log;
    EXPECT_EQ(ChatMessageLab::FromRelayJson(c.frame, record, error), c.read) << c.frame.substr(0, 60);
    if (!c.read) {
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(record.username, "old") << "a refused frame leaves the record alone";
    } else {
      EXPECT_EQ(record.username, "");
      EXPECT_EQ(record.message, "hi");
      EXPECT_FALSE(record.isSubscriber);
      EXPECT_EQ(log.Count("wrong type"), 1);  // one line for the frame, naming the fields
      EXPECT_TRUE(log.Contains("the frame's isSubscriber, username had the wrong type"));
    }
  }
}
