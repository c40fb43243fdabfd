#pragma once
// The engine's own input events. The SDL adapter and the test feeder produce them; the input
// system consumes them. Screen positions are window pixels, origin at the top-left corner,
// y growing downwards (as the window reports them).
#include <cstdint>

#include "Engine/Core/Math.h"

namespace zeve {

// Physical keys, named after their place on a US keyboard.
enum class Key : std::uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  Minus, Equals, Comma, Period, Slash, Semicolon, Quote, Backquote, LeftBracket, RightBracket, Backslash,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

enum class InputEventType : std::uint8_t {
  KeyDown,
  KeyUp,
  MouseButtonDown,
  MouseButtonUp,
  MouseMove,   // position is the new pointer position, delta the movement
  MouseWheel,  // delta is the scroll amount
  TouchDown,   // finger touches the screen at position
  TouchMove,   // finger moves to position by delta
  TouchUp,     // finger leaves the screen
  FocusLost,   // the window lost the keyboard: everything held is released
  TextInput,   // text typed (UTF-8 in text)
  TextEditing, // the input method's composition so far (text, caret at cursor)
};

struct InputEvent {
  InputEventType type = InputEventType::KeyDown;
  double time = 0;  // seconds on the input system's clock
  Key key = Key::None;
  MouseButton button = MouseButton::Left;
  Vector2 position;
  Vector2 delta;
  std::int64_t finger = 0;  // touch finger id, stable while the finger is down
  char text[32] = {};       // text events: UTF-8, zero-terminated
  int cursor = 0;           // text editing: caret in code points
};

}  // namespace zeve
