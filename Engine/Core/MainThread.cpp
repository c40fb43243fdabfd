/*
 * Collects functions from any thread under a mutex and runs them in Drain. Drain swaps the queue
 * into running under the lock but calls the functions without it, so a function may itself Post;
 * that work waits for the next Drain.
 */
#include "Engine/Core/MainThread.h"

#include <mutex>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"

namespace zeve {
namespace {
struct State {
  std::mutex mutex;  // other threads post
  std::vector<std::function<void()>> queue;
  std::vector<std::function<void()>> running;
  void Reset() {
    std::lock_guard lock(mutex);
    queue.clear();
    running.clear();
  }
};
State& S() { return EngineState::Of<State>(); }
}  // namespace

void MainThread::Post(std::function<void()> fn) {
  std::lock_guard lock(S().mutex);
  S().queue.push_back(std::move(fn));
}

void MainThread::Drain() {
  {
    std::lock_guard lock(S().mutex);
    if (S().queue.empty()) return;
    S().running.swap(S().queue);
  }
  for (auto& fn : S().running) {
    // A std::exception from one function is logged and the rest still run.
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("Posted task failed: ") + e.what());
    }
  }
  S().running.clear();
}

size_t MainThread::Pending() {
  std::lock_guard lock(S().mutex);
  return S().queue.size();
}

}  // namespace zeve
