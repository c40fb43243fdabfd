#include "Engine/Core/MainThread.h"

#include <mutex>
#include <vector>

#include "Engine/Core/Log.h"

namespace zeve {
namespace {
std::mutex g_mutex;
std::vector<std::function<void()>> g_queue;
std::vector<std::function<void()>> g_running;
}  // namespace

void MainThread::Post(std::function<void()> fn) {
  std::lock_guard lock(g_mutex);
  g_queue.push_back(std::move(fn));
}

void MainThread::Drain() {
  {
    std::lock_guard lock(g_mutex);
    if (g_queue.empty()) return;
    g_running.swap(g_queue);
  }
  for (auto& fn : g_running) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error(std::string("Posted task failed: ") + e.what());
    }
  }
  g_running.clear();
}

size_t MainThread::Pending() {
  std::lock_guard lock(g_mutex);
  return g_queue.size();
}

}  // namespace zeve
