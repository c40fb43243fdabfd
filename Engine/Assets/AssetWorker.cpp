/*
 * Runs queued jobs one by one on its own thread; the mutex guards the queue and both flags, and is
 * released while a job runs so that others can be queued meanwhile.
 */
#include "Engine/Assets/AssetWorker.h"

namespace zeve {

AssetWorker::AssetWorker() : thread_([this] { Run(); }) {}

AssetWorker::~AssetWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    jobs_.clear();
  }
  wake_.notify_all();
  thread_.join();
}

void AssetWorker::Enqueue(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void AssetWorker::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void AssetWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
    // Tested before the queue, so stopping wins over waiting jobs.
    if (stop_) break;
    std::function<void()> job = std::move(jobs_.front());
    jobs_.pop_front();
    // Set before unlocking: with the last job taken the queue is already empty, and WaitIdle would
    // otherwise return too early.
    busy_ = true;
    lock.unlock();
    job();  // jobs catch their own errors
    job = nullptr;  // its captures die outside the lock
    lock.lock();
    busy_ = false;
    if (jobs_.empty()) idle_.notify_all();
  }
  busy_ = false;
  idle_.notify_all();
}

}  // namespace zeve
