#pragma once
// WorkerPool: the engine's background threads, shared by asset decoding, sprite rasters and sound
// rendering. Work is queued on a WorkQueue: the jobs of one queue run one at a time in the order
// queued; different queues share the pool's threads. A job never touches the game: it hands its
// result over with MainThread::Post.
//
//   WorkQueue queue;                     // uses WorkerPool::Shared()
//   queue.Enqueue([] { auto r = Decode(); MainThread::Post([r] { Use(r); }); });
//
// Destroying a queue drops its jobs not started and waits for the one under way.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace zeve {

class WorkQueue;

class WorkerPool {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();  // joins; queues must be gone first
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // The engine's pool: two threads, started on first use, living until the process ends.
  static WorkerPool& Shared();
  int ThreadCount() const { return static_cast<int>(threads_.size()); }
  // Blocks until no queue has a job left, jobs that queue more included. A fixed-step run calls it
  // after every frame, so what the workers hand back arrives in the same frame on every run.
  void WaitIdle();

 private:
  friend class WorkQueue;
  void Schedule(WorkQueue* queue);  // the queue has a job and is not running
  void Forget(WorkQueue* queue);    // a dying queue: out of the list, and no thread holds it
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_, released_;
  std::deque<WorkQueue*> ready_;
  bool stop_ = false;
  int busy_ = 0;  // threads running a job
  std::vector<std::thread> threads_;
};

class WorkQueue {
 public:
  explicit WorkQueue(WorkerPool& pool = WorkerPool::Shared());
  ~WorkQueue();
  WorkQueue(const WorkQueue&) = delete;
  WorkQueue& operator=(const WorkQueue&) = delete;

  void Enqueue(std::function<void()> job);
  // Drops the jobs not started for which `drop` is true.
  void DropIf(const std::function<bool(const std::function<void()>&)>& drop);
  void DropAll();
  // Blocks until every queued job has run. Tests, screenshots and shutdown.
  void WaitIdle();
  bool Idle();

 private:
  friend class WorkerPool;
  // Runs the next job on a pool thread; false when none was left.
  bool RunOne();

  WorkerPool& pool_;
  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  bool running_ = false;    // a job is under way
  bool scheduled_ = false;  // waiting in the pool's ready list
  int claimed_ = 0;         // pool threads holding it (guarded by the pool's mutex)
};

}  // namespace zeve
