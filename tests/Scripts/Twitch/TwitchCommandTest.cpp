/*
 * Chat lines are sent through a ChatWorld and checked in the places where they can land: the
 * record that Line returns, the command component's queue, and the customers put in the café with
 * Enter. The first test calls the parser alone; the others go from a source's delivery through the
 * bound handlers. Loops that send lines build a new ChatWorld on each pass, because a viewer left
 * in the queue or café would change the next case. Line order inside a test matters too: an
 * earlier join decides which record a later choice reaches.
 */
#include "Scripts/Twitch/TwitchCommand.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "Scripts/Twitch/ChatText.h"
#include "Scripts/Twitch/TwitchLogin.h"
#include "tests/Scripts/Twitch/ChatWorld.h"

using chattest::ChatWorld;
using Commands = std::vector<std::pair<std::string, std::string>>;

// An argument runs to the next '!' and loses its outer spaces, so the '!' in "5 wow!amazing" ends
// the text and starts a command named amazing. A repeated name keeps one entry with the last
// argument: "!emote a !emote b" yields emote with b.
TEST(TwitchCommandTest, ParsesCommandsOfAnyScriptInLineOrder) {
  struct Case {
    const char* line;
    Commands commands;
  };
  const Case cases[] = {
      {"!join", {{"join", ""}}},
      {"!order Pizza!join Cat", {{"order", "Pizza"}, {"join", "Cat"}}},
      {"!emote a !emote b", {{"emote", "b"}}},
      {"!review 5 wow!amazing", {{"review", "5 wow"}, {"amazing", ""}}},
      {"!Join  Fox  ", {{"Join", "Fox"}}},
      {"!注文 ラーメン", {{"注文", "ラーメン"}}},
      {"!заказ пицца!join", {{"заказ", "пицца"}, {"join", ""}}},
      {"!join\u3000猫", {{"join", "猫"}}},  // an ideographic space separates too
      {"!char_2 owl", {{"char_2", "owl"}}},
      {"hi !join", {{"join", ""}}},
      {"! join", {}},
      {"!!!", {}},
      {"!🍕 x", {}},  // an emoji is no word character
  };
  for (const Case& c : cases) EXPECT_EQ(TwitchCommand::ParseCommands(c.line), c.commands) << c.line;
}

TEST(TwitchCommandTest, ALineThatJoinsQueuesOneRecordCarryingItsOtherCommands) {
  struct Case {
    const char* line;
    // Expected result of the delivery. It can be false although an earlier command on the line has
    // already taken effect, as with "!order Tea!dance!join", where the dish is set.
    bool delivered;
    std::vector<std::string> queued;  // names in the queue after the line
    std::string character, dish;       // of the line's own record
  };
  const Case cases[] = {
      {"!order Pizza!join Cat", true, {"Ann"}, "cat", "pizza"},
      {"!join!char Owl!order Tea", true, {"Ann"}, "owl", "tea"},
      {"!join", true, {"Ann"}, "", ""},
      {"!order Tea!dance!join", false, {}, "", "tea"},  // the unknown name ends the line
      {"!Join", false, {}, "", ""},                     // names are exact-case
      {"!noop!join", true, {"Ann"}, "", ""},            // a name bound to nothing does nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // Ann joins in several cases; in a shared world the second of them would be refused as a
    // duplicate.
    ChatWorld w;
    ChatRecord line = w.Line("Ann", c.line);
    EXPECT_EQ(w.lastDelivered, c.delivered);
    EXPECT_EQ(w.QueuedNames(), c.queued);
    if (!c.queued.empty()) {
      // Compares the pointers, so an equal copy in the queue would fail.
      EXPECT_EQ(w.command->queueForTwitch[0], line) << "the queue holds the line's own record";
    }
    EXPECT_EQ(line->characterName, c.character);
    EXPECT_EQ(line->menuName, c.dish);
  }
}

