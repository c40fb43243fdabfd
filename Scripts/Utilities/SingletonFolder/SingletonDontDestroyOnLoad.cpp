#include "Scripts/Utilities/SingletonFolder/SingletonDontDestroyOnLoad.h"

namespace detail {
namespace {
bool g_running = true;
}
bool GameIsRunning() { return g_running; }
void SetGameIsRunning(bool running) { g_running = running; }
}  // namespace detail
