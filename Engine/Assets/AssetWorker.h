#pragma once
// AssetWorker: one background thread that runs decode jobs in the order they were queued.
// Jobs hand their results to the game with MainThread::Post; they never touch it directly.
// Destroying the worker finishes the job under way, drops the ones not started and joins.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace zeve {

class AssetWorker {
 public:
  AssetWorker();
  ~AssetWorker();
  AssetWorker(const AssetWorker&) = delete;
  AssetWorker& operator=(const AssetWorker&) = delete;

  void Enqueue(std::function<void()> job);
  // Blocks until every queued job has run (and so has posted its result). Tests and shutdown.
  void WaitIdle();

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool busy_ = false;
  bool stop_ = false;
  std::thread thread_;  // last: starts once the members above exist
};

}  // namespace zeve
