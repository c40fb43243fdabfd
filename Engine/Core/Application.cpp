/*
 * Keeps the quit, playing and focus state in one struct held by EngineState, and passes changes on
 * to Runtime. Quit and the signal handler only leave a request; ConfirmQuit, called by the frame
 * loop, consumes it, asks the checks and sends the quit.
 */
#include "Engine/Core/Application.h"

#include <csignal>
#include <utility>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Runtime.h"

namespace zeve {
namespace {
struct AppState {
  bool quitRequested = false;
  bool playing = false;
  bool focused = true;
  // Raised before each use, so the first token is 1 and 0 is never handed out.
  Action<>::Token last = 0;
  std::vector<std::pair<Action<>::Token, std::function<bool()>>> checks;
  bool handlersInstalled = false;
  void Reset();  // also takes the signal handlers back
};
AppState& A() { return EngineState::Of<AppState>(); }

// Set from the signal handler, picked up by the frame loop; a handler can reach nothing else.
volatile std::sig_atomic_t g_signalled = 0;

extern "C" void OnQuitSignal(int) { g_signalled = 1; }

void SetQuitHandlers(bool install) {
  struct sigaction sa {};
  sigemptyset(&sa.sa_mask);
  sa.sa_handler = install ? OnQuitSignal : SIG_DFL;
  sa.sa_flags = install ? SA_RESETHAND : 0;  // a second signal is not caught
  ::sigaction(SIGTERM, &sa, nullptr);
  ::sigaction(SIGINT, &sa, nullptr);
  A().handlersInstalled = install;
}
}  // namespace

void Application::Quit() { A().quitRequested = true; }
bool Application::IsQuitRequested() { return A().quitRequested || g_signalled; }

Action<>::Token Application::AddWantsToQuit(std::function<bool()> check) {
  A().checks.emplace_back(++A().last, std::move(check));
  return A().last;
}

void Application::RemoveWantsToQuit(Action<>::Token token) {
  std::erase_if(A().checks, [token](auto& c) { return c.first == token; });
}

void Application::QuitOnSignals() {
  g_signalled = 0;
  SetQuitHandlers(true);
}

bool Application::ConfirmQuit() {
  if (g_signalled) {
    g_signalled = 0;
    A().quitRequested = true;
  }
  if (!A().quitRequested) return false;
  // Cleared before the checks run, so a Quit() made inside one survives a refusal and is taken up
  // by the next call.
  A().quitRequested = false;
  auto checks = A().checks;  // a check may remove itself
  bool allow = true;
  // Every check is asked even after one refuses; an empty one counts as consent.
  for (auto& [token, check] : checks)
    if (check && !check()) allow = false;
  if (!allow) return false;
  Runtime::SendQuit();
  // Still true while the quit callbacks run.
  A().playing = false;
  return true;
}

bool Application::isPlaying() { return A().playing; }
void Application::SetPlaying(bool playing) { A().playing = playing; }
bool Application::isFocused() { return A().focused; }

void Application::SetFocused(bool focused) {
  if (A().focused == focused) return;
  A().focused = focused;
  Runtime::SendFocus(focused);
}

void Application::SetPaused(bool paused) { Runtime::SendPause(paused); }

void AppState::Reset() {
  // The handlers go before the flag is cleared, so a late signal cannot set it again through them.
  if (handlersInstalled) SetQuitHandlers(false);
  *this = AppState{};
  g_signalled = 0;
}

}  // namespace zeve
