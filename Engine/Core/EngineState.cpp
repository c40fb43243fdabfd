/*
 * Keeps the process-wide list of state blocks that EngineState::Of files through Adopt, and walks
 * it twice to tear down and reset them.
 */
#include "Engine/Core/EngineState.h"

#include <mutex>
#include <vector>

namespace zeve {

namespace {
struct Block {
  void* state;
  void (*reset)(void*);
  void (*teardown)(void*);
};
struct Blocks {
  std::mutex lock;  // a worker may file its service's block first
  std::vector<Block> all;
};
Blocks& TheBlocks() {
  static auto* b = new Blocks();
  return *b;
}
}  // namespace

void EngineState::Adopt(void* block, void (*reset)(void*), void (*teardown)(void*)) {
  Blocks& b = TheBlocks();
  std::lock_guard<std::mutex> guard(b.lock);
  b.all.push_back({block, reset, teardown});
}

void EngineState::Reset() {
  Blocks& b = TheBlocks();
  std::vector<Block> all;
  {
    // Copied so the callbacks run without the lock: one that touches a service for the first time
    // calls Adopt, which takes this same non-recursive mutex.
    std::lock_guard<std::mutex> guard(b.lock);
    all = b.all;
  }
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->teardown) it->teardown(it->state);
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (it->reset) it->reset(it->state);
}

}  // namespace zeve
