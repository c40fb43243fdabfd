#include "Engine/Core/Action.h"

#include <gtest/gtest.h>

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
