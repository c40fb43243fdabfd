/*
 * Maps each SDL event to at most one engine InputEvent. HandleEvent finds a window size for finger
 * events, has Translate build the event stamped with the input clock's time, and queues the result
 * on InputSystem. Translate touches neither queue nor clock, so it can be run with any size and
 * time. Its result says whether the SDL event was input, not whether anything came out: a key
 * repeat, an unmapped key or a touch-made mouse event returns true and adds nothing.
 */
#include "Engine/Input/SdlInputAdapter.h"

#include <SDL2/SDL_touch.h>
#include <SDL2/SDL_video.h>

#include "Engine/Input/InputSystem.h"

namespace zeve {
namespace {

// Any button but these three gives false and leaves out as it was; Translate then drops the event.
bool ToButton(Uint8 sdlButton, MouseButton& out) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: out = MouseButton::Left; return true;
    case SDL_BUTTON_RIGHT: out = MouseButton::Right; return true;
    case SDL_BUTTON_MIDDLE: out = MouseButton::Middle; return true;
    default: return false;
  }
}

// Looks for the window by its id, then by mouse focus, then by keyboard focus. With no window at
// all the size stays 1 by 1, so finger coordinates scaled by it keep their 0..1 range.
void WindowSizeFor(Uint32 windowId, int& w, int& h) {
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!window) window = SDL_GetMouseFocus();
  if (!window) window = SDL_GetKeyboardFocus();
  w = h = 1;
  if (window) SDL_GetWindowSize(window, &w, &h);
}

}  // namespace

// The three ranges work by offset, so Key must list A to Z, Digit1 to Digit9 and F1 to F12 without
// gaps and in SDL's order: SDL_SCANCODE_C is 2 past SDL_SCANCODE_A and gives Key::A + 2.
Key SdlInputAdapter::KeyFromScancode(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  switch (code) {
    // SDL places 0 after 9, so it cannot join the 1 to 9 range above.
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_INSERT: return Key::Insert;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_PAGEUP: return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN: return Key::PageDown;
    case SDL_SCANCODE_UP: return Key::UpArrow;
    case SDL_SCANCODE_DOWN: return Key::DownArrow;
    case SDL_SCANCODE_LEFT: return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT: return Key::RightArrow;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL: return Key::RightCtrl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    case SDL_SCANCODE_MINUS: return Key::Minus;
    case SDL_SCANCODE_EQUALS: return Key::Equals;
    case SDL_SCANCODE_COMMA: return Key::Comma;
    case SDL_SCANCODE_PERIOD: return Key::Period;
    case SDL_SCANCODE_SLASH: return Key::Slash;
    case SDL_SCANCODE_SEMICOLON: return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE: return Key::Quote;
    case SDL_SCANCODE_GRAVE: return Key::Backquote;
    case SDL_SCANCODE_LEFTBRACKET: return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET: return Key::RightBracket;
    case SDL_SCANCODE_BACKSLASH: return Key::Backslash;
    default: return Key::None;
  }
}

// Appends to out and never clears it. Each case fills just the fields its event type uses; the
// others keep InputEvent's defaults.
bool SdlInputAdapter::Translate(const SDL_Event& e, int windowWidth, int windowHeight, double time,
                                std::vector<InputEvent>& out) {
  InputEvent ev;
  ev.time = time;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return true;  // held keys are state, not new presses
      ev.type = e.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
      ev.key = KeyFromScancode(e.key.keysym.scancode);
      if (ev.key == Key::None) return true;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // the touch itself is read
      if (!ToButton(e.button.button, ev.button)) return true;
      ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseButtonDown : InputEventType::MouseButtonUp;
      ev.position = {static_cast<float>(e.button.x), static_cast<float>(e.button.y)};
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
      ev.type = InputEventType::MouseMove;
      ev.position = {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)};
      ev.delta = {static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel)};
      break;
    case SDL_TEXTINPUT:
      ev.type = InputEventType::TextInput;
      SDL_strlcpy(ev.text, e.text.text, sizeof ev.text);
      break;
    case SDL_TEXTEDITING:
      ev.type = InputEventType::TextEditing;
      SDL_strlcpy(ev.text, e.edit.text, sizeof ev.text);
      ev.cursor = e.edit.start;
      break;
    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
      // With flipped (natural) scrolling SDL reports the opposite sign and sets this flag.
      // Multiplying by -1 brings both settings to one direction, so a preciseY of -1.5 becomes
      // 1.5. The precise fields keep the fractions of a step that the whole-number ones lose.
      float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      ev.type = InputEventType::MouseWheel;
      ev.delta = {e.wheel.preciseX * flip, e.wheel.preciseY * flip};
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return true;  // the mouse itself is read
      ev.type = e.type == SDL_FINGERDOWN   ? InputEventType::TouchDown
                : e.type == SDL_FINGERUP ? InputEventType::TouchUp
                                         : InputEventType::TouchMove;
      // A finger at x 0.25 in a window 800 wide lands at 200, and a dx of 0.01 becomes a delta of
      // 8.
      float w = static_cast<float>(windowWidth), h = static_cast<float>(windowHeight);
      ev.finger = static_cast<std::int64_t>(e.tfinger.fingerId);
      ev.position = {e.tfinger.x * w, e.tfinger.y * h};
      ev.delta = {e.tfinger.dx * w, e.tfinger.dy * h};
      break;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
      ev.type = InputEventType::FocusLost;
      break;
    default:
      return false;
  }
  out.push_back(ev);
  return true;
}

bool SdlInputAdapter::HandleEvent(const SDL_Event& e) {
  int w = 1, h = 1;
  // Mouse positions already arrive in window coordinates, so the size is looked up for finger
  // events alone.
  if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION || e.type == SDL_FINGERUP) WindowSizeFor(e.tfinger.windowID, w, h);
  std::vector<InputEvent> events;
  if (!Translate(e, w, h, InputSystem::Now(), events)) return false;
  for (const InputEvent& ev : events) InputSystem::Queue(ev);
  return true;
}

}  // namespace zeve
