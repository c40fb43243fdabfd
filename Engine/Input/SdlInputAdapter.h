#pragma once
// Turns SDL keyboard, mouse, touch and focus events into the engine's input events.
//
// The frame loop passes every polled SDL_Event to HandleEvent and then calls
// InputSystem::Update() once. Mouse events that SDL makes up from a touch, and touch events it
// makes up from the mouse, are dropped, so one finger or one click never counts twice. Keys are
// read by their physical place (scancode); key repeats are dropped.
#include <vector>

#include <SDL2/SDL_events.h>

#include "Engine/Input/InputEvent.h"

namespace zeve {

class SdlInputAdapter {
 public:
  // Queues the event's input events on the input system; false when it was not input.
  static bool HandleEvent(const SDL_Event& e);
  // The translation alone. Touch coordinates arrive as 0..1 of the window and are scaled to
  // the window's size in pixels; time stamps the results.
  static bool Translate(const SDL_Event& e, int windowWidth, int windowHeight, double time, std::vector<InputEvent>& out);
  static Key KeyFromScancode(SDL_Scancode code);
};

}  // namespace zeve
