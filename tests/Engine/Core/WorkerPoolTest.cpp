// The shared worker pool: each queue runs its jobs in order, one at a time; queues do not wait
// for each other; a dying queue drops what has not started and waits for what has.
#include "Engine/Core/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"

namespace zeve {
namespace {

using namespace std::chrono_literals;

TEST(WorkerPool, AQueueRunsItsJobsInOrderOneAtATime) {
  WorkerPool pool(3);
  WorkQueue queue(pool);
  std::string order;  // written by one job at a time only
  std::atomic<int> inside{0}, most{0};
  for (int i = 0; i < 20; ++i)
    queue.Enqueue([&, i] {
      most = std::max(most.load(), ++inside);
      order += static_cast<char>('a' + i);
      std::this_thread::sleep_for(1ms);
      --inside;
    });
  queue.WaitIdle();
  EXPECT_EQ(order, "abcdefghijklmnopqrst");
  EXPECT_EQ(most.load(), 1);
  EXPECT_TRUE(queue.Idle());
}

TEST(WorkerPool, ABusyQueueDoesNotHoldUpAnother) {
  WorkerPool pool(2);
  WorkQueue slow(pool), quick(pool);
  std::promise<void> release;
  std::shared_future<void> gate = release.get_future().share();
  slow.Enqueue([gate] { gate.wait(); });
  std::atomic<bool> ran{false};
  quick.Enqueue([&] { ran = true; });
  quick.WaitIdle();
  EXPECT_TRUE(ran);
  EXPECT_FALSE(slow.Idle());
  release.set_value();
  slow.WaitIdle();
}

TEST(WorkerPool, ADyingQueueDropsWaitingJobsAndFinishesTheOneUnderWay) {
  WorkerPool pool(1);
  std::atomic<int> done{0};
  std::promise<void> started;
  {
    WorkQueue queue(pool);
    queue.Enqueue([&] {
      started.set_value();
      std::this_thread::sleep_for(20ms);
      ++done;
    });
    for (int i = 0; i < 5; ++i) queue.Enqueue([&] { done += 100; });
    started.get_future().wait();
  }  // waits for the first, drops the others
  EXPECT_EQ(done.load(), 1);
}

TEST(WorkerPool, AFailingJobIsLoggedAndTheQueueGoesOn) {
  LogCapture log;
  WorkerPool pool(1);
  WorkQueue queue(pool);
  bool after = false;
  queue.Enqueue([] { throw std::runtime_error("broken picture"); });
  queue.Enqueue([&] { after = true; });
  queue.WaitIdle();
  EXPECT_TRUE(after);
  EXPECT_TRUE(log.Contains("broken picture"));
}

TEST(WorkerPool, ResultsComeBackOnTheMainThreadAtTheNextDrain) {
  WorkQueue queue;  // the shared pool
  const auto main = std::this_thread::get_id();
  std::thread::id ranOn, deliveredOn;
  queue.Enqueue([&] {
    ranOn = std::this_thread::get_id();
    MainThread::Post([&] { deliveredOn = std::this_thread::get_id(); });
  });
  queue.WaitIdle();
  EXPECT_NE(ranOn, main);
  EXPECT_EQ(deliveredOn, std::thread::id());
  MainThread::Drain();
  EXPECT_EQ(deliveredOn, main);
  EXPECT_EQ(WorkerPool::Shared().ThreadCount(), 2);
}

// A fixed-step run waits for the pool after every frame: that wait covers jobs still queued,
// jobs under way and the jobs they queue on other queues.
TEST(WorkerPool, WaitingForThePoolCoversQueuedRunningAndFollowUpJobs) {
  WorkerPool pool(2);
  WorkQueue first(pool), second(pool), third(pool);
  std::atomic<int> done{0};
  first.Enqueue([&] {
    std::this_thread::sleep_for(20ms);
    second.Enqueue([&] {
      std::this_thread::sleep_for(20ms);
      ++done;
    });
    ++done;
  });
  for (int i = 0; i < 5; ++i)
    third.Enqueue([&] {
      std::this_thread::sleep_for(2ms);
      ++done;
    });
  pool.WaitIdle();
  EXPECT_EQ(done.load(), 7);
  pool.WaitIdle();  // an idle pool returns at once
}

}  // namespace
}  // namespace zeve
