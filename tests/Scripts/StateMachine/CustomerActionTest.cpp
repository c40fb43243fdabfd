/*
 * Runs customer tasks through a fixture that builds a group of customers, a table and a talk, then
 * checks the states, timers and flags left behind. Run ticks a task on one member by index; tests
 * that need a variable preset or left unset build their own GraphHarness instead. After Run the
 * fixture's graph stays reachable, so the delay tests go on ticking it with chosen time steps. A
 * customer's index decides who comes next and which seat's timer a task touches.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CustomerFixture.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Twitch/ChatMessageLab.h"

namespace zeve::test {
namespace {
using Graphs::Status;
using nlohmann::json;

// nextState is the state expected of member + 1. Member 2 is the last of three, so for it nobody
// may change and the value is not compared.
struct NextMemberCase {
  const char* task;
  int member;  // of three
  CustomerState nextState;
};

class NextMemberTest : public ::testing::TestWithParam<NextMemberCase>, public CustomerFixture {
 protected:
  NextMemberTest() : CustomerFixture(3) {}
  CustomerFixture& f = *this;  // the world this fixture is, by its old name
};

TEST_P(NextMemberTest, MovesOnlyTheNextMember) {
  const NextMemberCase& c = GetParam();
    // A speed other than 1 shows that NextCustomerStandUp sets the acting member's own speed back
    // to 1, which it does even for the last member, with nobody left to call.
    f.customers[c.member]->aiMove->speed = 0.3f;
  EXPECT_EQ(f.Run(c.member, TaskNode(c.task)), Status::Success);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(f.customers[i]->customerState, i == c.member + 1 ? c.nextState : CustomerState::WalkIn)
        << c.task << " on member " << c.member << ", member " << i;
  if (std::string(c.task) == "NextCustomerStandUp") {
    EXPECT_EQ(f.customers[c.member]->aiMove->speed, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Customer, NextMemberTest,
                         ::testing::Values(NextMemberCase{"NextCustomerSitDown", 0, CustomerState::Sit},
                                           NextMemberCase{"NextCustomerSitDown", 1, CustomerState::Sit},
                                           NextMemberCase{"NextCustomerSitDown", 2, CustomerState::Sit},
                                           NextMemberCase{"NextCustomerStandUp", 1, CustomerState::ExitRestaurant},
                                           NextMemberCase{"NextCustomerStandUp", 2, CustomerState::ExitRestaurant}));

enum class Family { None, Idle, Move, Sit };  // None: nothing plays

struct AnimationCase {
  const char* state;
  Family family;
  int animation;  // the clip of the family; -1: any of the sit talks
};

class CustomerPlayAnimationTest : public ::testing::TestWithParam<AnimationCase>, public CustomerFixture {
 protected:
  CustomerPlayAnimationTest() : CustomerFixture(1) {}
  CustomerFixture& f = *this;  // the world this fixture is, by its old name
};

TEST_P(CustomerPlayAnimationTest, PlaysTheMappedClipOrNothing) {
  const AnimationCase& c = GetParam();
    CharacterAnimation& animation = *f.customers[0]->characterAnimation;
  // One frame puts the animation in its idle state, which the None cases expect to find unchanged
  // after the task.
  f.world.Step();
  // Both flags start true so that a reset can be seen. isNoAutoFacing is cleared in each case, but
  // the end flag stays true for Move and None, since only the idle and sit clips clear it.
  animation.isAnimationEnd = true;
  animation.isNoAutoFacing = true;
  Save::SaveSystem::IsShowDebug = true;
  LogCapture log;
  json node = {{"task", "CustomerPlayAnimation"},
               {"inputs", {{"characterAnimation", {{"var", "characterAnimation"}}}}},
               {"settings", {{"animationState", c.state}}}};
  EXPECT_EQ(f.Run(0, node), Status::Success);
  EXPECT_FALSE(animation.isNoAutoFacing) << "the per-play values are reset first";
  switch (c.family) {
    case Family::Idle:
      // Idle and sit clips both leave the state machine in blankState, so the state alone cannot
      // tell which clip plays; the currentAnimation of the idle or sit player does.
      EXPECT_EQ(animation.stateMachine.current(), &animation.blankState) << c.state;
      EXPECT_EQ(int(animation.playIdleAnimation.currentAnimation), c.animation) << c.state;
      break;
    case Family::Sit:
      EXPECT_EQ(animation.stateMachine.current(), &animation.blankState) << c.state;
      if (c.animation >= 0) {
        EXPECT_EQ(int(animation.playSitAnimation.currentAnimation), c.animation) << c.state;
      } else {
        const int talk = int(animation.playSitAnimation.currentAnimation);
        EXPECT_TRUE(talk >= int(SitAnimation::SitTalk1) && talk <= int(SitAnimation::SitTalk3)) << talk;
      }
      break;
    case Family::Move: EXPECT_EQ(animation.stateMachine.current(), &animation.move) << c.state; break;
    case Family::None: EXPECT_EQ(animation.stateMachine.current(), &animation.idle) << c.state; break;
  }
  EXPECT_EQ(animation.isAnimationEnd, c.family == Family::None || c.family == Family::Move) << c.state;
  // Of the listed states only these two report a missing animation. WalkWithDish and
  // FinishWatering also play nothing, but they do so without the log line.
  const bool missing = std::string(c.state) == "Talk" || std::string(c.state) == "SitIdle2";
  EXPECT_EQ(log.Contains(std::string("Play Animation : ") + c.state + " : Don't Have"), missing) << c.state;
}

INSTANTIATE_TEST_SUITE_P(
    Customer, CustomerPlayAnimationTest,
    ::testing::Values(AnimationCase{"Idle", Family::Idle, int(IdleAnimation::Idle)},
                      AnimationCase{"Happy", Family::Idle, int(IdleAnimation::Happy)},
                      AnimationCase{"Walk", Family::Move, 0},
                      AnimationCase{"SitStart", Family::Sit, int(SitAnimation::SitStart)},
                      AnimationCase{"SitEnd", Family::Sit, int(SitAnimation::SitEnd)},
                      AnimationCase{"SitIdle1", Family::Sit, int(SitAnimation::SitIdle1)},
                      AnimationCase{"SitTalk2", Family::Sit, -1},
                      AnimationCase{"SitEat", Family::Sit, int(SitAnimation::SitEat)},
                      AnimationCase{"SitHappy", Family::Sit, int(SitAnimation::SitHappy)},
                      AnimationCase{"Talk", Family::None, 0}, AnimationCase{"SitIdle2", Family::None, 0},
                      AnimationCase{"WalkWithDish", Family::None, 0}, AnimationCase{"FinishWatering", Family::None, 0}));

TEST(CustomerTasks, BubbleChatTalksAndEndsButLeavesAViewersBubbleAlone) {
  CustomerFixture f(2);
  f.customers[1]->chatMessageInfo = std::make_shared<ChatMessageLab>();
  EXPECT_EQ(f.Run(0, TaskNode("CustomerSetBubbleChat", {{"isStart", true}})), Status::Success);
  EXPECT_TRUE(f.customers[0]->bubbleChat->IsShowing());
  EXPECT_NE(f.customers[0]->bubbleChat->picture(), nullptr);
  EXPECT_EQ(f.Run(0, TaskNode("CustomerSetBubbleChat", {{"isStart", false}})), Status::Success);
  EXPECT_FALSE(f.customers[0]->bubbleChat->IsShowing());
  // The chat message set above marks member 1 as a viewer's customer. Its bubble is ended first,
  // so a start that did not leave it alone would show up as a visible bubble.
  f.customers[1]->bubbleChat->PlayEndAnimation();
  EXPECT_EQ(f.Run(1, TaskNode("CustomerSetBubbleChat", {{"isStart", true}})), Status::Success);
  EXPECT_FALSE(f.customers[1]->bubbleChat->IsShowing()) << "a viewer's customer keeps its bubble";
}

TEST(CustomerTasks, EatingTimerOfTheCustomersOwnSeat) {
  CustomerFixture f(2);
  f.table->rightFoodOnTable.eatTimer->SetTimer(7);  // served: shown, paused
  f.Run(1, TaskNode("CustomerStartEat"));
  EXPECT_TRUE(f.table->rightFoodOnTable.eatTimer->isTiming);
  // Starting only lets the timer run: it keeps the 7 it was served with. Member 1 has the right
  // seat, so the left timer must stay still.
  EXPECT_EQ(f.table->rightFoodOnTable.eatTimer->timer, 7);
  EXPECT_FALSE(f.table->leftFoodOnTable.eatTimer->isTiming);
  f.Run(1, TaskNode("CustomerStopEat"));
  EXPECT_FALSE(f.table->rightFoodOnTable.eatTimer->isTiming);
}

TEST(CustomerTasks, TalkTurnsLastADrawFromTheCustomersRangeAndEndPerCustomer) {
  CustomerFixture f(2);
  f.customers[0]->talkTime = {2, 2};  // a range of one value pins the draw
  f.customers[1]->talkTime = {3, 5};
  f.Run(0, TaskNode("CustomerStartTalk"));
  f.Run(1, TaskNode("CustomerStartTalk"));
  EXPECT_TRUE(f.talk->isTalking);
  // Each start adds its own draw: the pinned 2 plus a draw from 3 to 5 gives a total from 5 to 7.
  EXPECT_GE(f.talk->talkingTimer, 5.0f);
  EXPECT_LE(f.talk->talkingTimer, 7.0f);
  // One of two speakers stopping leaves nobody to talk to: the talk ends at once.
  f.Run(0, TaskNode("CustomerStopTalk"));
  EXPECT_FALSE(f.talk->isTalking);
  EXPECT_TRUE(f.talk->customerStartTalk.empty());
}

TEST(CustomerTasks, SitAndStandStepsSwitchAutomaticFacing) {
  CustomerFixture f(1);
  f.Run(0, TaskNode("CustomerSitDown"));
  EXPECT_FALSE(f.customers[0]->characterAnimation->isCanFacing);
  f.Run(0, TaskNode("CustomerStandUp"));
  EXPECT_TRUE(f.customers[0]->characterAnimation->isCanFacing);
}

TEST(CustomerTasks, ReturnToPoolEndsTheVisitAndTheNextMemberLeads) {
  CustomerFixture f(2);
  f.customers[0]->customerState = CustomerState::ExitRestaurant;
  EXPECT_EQ(f.Run(0, TaskNode("ReturnToCustomerPool")), Status::Success);
  EXPECT_FALSE(f.customers[0]->gameObject().activeSelf());
  // The state goes back to WalkIn although the visit ended in ExitRestaurant, so the pooled
  // customer does not carry its old state along. The remaining member moves up from index 1 to 0.
  EXPECT_EQ(f.customers[0]->customerState, CustomerState::WalkIn);
  EXPECT_EQ(f.customers[1]->customerIndex, 0);
}

TEST(CustomerTasks, WithoutTheirCustomerActionsFailInsteadOfReachingThroughNothing) {
  CustomerFixture f(1);
  // The variable is declared but no object is set, so the graph builds without errors and the task
  // meets the empty customer only when it ticks.
  nlohmann::json vars = {{{"name", "customerBehavior"}, {"type", "object"}}};
  GraphHarness graph(f.customers[0]->gameObject(), GraphHarness::OneTask(TaskNode("CustomerStartEat"), vars));
  ASSERT_TRUE(graph.ok());
  EXPECT_EQ(graph.Tick(), Status::Failure);
}

// DelayToSetBool --------------------------------------------------------------------------------

json Delay(const char* setTo, json waitTime, json isRandom, bool withCustomer = true) {
  json node = {{"task", "DelayToSetBool"},
               {"inputs", {{"boolVariable", {{"var", "flag"}}}, {"waitTime", waitTime}, {"isRandom", isRandom}}},
               {"settings", {{"setTo", setTo}}}};
  // Left out, the input is unbound and the graph needs no customerBehavior variable; the tests
  // that build their own delay graph depend on that, as they declare only flag.
  if (withCustomer) node["inputs"]["customerBehavior"] = {{"var", "customerBehavior"}};
  return node;
}

TEST(DelayToSetBool, ARandomWaitEndsInsideTheCustomersRange) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    CustomerFixture f(1);
    // Seeding after the fixture is built keeps any draws made while building it from shifting the
    // one under test, so a failing seed can be repeated.
    Random::Seed(seed);
    f.customers[0]->waitToRestLimitTime = {2, 5};
    // The fixed time of 1.0 lies below the range of 2 to 5, so a task that ignored isRandom would
    // end too early and fail the lower bound.
    ASSERT_EQ(f.Run(0, Delay("True", 1.0, true)), Status::Running);
    float elapsed = 0;
    Status s = Status::Running;
    while (s == Status::Running && elapsed < 10) {
      s = f.graph->Tick(0.05f);
      elapsed += 0.05f;
    }
    EXPECT_EQ(s, Status::Success);
    EXPECT_GE(elapsed, 2.0f - 0.001f) << "seed " << seed;
    // The wait can end up to one 0.05 tick after the drawn time; the extra 0.001 is for rounding
    // in the sum.
    EXPECT_LE(elapsed, 5.0f + 0.051f) << "seed " << seed;
    EXPECT_TRUE(*f.graph->blackboard.Find<bool>("flag"));
  }
}

struct DelayCase {
  const char* setTo;
  bool before;
  bool after;
};

class DelayToSetBoolTest : public ::testing::TestWithParam<DelayCase>, public CustomerFixture {
 protected:
  DelayToSetBoolTest() : CustomerFixture(1) {}
  CustomerFixture& f = *this;  // the world this fixture is, by its old name
};

TEST_P(DelayToSetBoolTest, AZeroWaitEndsOnTheFirstStepWithTheSetValue) {
  const DelayCase& c = GetParam();
    nlohmann::json vars = {{{"name", "flag"}, {"type", "bool"}, {"value", c.before}}};
  // A graph of its own lets flag start from c.before, which the Toggle rows need: they turn false
  // into true and true into false.
  GraphHarness graph(f.customers[0]->gameObject(), GraphHarness::OneTask(Delay(c.setTo, 0.0, false, false), vars));
  ASSERT_TRUE(graph.ok());
  EXPECT_EQ(graph.Tick(0.02f), Status::Success);
  EXPECT_EQ(*graph.blackboard.Find<bool>("flag"), c.after) << c.setTo;
}

INSTANTIATE_TEST_SUITE_P(SetTo, DelayToSetBoolTest,
                         ::testing::Values(DelayCase{"True", false, true}, DelayCase{"False", true, false},
                                           DelayCase{"Toggle", false, true}, DelayCase{"Toggle", true, false}));

TEST(DelayToSetBool, WaitsItsFixedTimeAndAStopLeavesTheVariableAlone) {
  CustomerFixture f(1);
  // The first tick starts the wait and counts nothing, so a wait of 1.0 takes this tick and then
  // two of 0.5.
  EXPECT_EQ(f.Run(0, Delay("True", 1.0, false)), Status::Running);
  EXPECT_EQ(f.graph->Tick(0.5f), Status::Running);
  // Stopping after 0.5 leaves flag false. The restart again spends one tick on starting, so
  // Success comes on the third 0.5 tick rather than the first.
  f.graph->Stop();
  EXPECT_FALSE(*f.graph->blackboard.Find<bool>("flag"));
  EXPECT_EQ(f.graph->Tick(0.5f), Status::Running) << "started again, the wait counts from zero";
  EXPECT_EQ(f.graph->Tick(0.5f), Status::Running);
  EXPECT_EQ(f.graph->Tick(0.5f), Status::Success);
  EXPECT_TRUE(*f.graph->blackboard.Find<bool>("flag"));
}

TEST(DelayToSetBool, ARandomWaitWithoutACustomerWarnsAndWaitsTheFixedTime) {
  CustomerFixture f(1);
  nlohmann::json vars = {{{"name", "flag"}, {"type", "bool"}}};
  GraphHarness graph(f.customers[0]->gameObject(), GraphHarness::OneTask(Delay("True", 1.0, true, false), vars));
  ASSERT_TRUE(graph.ok()) << graph.errors[0].Text();
  LogCapture log;
  EXPECT_EQ(graph.Tick(), Status::Running);
  EXPECT_TRUE(log.Contains("DelayToSetBool on Customer0 asks for a customer's random wait without a customer"));
  EXPECT_EQ(graph.Tick(0.5f), Status::Running);
  EXPECT_EQ(graph.Tick(0.5f), Status::Success);
}

}  // namespace
}  // namespace zeve::test
