#include "Engine/Core/Application.h"

#include <utility>
#include <vector>

#include "Engine/Core/Runtime.h"

namespace zeve {
namespace {
struct AppState {
  bool quitRequested = false;
  bool playing = false;
  bool focused = true;
  Action<>::Token last = 0;
  std::vector<std::pair<Action<>::Token, std::function<bool()>>> checks;
};
AppState& A() {
  static AppState a;
  return a;
}
}  // namespace

void Application::Quit() { A().quitRequested = true; }
bool Application::IsQuitRequested() { return A().quitRequested; }

Action<>::Token Application::AddWantsToQuit(std::function<bool()> check) {
  A().checks.emplace_back(++A().last, std::move(check));
  return A().last;
}

void Application::RemoveWantsToQuit(Action<>::Token token) {
  std::erase_if(A().checks, [token](auto& c) { return c.first == token; });
}

bool Application::ConfirmQuit() {
  if (!A().quitRequested) return false;
  A().quitRequested = false;
  auto checks = A().checks;  // a check may remove itself
  bool allow = true;
  for (auto& [token, check] : checks)
    if (check && !check()) allow = false;
  if (!allow) return false;
  Runtime::SendQuit();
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

void Application::Reset() { A() = AppState{}; }

}  // namespace zeve
