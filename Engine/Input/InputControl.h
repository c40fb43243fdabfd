#pragma once
// One readable control of a device, named in bindings by a path such as "<Keyboard>/e",
// "<Mouse>/leftButton", "<Touchscreen>/Press" or "<Touchscreen>/touch0/press".
// Paths are matched without regard to case.
#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Input/InputEvent.h"

namespace zeve {

enum class InputDeviceKind : std::uint8_t { Keyboard, Mouse, Touchscreen };

struct InputControl {
  // Keyboard codes are Key values, followed by these "either side" keys.
  static constexpr std::uint16_t kAnyShift = static_cast<std::uint16_t>(Key::Count);
  static constexpr std::uint16_t kAnyCtrl = kAnyShift + 1;
  static constexpr std::uint16_t kAnyAlt = kAnyShift + 2;
  static constexpr std::uint16_t kKeyboardCodes = kAnyShift + 3;

  enum MouseCode : std::uint16_t { LeftButton, RightButton, MiddleButton, MousePosition, MouseDelta, Scroll, kMouseCodes };

  // Touch codes: the primary touch's press, position and delta, then the same three for each
  // touch slot (touch0 ... touch9).
  enum TouchPart : std::uint16_t { TouchPress, TouchPosition, TouchDelta, kTouchParts };
  static constexpr int kTouchSlots = 10;
  static constexpr std::uint16_t kTouchCodes = kTouchParts * (1 + kTouchSlots);

  InputDeviceKind device = InputDeviceKind::Keyboard;
  std::uint16_t code = 0;

  bool operator==(const InputControl&) const = default;

  static InputControl ForKey(Key key) { return {InputDeviceKind::Keyboard, static_cast<std::uint16_t>(key)}; }
  static InputControl ForMouse(MouseCode c) { return {InputDeviceKind::Mouse, c}; }
  // slot -1 is the primary touch.
  static InputControl ForTouch(int slot, TouchPart part) {
    return {InputDeviceKind::Touchscreen, static_cast<std::uint16_t>((slot + 1) * kTouchParts + part)};
  }

  // Touch slot of a touch code (-1 primary) and its part.
  int TouchSlot() const { return code / kTouchParts - 1; }
  TouchPart TouchPartOf() const { return static_cast<TouchPart>(code % kTouchParts); }

  // Whether the control reads as a 2D value (positions and deltas) rather than a button.
  bool IsVector() const;

  // False when the path names no control we know.
  static bool Parse(std::string_view path, InputControl& out);
  // Text of a key as written after "<Keyboard>/" ("e", "upArrow", "shift").
  static std::string_view KeyName(std::uint16_t code);
};

}  // namespace zeve
