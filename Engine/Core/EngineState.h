#pragma once
// EngineState: the one owner of the engine services' state (paths, window requests, cursors,
// sorting layers, the interface's settings and pointers, ...). A service keeps its state in a
// struct of its own and reaches it with EngineState::Of<State>(), which makes it on first use.
// Reset() first calls Teardown() on every block that has one (the frame loop's block destroys
// the live objects there, so nothing dies into a block already reset), then Reset() on every
// block that has one, newest first: a new run in the same process (the test runner does it after
// every test) starts from the same state as a fresh one. Blocks that list live objects (canvases,
// selectables) have no Reset: their objects leave them. Tables filled once while the program
// loads (component types, asset makers) have none either.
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
      void (*teardown)(void*) = nullptr;
      if constexpr (requires(T& x) { x.Reset(); }) reset = [](void* p) { static_cast<T*>(p)->Reset(); };
      if constexpr (requires(T& x) { x.Teardown(); }) teardown = [](void* p) { static_cast<T*>(p)->Teardown(); };
      Adopt(t, reset, teardown);
      return t;
    }();
    return *block;
  }

  // One value kept here for a name that must stay a plain variable (a manager's published
  // `Instance`): `static inline T*& Instance = EngineState::Value<Tag, T*>();`. Tag tells values
  // of the same type apart; Reset gives back a value-initialised V.
  template <class Tag, class V>
  static V& Value() {
    return Of<ValueBlock<Tag, V>>().value;
  }
  // The same without a reset, for what the services hook into once for the whole process (an
  // event the engine listens to itself; objects remove their own listeners).
  template <class Tag, class V>
  static V& Kept() {
    return Of<KeptBlock<Tag, V>>().value;
  }

  static void Reset();

 private:
  template <class Tag, class V>
  struct ValueBlock {
    V value{};
    void Reset() { value = V{}; }
  };
  template <class Tag, class V>
  struct KeptBlock {
    V value{};
  };
  static void Adopt(void* block, void (*reset)(void*), void (*teardown)(void*));
};

}  // namespace zeve
