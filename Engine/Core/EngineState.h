#pragma once
// EngineState: the one owner of the engine services' state (paths, window requests, cursors,
// sorting layers, the interface's settings and pointers, ...). A service keeps its state in a
// struct of its own and reaches it with EngineState::Of<State>(), which makes it on first use.
// Reset() calls Reset() on every block that has one, newest first: a new run in the same
// process (the test runner does it after every test) starts from the same state as a fresh one.
// Blocks that list live objects (canvases, selectables) have no Reset: their objects leave them.
// Blocks live until the process ends, so nothing is torn down after SDL shuts down.
#include <cstddef>

namespace zeve {

class EngineState {
 public:
  template <class T>
  static T& Of() {
    static T* block = [] {
      T* t = new T();
      void (*reset)(void*) = nullptr;
      if constexpr (requires(T& x) { x.Reset(); }) reset = [](void* p) { static_cast<T*>(p)->Reset(); };
      Adopt(t, reset);
      return t;
    }();
    return *block;
  }

  static void Reset();

 private:
  static void Adopt(void* block, void (*reset)(void*));
};

}  // namespace zeve
