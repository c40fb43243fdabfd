/*
 * Emotes sent as chat lines should reach the bubble of a customer who is inside the café, and
 * nobody else. Each test puts Ann inside with Enter, sends lines through the ChatWorld, and reads
 * the emote, its duration and the play count from the customer. Nothing is stored for a viewer who
 * is still queued.
 */
#include "Scripts/Twitch/TwitchEmoji.h"

#include <gtest/gtest.h>

#include "tests/Scripts/Twitch/ChatWorld.h"

using chattest::ChatWorld;

TEST(TwitchEmojiTest, OnlyACustomerInsideShowsAKnownEmote) {
  struct Case {
    const char* user;
    const char* line;
    std::string shown;  // empty: nothing shown
  };
  const Case cases[] = {
      {"Ann", "!emote heart", "heart"},
      {"Ann", "!emote Heart", "heart"},  // emote names are matched in lower case
      {"ann", "!emote heart", ""},       // the viewer name must match exactly
      {"Ann", "!emote dance", ""},       // the bubble has no such picture
      {"Ann", "!emote a !emote smile", "smile"},
      {"Bob", "!emote heart", ""},  // only queued
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.user) + ": " + c.line);
    ChatWorld w;
    w.command->chatDuration = 3;
    auto& ann = w.cafe.Enter(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Ann"}));
    w.Line("Bob", "!join");
    w.Line(c.user, c.line);
    EXPECT_EQ(ann.emote, c.shown);
    // The count catches a repeated emote on one line: "!emote a !emote smile" plays once, with the
    // last name.
    EXPECT_EQ(ann.emotePlays, c.shown.empty() ? 0 : 1);
    if (!c.shown.empty()) {
      EXPECT_FLOAT_EQ(ann.emoteDuration, 3);
    }
  }
}

TEST(TwitchEmojiTest, ASecondEmoteReplacesTheFirstAndNothingWaitsForLater) {
  ChatWorld w;
  auto& ann = w.cafe.Enter(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Ann"}));
  w.Line("Ann", "!emote heart");
  w.Line("Ann", "!emote smile");
  EXPECT_EQ(ann.emote, "smile");
  EXPECT_EQ(ann.emotePlays, 2);

  ChatRecord bob = w.Line("Bob", "!join!emote heart");
  // Entering with the dequeued record proves the point: it is the very record whose line held the
  // emote.
  auto& bobInside = w.cafe.Enter(w.command->DequeueStream());
  EXPECT_EQ(bobInside.record, bob);
  EXPECT_EQ(bobInside.emotePlays, 0) << "an emote sent while queued is not kept";
}
