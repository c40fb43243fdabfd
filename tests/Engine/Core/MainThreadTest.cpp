/*
 * Checks that closures posted from another thread wait for the next world step and run there in
 * posting order, and that seeded random draws repeat and stay in range.
 */
#include "Engine/Core/MainThread.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "Engine/Core/Random.h"
#include "support/TestWorld.h"

TEST(MainThreadTest, WorkPostedFromOtherThreadsRunsInOrderAtTheNextFrame) {
  zeve::test::TestWorld w;
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) zeve::MainThread::Post([&ran, i] { ran.push_back(i); });
  });
  // Joining first means the 100 posts are in before the check, so an empty vector shows waiting
  // and not a slow worker.
  worker.join();
  EXPECT_TRUE(ran.empty()) << "nothing runs off the frame";
  // The outer closure only posts the inner one, so the first step still ends with 100 entries and
  // -1 arrives in the second.
  zeve::MainThread::Post([&] { zeve::MainThread::Post([&] { ran.push_back(-1); }); });
  w.Step();
  ASSERT_EQ(ran.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
  w.Step();
  EXPECT_EQ(ran.back(), -1) << "work posted while draining waits for the next frame";
}

TEST(RandomTest, TheSameSeedDrawsTheSameAndRangesHoldTheirBounds) {
  auto draw = [] {
    std::vector<int> v;
    for (int i = 0; i < 50; ++i) v.push_back(zeve::Random::Range(0, 10));
    return v;
  };
  zeve::Random::Seed(42);
  auto a = draw();
  zeve::Random::Seed(42);
  EXPECT_EQ(draw(), a);
  // The integer upper bound is exclusive, so 10 is never drawn; the float check below accepts its
  // upper bound.
  for (int x : a) EXPECT_TRUE(x >= 0 && x < 10);
  EXPECT_EQ(zeve::Random::Range(5, 5), 5) << "an empty range gives its start";
  float f = zeve::Random::Range(1.5f, 2.0f);
  EXPECT_TRUE(f >= 1.5f && f <= 2.0f);
}
