/*
 * Runs queued jobs on a fixed set of threads, one job at a time per queue. Enqueue puts a queue on
 * the pool's ready list; a thread in Run takes it, calls RunOne for a single job and puts the
 * queue back at the end while jobs remain. The pool's mutex guards the ready list and the claim
 * counts, a queue's mutex guards its own jobs and flags, and neither is taken while the other is
 * held.
 */
#include "Engine/Core/WorkerPool.h"

#include <algorithm>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"

namespace zeve {

WorkerPool::WorkerPool(int threads) {
  for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { Run(); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
    ready_.clear();
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

namespace {
// The threads serve the whole process and hold no run's state (queues drain into their owners).
struct SharedPool {
  WorkerPool pool{2};
};
}  // namespace

WorkerPool& WorkerPool::Shared() { return EngineState::Of<SharedPool>().pool; }

void WorkerPool::Schedule(WorkQueue* queue) {
  {
    std::lock_guard lock(mutex_);
    ready_.push_back(queue);
  }
  wake_.notify_one();
}

void WorkerPool::Forget(WorkQueue* queue) {
  std::unique_lock lock(mutex_);
  std::erase(ready_, queue);
  released_.wait(lock, [queue] { return queue->claimed_ == 0; });
  // A thread that had claimed the queue may have put it back during the wait, so it is erased
  // again once no claim is left.
  std::erase(ready_, queue);
}

void WorkerPool::Run() {
  for (;;) {
    WorkQueue* queue = nullptr;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !ready_.empty(); });
      if (stop_) return;
      queue = ready_.front();
      ready_.pop_front();
      queue->claimed_++;
      ++busy_;
    }
    // One job per turn, so a long queue does not starve the others.
    const bool more = queue->RunOne();
    {
      // Giving up the claim and requeueing share one lock, so WaitIdle cannot see an empty list
      // and no busy thread while this queue still has jobs.
      std::lock_guard lock(mutex_);
      queue->claimed_--;
      --busy_;
      if (more) ready_.push_back(queue);
    }
    if (more) wake_.notify_one();
    released_.notify_all();
  }
}

void WorkerPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  released_.wait(lock, [this] { return stop_ || (ready_.empty() && busy_ == 0); });
}

WorkQueue::WorkQueue(WorkerPool& pool) : pool_(pool) {}

WorkQueue::~WorkQueue() {
  {
    std::lock_guard lock(mutex_);
    jobs_.clear();
  }
  pool_.Forget(this);  // waits for the job under way
}

void WorkQueue::Enqueue(std::function<void()> job) {
  bool schedule = false;
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // While a job runs, RunOne sees the new one at its end and asks for another turn. Scheduling
    // here too would list the queue twice, and two threads could run its jobs at once.
    if (!running_ && !scheduled_) schedule = scheduled_ = true;
  }
  if (schedule) pool_.Schedule(this);
}

void WorkQueue::DropIf(const std::function<bool(const std::function<void()>&)>& drop) {
  std::lock_guard lock(mutex_);
  // The predicate runs under the queue's lock, so it must not call back into this queue.
  std::erase_if(jobs_, drop);
  if (jobs_.empty() && !running_) idle_.notify_all();
}

void WorkQueue::DropAll() {
  std::lock_guard lock(mutex_);
  jobs_.clear();
  if (!running_) idle_.notify_all();
}

void WorkQueue::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && !running_; });
}

bool WorkQueue::Idle() {
  std::lock_guard lock(mutex_);
  return jobs_.empty() && !running_;
}

bool WorkQueue::RunOne() {
  std::function<void()> job;
  {
    std::lock_guard lock(mutex_);
    scheduled_ = false;
    if (jobs_.empty()) {
      idle_.notify_all();
      return false;
    }
    job = std::move(jobs_.front());
    jobs_.pop_front();
    running_ = true;
  }
  try {
    job();
  } catch (const std::exception& e) {
    Log::Error(std::string("Background job failed: ") + e.what());
  }
  // running_ is still set here, so WaitIdle also waits until the captures are destroyed.
  job = nullptr;  // its captures die outside the lock
  std::lock_guard lock(mutex_);
  running_ = false;
  if (jobs_.empty()) {
    idle_.notify_all();
    return false;
  }
  scheduled_ = true;  // the pool schedules it again
  return true;
}

}  // namespace zeve
