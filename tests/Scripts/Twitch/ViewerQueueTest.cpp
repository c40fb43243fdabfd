/*
 * Follows viewers through the queue: joining, being let in, leaving, coming back, and being kicked
 * or cleared. Records enter through chat lines or a rejoin, DequeueStream hands out the front one,
 * and the café's Leave passes the customer back to the command component, which decides on a
 * rejoin. The last tests cover the limits of the chat settings and their storage in preferences
 * between two worlds.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Engine/Prefs/Prefs.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "tests/Scripts/Twitch/ChatWorld.h"

using chattest::ChatWorld;
using Names = std::vector<std::string>;

TEST(ViewerQueueTest, JoinRefusesAFullQueueAndDuplicatesByTheirCaseRules) {
  ChatWorld w;
  w.command->maximumQueueForTwitch = 3;
  w.cafe.Enter(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Zed"}));
  struct Step {
    const char* user;
    Names queue;
  };
  const Step steps[] = {
      {"Ann", {"Ann"}},
      {"Ann", {"Ann"}},              // queued once
      {"ann", {"Ann", "ann"}},       // the queue compares exactly
      {"ZED", {"Ann", "ann"}},       // the café ignores case
      {"Bob", {"Ann", "ann", "Bob"}},
      {"Cy", {"Ann", "ann", "Bob"}},  // full
  };
  // The steps share one world on purpose, since each expected queue builds on the joins before it.
  for (const Step& s : steps) {
    w.Line(s.user, "!join");
    EXPECT_EQ(w.QueuedNames(), s.queue) << s.user;
  }
  // A rejoin is refused by a full queue too.
  ChatRecord leaving = std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "Dee", .rejoinCount = 3});
  w.command->SpawnCustomerWithAuto(leaving);
  EXPECT_EQ(w.QueuedNames().size(), 3u);
  EXPECT_EQ(leaving->rejoinCount, 3) << "a refused rejoin uses up no visit";
}

// Lets the queued viewers in one at a time and sends each out again, counting visits.
int VisitsOf(ChatWorld& w, int limit) {
  int visits = 0;
  // The limit is what ends the loop for a viewer who rejoins forever, so a result equal to it
  // means the queue was still being refilled.
  while (!w.command->queueForTwitch.empty() && visits < limit) {
    auto& customer = w.cafe.Enter(w.command->DequeueStream());
    ++visits;
    w.cafe.Leave(customer, *w.command);
  }
  return visits;
}

// The first visit counts towards rejoinTimes: 3 means one join and two returns. Zero and negative
// values still give the one visit that the join itself brings. The smallest int matters because
// subtracting one from it would overflow.
TEST(ViewerQueueTest, RejoinCountsVisitsOrRepeatsForever) {
  struct Case {
    bool autoRejoin, forever;
    int rejoinTimes, visits;
  };
  // A hand-edited preference can hold any whole number, the type's ends included.
  const Case cases[] = {{false, false, 3, 1}, {true, false, 1, 1}, {true, false, 2, 2},
                        {true, false, 3, 3},  {true, true, 1, 10},  {true, false, 0, 1},
                        {true, false, std::numeric_limits<int>::min(), 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "auto " << c.autoRejoin << " forever " << c.forever << " times " << c.rejoinTimes);
    ChatWorld w;
    w.command->autoRejoin = c.autoRejoin;
    w.command->rejoinForever = c.forever;
    w.command->rejoinTimes = c.rejoinTimes;
    w.Line("Ann", "!join");
    EXPECT_EQ(VisitsOf(w, 10), c.visits);
  }
}

TEST(ViewerQueueTest, ARejoinCarriesNoReviewAndWaitsWhileTheViewerIsInside) {
  ChatWorld w;
  w.command->autoRejoin = true;
  w.command->rejoinTimes = 3;
  w.Line("Ann", "!join!review 5 \"great\"");
  auto& first = w.cafe.Enter(w.command->DequeueStream());
  // Another customer carrying the same viewer (other case) is still inside: no rejoin.
  auto& twin = w.cafe.Enter(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "ANN"}));
  w.cafe.Leave(first, *w.command);
  EXPECT_TRUE(w.command->queueForTwitch.empty());
  // This record never joined through a line, and its leaving queues nothing either; otherwise it
  // would come out ahead of Bob below.
  w.cafe.Leave(twin, *w.command);

  ChatRecord bob = w.Line("Bob", "!join!review 4 fine");
  // Stamped by hand, because a review on the join line leaves the stamp empty and the check for a
  // cleared one would prove nothing.
  bob->timeStamp = "2026-01-01 10:00:00";
  w.cafe.Leave(w.cafe.Enter(w.command->DequeueStream()), *w.command);
  ASSERT_EQ(w.QueuedNames(), Names{"Bob"});
  EXPECT_EQ(w.command->queueForTwitch[0], bob) << "the same record comes back";
  EXPECT_EQ(bob->rating, 0);
  EXPECT_EQ(bob->reviewPart, "");
  EXPECT_EQ(bob->timeStamp, "");
  // The join gave the record 3 visits, and this return used one.
  EXPECT_EQ(bob->rejoinCount, 2);
}

TEST(ViewerQueueTest, JoinBoundToTheForeverVariantQueuesALineOnce) {
  ChatWorld w;
  w.command->commandTable = {{"join", {"SpawnCustomerWithTwitchAutoForEver"}}, {"order", {"SetOrder"}}};
  w.command->BindCommands();
  w.Line("Ann", "!join!order Tea");
  w.Line("Ann", "!join");  // no duplicate checks: a second line is a second record
  // Two entries for two lines: the order on the first line adds none.
  EXPECT_EQ(w.QueuedNames(), (Names{"Ann", "Ann"}));
}

TEST(ViewerQueueTest, WithNoSourceConnectedTheNextChangeEmptiesTheQueue) {
  ChatWorld w;
  for (const char* user : {"Ann", "Bob", "Cy", "Dee"}) w.Line(user, "!join");
  w.source.SetConnected(false);
  EXPECT_EQ(w.QueuedNames().size(), 4u) << "not at once";
  // Names Bob alone, yet the other three go as well, because the change happens with no source
  // connected.
  w.command->KickQueue("Bob");
  EXPECT_TRUE(w.command->queueForTwitch.empty());

  w.source.SetConnected(true);
  for (const char* user : {"Ann", "Bob"}) w.Line(user, "!join");
  w.source.SetConnected(false);
  // The front record is still handed out before the rest is dropped. Two viewers are queued so
  // that a plain dequeue, which would leave Bob, fails the check.
  ChatRecord first = w.command->DequeueStream();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->username, "Ann");
  EXPECT_TRUE(w.command->queueForTwitch.empty());
}

TEST(ViewerQueueTest, KickRemovesTheExactNameAndClearEmptiesAll) {
  ChatWorld w;
  for (const char* user : {"Ann", "ann", "Bob"}) w.Line(user, "!join");
  int updates = 0;
  // Added after the joins, so the count covers just the successful kick and the clear; the kick
  // that matches nobody raises no event.
  w.command->onQueueUpdate.Add([&] { ++updates; });
  w.command->KickQueue("ANN");
  EXPECT_EQ(updates, 0);
  w.command->KickQueue("ann");
  EXPECT_EQ(w.QueuedNames(), (Names{"Ann", "Bob"}));
  w.command->ClearQueue();
  EXPECT_TRUE(w.command->queueForTwitch.empty());
  EXPECT_EQ(updates, 2);
}

// Font sizes are held within 16..128 and durations within 1..20 seconds; the third value of each
// list lies inside and passes unchanged.
TEST(ViewerQueueTest, ChatSizesAreClamped) {
  ChatWorld w;
  struct Case {
    int size;
    int kept;
  };
  for (const Case c : {Case{8, 16}, Case{200, 128}, Case{64, 64}}) {
    w.command->SetChatFontSize(c.size);
    EXPECT_EQ(w.command->chatFontSize, c.kept);
  }
  struct Seconds {
    float duration;
    float kept;
  };
  for (const Seconds c : {Seconds{0.25f, 1}, Seconds{30, 20}, Seconds{7.5f, 7.5f}}) {
    w.command->SetChatDuration(c.duration);
    EXPECT_FLOAT_EQ(w.command->chatDuration, c.kept);
  }
}

TEST(ViewerQueueTest, SettingsAreStoredAsTheyChangeAndComeBack) {
  zeve::test::TempDir dir;
  // Has to come before the components are created, since a new one already shows the stored values
  // without a step.
  zeve::Prefs::SetFile(dir / "prefs.json");
  {
    zeve::test::TestWorld world;
    TwitchCommand& fresh = world.Create("Twitch").AddComponent<TwitchCommand>();
    EXPECT_EQ(fresh.slotCount, 100);
    EXPECT_EQ(fresh.rejoinTimes, 1);
    EXPECT_FALSE(fresh.autoRejoin);
    world.Step();
    EXPECT_FALSE(zeve::Prefs::HasKey("SlotCount")) << "defaults need no writing";

    fresh.twitchChannel = "cafe_chan";
    fresh.isTwitchSub = true;
    fresh.isStreamLabSub = true;
    fresh.isStreamElementSub = true;
    fresh.autoRejoin = true;
    fresh.slotCount = 7;
    fresh.rejoinTimes = 4;
    fresh.rejoinForever = true;
    fresh.isStreamerBotAutoConnect = true;
    fresh.chatFontSize = 99;  // not a saved setting
    // The test makes no save call: one step after the changes has to be enough to store them.
    world.Step();
    zeve::test::TestWorld::ResetServices(zeve::test::TestWorld::Scope::NewRun);  // what a crash right now would leave on disk
  }
  zeve::test::TestWorld world;
  TwitchCommand& again = world.Create("Twitch").AddComponent<TwitchCommand>();
  EXPECT_EQ(again.twitchChannel, "cafe_chan");
  EXPECT_TRUE(again.isTwitchSub && again.isStreamLabSub && again.isStreamElementSub);
  EXPECT_TRUE(again.autoRejoin && again.rejoinForever && again.isStreamerBotAutoConnect);
  // Never switched on above, so a mix-up between the stored flags would show here.
  EXPECT_FALSE(again.isTwitchAutoConnect);
  EXPECT_EQ(again.slotCount, 7);
  EXPECT_EQ(again.rejoinTimes, 4);
  // The 99 set in the first run is gone and the default is back.
  EXPECT_EQ(again.chatFontSize, 32);
  zeve::Prefs::SetInt("SlotCount", 5000);
  again.Load();
  EXPECT_EQ(again.slotCount, 100) << "a stored count is kept within 1..100";
}
