#pragma once
// AssetWorker: runs decode jobs on the engine's worker pool, one at a time, in the order they
// were queued. Jobs hand their results to the game with MainThread::Post; they never touch it
// directly. Destroying the worker finishes the job under way and drops the ones not started.
#include <functional>

#include "Engine/Core/WorkerPool.h"

namespace zeve {

class AssetWorker {
 public:
  AssetWorker() = default;
  AssetWorker(const AssetWorker&) = delete;
  AssetWorker& operator=(const AssetWorker&) = delete;

  void Enqueue(std::function<void()> job) { queue_.Enqueue(std::move(job)); }
  // Blocks until every queued job has run (and so has posted its result). Tests and shutdown.
  void WaitIdle() { queue_.WaitIdle(); }

 private:
  WorkQueue queue_;
};

}  // namespace zeve
