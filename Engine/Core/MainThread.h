#pragma once
// MainThread::Post: the only way another thread hands work to the game. Posted functions run in
// order at the start of the next frame.
#include <functional>

namespace zeve {

class MainThread {
 public:
  static void Post(std::function<void()> fn);
  static void Drain();  // frame loop only
  static size_t Pending();
};

}  // namespace zeve
