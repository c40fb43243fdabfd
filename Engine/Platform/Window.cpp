/*
 * Turns window requests into SDL calls and remembers them whether or not a window exists. A move,
 * style change, minimise or vsync request is written into one State held by EngineState first,
 * then applied if GameWindow() finds a window. The target frame rate is only stored. The display
 * queries ask SDL afresh and fall back to values that work without a window.
 */
#include "Engine/Platform/Window.h"

#include <SDL2/SDL.h>

#include <string>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Graphics.h"

namespace zeve {
namespace {

struct State {
  WindowRequests requests;
  std::vector<DisplayDesc> testDisplays;
  bool reportedTransparency = false;
  void Reset() { *this = State(); }
};

State& S() { return EngineState::Of<State>(); }

// Graphics owns the one window; it is found by id so no SDL type leaks into its header.
SDL_Window* GameWindow() {
  if (Graphics::Mode() != GraphicsMode::Windowed) return nullptr;
  // SDL numbers windows from 1. The first id that resolves is taken, which relies on there being
  // one window.
  for (Uint32 id = 1; id < 64; ++id)
    if (SDL_Window* w = SDL_GetWindowFromID(id)) return w;
  return nullptr;
}

DisplayRect FromSdl(const SDL_Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

std::vector<DisplayDesc> Window::Displays() {
  State& s = S();
  if (!s.testDisplays.empty()) return s.testDisplays;
  std::vector<DisplayDesc> out;
  if (GameWindow()) {
    int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
      SDL_Rect bounds, usable;
      if (SDL_GetDisplayBounds(i, &bounds) != 0) continue;
      // A display whose usable area is unknown is still worth listing, so its whole bounds stand
      // in.
      if (SDL_GetDisplayUsableBounds(i, &usable) != 0) usable = bounds;
      DisplayDesc d{FromSdl(bounds), FromSdl(usable), 0};
      SDL_DisplayMode mode;
      if (SDL_GetCurrentDisplayMode(i, &mode) == 0) d.refreshRate = mode.refresh_rate;
      out.push_back(d);
    }
  }
  // Reached without a window, or when SDL gave no display; callers get at least one entry.
  if (out.empty()) {
    DisplayRect screen{0, 0, Graphics::ScreenWidth(), Graphics::ScreenHeight()};
    out.push_back({screen, screen, 0});
  }
  return out;
}

int Window::CurrentDisplay() {
  SDL_Window* w = GameWindow();
  if (!w) return 0;
  int index = SDL_GetWindowDisplayIndex(w);
  return index < 0 ? 0 : index;
}

void Window::MoveResize(DisplayRect rect) {
  State& s = S();
  // Recorded before the size check, so a refused rectangle such as 0 x 600 still shows up in
  // requests().
  s.requests.moves++;
  s.requests.lastMove = rect;
  if (rect.width <= 0 || rect.height <= 0) {
    Log::Warning("Window: ignored a move to an empty rectangle");
    return;
  }
  if (SDL_Window* w = GameWindow()) {
    SDL_SetWindowSize(w, rect.width, rect.height);
    SDL_SetWindowPosition(w, rect.x, rect.y);
  }
}

void Window::SetBorderless(bool borderless) {
  S().requests.borderless = borderless;
  if (SDL_Window* w = GameWindow()) SDL_SetWindowBordered(w, borderless ? SDL_FALSE : SDL_TRUE);
}

void Window::SetAlwaysOnTop(bool onTop) {
  S().requests.alwaysOnTop = onTop;
  if (SDL_Window* w = GameWindow()) SDL_SetWindowAlwaysOnTop(w, onTop ? SDL_TRUE : SDL_FALSE);
}

void Window::Minimise() {
  S().requests.minimises++;
  if (SDL_Window* w = GameWindow()) SDL_MinimizeWindow(w);
}

void Window::SetTargetFrameRate(int framesPerSecond) {
  // 0 is the no-cap value, so a negative rate such as -30 is stored as 0.
  S().requests.targetFrameRate = framesPerSecond < 0 ? 0 : framesPerSecond;
}

void Window::SetVsync(bool on) {
  S().requests.vsync = on;
  if (SDL_Window* w = GameWindow())
    if (SDL_Renderer* r = SDL_GetRenderer(w)) SDL_RenderSetVSync(r, on ? 1 : 0);
}

bool Window::SetBlackTransparent(bool on) {
  State& s = S();
  // The flag limits the message to one per State, however often a game asks.
  if (on && !s.reportedTransparency && GameWindow()) {
    s.reportedTransparency = true;
    Log::Info("Window: a see-through black is not available here; the window stays opaque");
  }
  return false;
}

const WindowRequests& Window::requests() { return S().requests; }

void Window::SetTestDisplays(std::vector<DisplayDesc> displays) { S().testDisplays = std::move(displays); }

}  // namespace zeve