// Without a join on the line, a choice goes to the viewer's queued record, or else to the customer
// inside. The line's own record stays untouched, as the stranger's empty dish shows.
TEST(TwitchCommandTest, ChoicesWithoutJoinGoToTheQueuedRecordThenTheCafeCustomer) {
  ChatWorld w;
  ChatRecord queued = w.Line("Ann", "!join");
  auto& inside = w.cafe.Enter(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Bob"}));
  int updates = 0;
  const auto token = TwitchLogin::OnUpdateTwitch.Add([&] { ++updates; });

  w.Line("Ann", "!order Cake");
  EXPECT_EQ(queued->menuName, "cake");
  EXPECT_EQ(updates, 1);
  w.Line("ann", "!char Bear");
  EXPECT_EQ(queued->characterName, "") << "the queue compares names exactly";

  w.Line("BOB", "!order Тыква");
  EXPECT_EQ(inside.record->menuName, "тыква") << "the café ignores case; Cyrillic lower-cases too";
  ChatRecord stranger = w.Line("Cy", "!order Soup");
  EXPECT_EQ(stranger->menuName, "");

  // Already queued: a second join with an order changes nothing the queue keeps.
  ChatRecord again = w.Line("Ann", "!join!order Tea");
  // The refused join leaves its record outside the queue, so Tea is written to that record and the
  // queued one keeps cake.
  EXPECT_EQ(w.QueuedNames(), std::vector<std::string>{"Ann"});
  EXPECT_EQ(queued->menuName, "cake");
  EXPECT_EQ(again->menuName, "tea");
  // The event is reached through the class, not through this world, and the handler refers to a
  // local counter, so it has to go before the test returns.
  TwitchLogin::OnUpdateTwitch.Remove(token);
}

TEST(TwitchCommandTest, ReviewArgumentsGiveRatingAndText) {
  const std::string longText(400, 'y');
  struct Case {
    std::string argument;
    // Zero can serve as the marker because a record without a review has rating 0; the lower bound
    // of 1 therefore also proves that the review arrived.
    int rating;  // 0: any of 1..5
    std::string text;
  };
  // A leading whole number leaves the text even when it is out of range: "9 nice" keeps just
  // "nice". Quotes around the text are taken off after a valid rating, but stay after the 0.
  const Case cases[] = {
      {"4", 4, ""},
      {"4 \"so good\"", 4, "so good"},
      {"9 nice", 0, "nice"},
      {"\"yummy\"", 0, "yummy"},
      {"great food", 0, "great food"},
      {"5 “tasty”", 5, "tasty"},
      {"0 \"x\"", 0, "\"x\""},
      {"-2 meh", 0, "meh"},
      {"3 \"", 3, "\""},  // a lone quote is no quoted text
      {"+1 ok", 1, "ok"},
      {"99999999999 wow", 0, "99999999999 wow"},  // too big for a number: all of it is text
      {"5 " + longText, 5, std::string(ChatText::kMaxReviewLength, 'y')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    ChatWorld w;
    ChatRecord queued = w.Line("Ann", "!join");
    w.Line("Ann", "!review " + c.argument);
    if (c.rating == 0) {
      EXPECT_GE(queued->rating, 1);
      EXPECT_LE(queued->rating, 5);
    } else {
      EXPECT_EQ(queued->rating, c.rating);
    }
    EXPECT_EQ(queued->reviewPart, c.text);
    // Checks the length alone, as the clock varies: 10 characters of date, a space and 8 of time
    // make 19.
    EXPECT_EQ(queued->timeStamp.size(), 19u) << "yyyy-MM-dd HH:mm:ss";
  }
}

TEST(TwitchCommandTest, ReviewTargetsJoinRecordThenQueueThenCafe) {
  ChatWorld w;
  ImpressionRecordManager& impressions = w.world.Create("Impressions").AddComponent<ImpressionRecordManager>();

  ChatRecord joining = w.Line("Ann", "!join!review 4 \"ok\"");
  EXPECT_EQ(joining->rating, 4);
  EXPECT_EQ(joining->reviewPart, "ok");
  // A separate review line stamps a queued record at once, as the test above checks; a review on
  // the join line leaves the stamp empty.
  EXPECT_EQ(joining->timeStamp, "") << "stamped when the customer comes in";

  // Bob is both queued and inside: the queued record takes it, nothing is recorded yet.
  ChatRecord bobQueued = w.Line("Bob", "!join");
  w.cafe.Enter(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Bob"}));
  // Spaces and case do not matter here, whereas an order finds a queued viewer by the exact name.
  w.Line(" bob ", "!review 2 hm");
  EXPECT_EQ(bobQueued->rating, 2);
  EXPECT_TRUE(impressions.reviewViewerRecord[0].empty());

  // Only inside: recorded at once, as one review however many lines follow today.
  w.cafe.Enter(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Cy"}));
  w.Line("CY", "!review 5 \"lovely\"");
  w.Line("Cy", "!review 5 again");
  ASSERT_EQ(impressions.reviewViewerRecord[0].size(), 1u);
  EXPECT_EQ(impressions.reviewViewerRecord[0][0].reviewPoint, 5);
  EXPECT_EQ(impressions.reviewViewerRecord[0][0].reviewMessage, "lovely");

  // Neither: nothing.
  zeve::LogCapture log;
  w.Line("Dee", "!review 5 hi");
  EXPECT_TRUE(log.Contains("🔍 chatMessage is null? True"));
}

// A match stops the review as a whole: the rating stays 0 too, not just the text.
TEST(TwitchCommandTest, ProfanityFilterStopsAReview) {
  ChatWorld w;
  ProfanityFilter& filter = w.world.Create("Filter").AddComponent<ProfanityFilter>();
  filter.SetLists("\"darn\"", "");
  ChatRecord queued = w.Line("Ann", "!join");
  w.Line("Ann", "!review 5 darn good");
  EXPECT_EQ(queued->rating, 0);
  w.command->isUsingProfanityFilter = false;
  w.Line("Ann", "!review 5 darn good");
  EXPECT_EQ(queued->rating, 5);
}

TEST(TwitchCommandTest, PlainLineSpeaksThroughTheViewersCustomer) {
  ChatWorld w;
  auto& ann = w.cafe.Enter(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Ann"}));
  // Both values are set before the line because the bark it causes carries them; 7 and 40 lie
  // inside the accepted ranges, so they arrive unchanged.
  w.command->SetChatDuration(7);
  w.command->SetChatFontSize(40);
  int queueUpdates = 0;
  w.command->onQueueUpdate.Add([&] { ++queueUpdates; });
  w.Line("ANN", "hello café\tfriends");
  ASSERT_EQ(ann.barks, std::vector<std::string>{"hello café friends"});
  EXPECT_FLOAT_EQ(ann.barkDuration, 7);
  EXPECT_EQ(ann.barkFontSize, 40);
  EXPECT_EQ(queueUpdates, 1);
  w.Line("Bob", "anyone?");
  EXPECT_EQ(queueUpdates, 1) << "a viewer with no customer inside changes nothing";
}

TEST(TwitchCommandTest, HostileLinesAreCleanedAndBounded) {
  ChatWorld w;
  auto& ann = w.cafe.Enter(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Ann"}));
  // The tags and control characters go, but "[31m" is printable and stays once its escape
  // character is gone, and "<3" is no tag.
  w.Line("<color=red>Ann</color>\x07", "<b>big</b> \x1b[31mred <3");
  ASSERT_EQ(ann.barks.size(), 1u) << "the cleaned name finds Ann";
  EXPECT_EQ(ann.barks[0], "big [31mred <3");

  const std::string flood(5000, 'a');
  ChatRecord huge = w.Line(flood, "!join " + flood);
  EXPECT_EQ(huge->username.size(), ChatText::kMaxNameLength);
  EXPECT_EQ(huge->characterName.size(), ChatText::kMaxArgumentLength);
  // Nothing is left of this name, so the line is not delivered; the one queued name is the
  // flood's.
  w.Line("\x01\x02", "!join");
  EXPECT_FALSE(w.lastDelivered);
  EXPECT_EQ(w.QueuedNames().size(), 1u);
  w.Line("Eve", std::string("!join \xff\xfe"));  // malformed UTF-8 reads as U+FFFD
  EXPECT_EQ(w.command->queueForTwitch.back()->characterName, "\uFFFD\uFFFD");
}

TEST(TwitchCommandTest, LookAlikeNamesJoinAsTheViewerTheyLookLike) {
  struct Case {
    const char* name;
    bool inCafe;                      // Mika is inside rather than queued
    std::vector<std::string> queued;  // after Mika and then `name` join
  };
  const Case cases[] = {
      {"Mi\u200bka", false, {"Mika"}},                // zero-width space
      {"Mi\u200dka\u200c", false, {"Mika"}},          // zero-width joiner and non-joiner
      {"\u2066Mika\u2069", false, {"Mika"}},          // a bidirectional isolate
      {"\uFEFFMi\u00ADka\uFE0F", false, {"Mika"}},   // no-break space, soft hyphen, variation selector
      {"mIKA", false, {"Mika", "mIKA"}},               // the queue keeps comparing case
      {"\u202eakiM", false, {"Mika", "akiM"}},         // the override is dropped: it reads as what it is
      {"Mi\u200bka", true, {}},
      {"\u200eMIKA\u200f", true, {}},                 // the café ignores case
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ChatWorld w;
    // Mika goes in first, either way; an unchanged queue then means that the second name was taken
    // for the same viewer.
    if (c.inCafe) w.cafe.Enter(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Mika"}));
    else w.Line("Mika", "!join");
    w.Line(c.name, "!join");
    EXPECT_EQ(w.QueuedNames(), c.queued);
  }
}

TEST(TwitchCommandTest, ASourceBeforeItsHandshakeDispatchesNothing) {
  ChatWorld w;
  ChatSource waiting("late relay");
  auto record = std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Ann", .message = "!join"});
  // The refused record leaves no trace, so the same one can be delivered again once the source is
  // connected.
  EXPECT_FALSE(waiting.Deliver(record));
  EXPECT_TRUE(w.command->queueForTwitch.empty());
  waiting.SetConnected(true);
  EXPECT_TRUE(waiting.Deliver(record));
  EXPECT_EQ(w.QueuedNames(), std::vector<std::string>{"Ann"});
}

TEST(TwitchCommandTest, TheTableBindsHandlersByNameAndSkipsUnknownOnes) {
  ChatWorld w;
  zeve::LogCapture log;
  w.command->commandTable = {{"j", {"SpawnCustomerWithTwitch", "Dance"}}, {"join", {"SpawnCustomerWithTwitch"}}};
  // Binding again puts the changed table into effect. An unknown handler is logged and skipped,
  // while the known one beside it still runs for "!j".
  w.command->BindCommands();
  EXPECT_TRUE(log.Contains("\"Dance\""));
  w.Line("Ann", "!j");
  EXPECT_EQ(w.QueuedNames(), std::vector<std::string>{"Ann"});
  // The default table does bind order, so its absence shows that binding replaces the earlier
  // commands instead of adding to them.
  EXPECT_FALSE(w.command->allCommands.contains("order"));
}
