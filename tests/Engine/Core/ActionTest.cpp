#include "Engine/Core/Action.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using zeve::Action;

TEST(ActionTest, RaiseWithNoListenerDoesNothing) {
  Action<int> a;
  EXPECT_FALSE(a.HasListeners());
  a.Invoke(3);
}

TEST(ActionTest, ListenersRemovingThemselvesAndOthersDuringARaise) {
  Action<> a;
  std::vector<std::string> calls;
  Action<>::Token t1 = 0, t2 = 0, t3 = 0;
  t1 = a.Add([&] {
    calls.push_back("1");
    a.Remove(t1);  // itself
  });
  t2 = a.Add([&] {
    calls.push_back("2");
    a.Remove(t3);  // a later one: not called in this raise
  });
  t3 = a.Add([&] { calls.push_back("3"); });
  a.Add([&] {
    calls.push_back("4");
    a.Add([&] { calls.push_back("new"); });  // first heard by the next raise
  });
  a.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "4"}));
  calls.clear();
  a.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"2", "4", "new"}));
  EXPECT_FALSE(a.Remove(t1));
  EXPECT_TRUE(a.Remove(t2));
}

TEST(ActionTest, NestedRaiseAndClear) {
  Action<int> a;
  int depth = 0, total = 0;
  a.Add([&](int v) {
    total += v;
    if (depth++ == 0) a.Invoke(10);
  });
  a.Invoke(1);
  EXPECT_EQ(total, 11);
  a.Clear();
  a.Invoke(5);
  EXPECT_EQ(total, 11);
  EXPECT_EQ(a.Count(), 0u);
}

// A listener that throws leaves the list as it found it: later raises call everyone, listeners
// added afterwards join at once and removals compact.
TEST(ActionTest, StaysUsableAfterAListenerThrows) {
  Action<> a;
  int calls = 0;
  bool fail = true;
  a.Add([&] {
    if (fail) throw std::runtime_error("listener failed");
  });
  EXPECT_THROW(a.Invoke(), std::runtime_error);
  fail = false;
  a.Add([&] { calls++; });
  a.Invoke();
  EXPECT_EQ(calls, 1);
  Action<>::Token late = a.Add([&] { calls += 10; });
  EXPECT_TRUE(a.Remove(late));
  a.Invoke();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(a.Count(), 2u);
}

namespace {
// A listener that, like a component, captures itself and counts on its subscription to go first.
struct Listener {
  explicit Listener(Action<int>& a) : sub(a.Subscribe([this](int v) { heard.push_back(v); })) {}
  std::vector<int> heard;
  zeve::Subscription sub;
};
}  // namespace

TEST(ActionSubscriptionTest, AListenerWhoseOwnerDiedIsNotRaisedAgain) {
  Action<int> a;
  auto gone = std::make_unique<Listener>(a);
  Listener stays(a);
  a.Invoke(1);
  EXPECT_EQ(gone->heard, std::vector<int>{1});
  gone.reset();
  a.Invoke(2);  // would write into the dead listener
  EXPECT_EQ(stays.heard, (std::vector<int>{1, 2}));
  EXPECT_EQ(a.Count(), 1u);
}

TEST(ActionSubscriptionTest, TheActionDyingFirstLeavesSubscriptionsHarmless) {
  std::vector<zeve::Subscription> subs;
  int calls = 0;
  {
    Action<> a;
    for (int i = 0; i < 9; ++i) subs.push_back(a.Subscribe([&] { calls++; }));  // moved as the vector grows
    a.Invoke();
    EXPECT_EQ(calls, 9);
    subs[4].Reset();
    a.Invoke();
    EXPECT_EQ(calls, 17);
  }
  for (const zeve::Subscription& s : subs) EXPECT_FALSE(s.listening());
  subs[0].Reset();
  subs.clear();  // must not reach the dead Action
}

TEST(ActionSubscriptionTest, ResetDuringARaiseSilencesItselfAndOthers) {
  Action<> a;
  std::vector<std::string> calls;
  zeve::Subscription first, second, third;
  first = a.Subscribe([&] {
    calls.push_back("first");
    first.Reset();
    third.Reset();  // later in this raise: not called
  });
  second = a.Subscribe([&] { calls.push_back("second"); });
  third = a.Subscribe([&] { calls.push_back("third"); });
  a.Invoke();
  a.Invoke();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "second"}));
  EXPECT_FALSE(first.listening());
  EXPECT_TRUE(second.listening());
}

TEST(ActionSubscriptionTest, MovingAndReplacingKeepOneListenerEach) {
  Action<> a;
  int oldCalls = 0, newCalls = 0;
  zeve::Subscription sub = a.Subscribe([&] { oldCalls++; });
  zeve::Subscription moved = std::move(sub);
  EXPECT_FALSE(sub.listening());
  moved = a.Subscribe([&] { newCalls++; });  // the old listener goes
  a.Invoke();
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(newCalls, 1);
  EXPECT_EQ(a.Count(), 1u);
  a.Clear();
  EXPECT_FALSE(moved.listening());
  const Action<>::Token token = a.Add([&] { oldCalls++; });  // tokens still work beside subscriptions
  a.Invoke();
  EXPECT_TRUE(a.Remove(token));
  EXPECT_EQ(oldCalls, 1);
}
