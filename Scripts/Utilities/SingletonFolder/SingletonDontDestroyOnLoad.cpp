/*
 * Holds the flag that makes Instance() return null while it is false; a fresh or reset state has
 * it true.
 */
#include "Scripts/Utilities/SingletonFolder/SingletonDontDestroyOnLoad.h"

namespace detail {
namespace {
struct State {
  bool running = true;
  void Reset() { running = true; }
};
bool& Running() { return zeve::EngineState::Of<State>().running; }
}  // namespace
bool GameIsRunning() { return Running(); }
void SetGameIsRunning(bool running) { Running() = running; }
}  // namespace detail
