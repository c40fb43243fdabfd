/*
 * Turns a binding path into a device and code pair, and a keyboard code back into its text. Parse
 * takes the device name from between the angle brackets and looks the rest up in that device's
 * name table, where a name's index is its code. Touch paths go through ParseTouch instead, because
 * they may name a slot before the part. The output is written only on success, so a failed parse
 * leaves the caller's control as it was.
 */
#include "Engine/Input/InputControl.h"

#include <iterator>
#include <cctype>
#include <charconv>

namespace zeve {
namespace {

// Entries must stay in the order of Key, followed by the either-side keys in the order of
// kAnyShift, kAnyCtrl and kAnyAlt. The asserts below compare only counts, so two swapped names
// would compile and bind the wrong key.
constexpr std::string_view kKeyNames[] = {
    "",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "enter", "escape", "tab", "backspace", "delete", "insert", "home", "end", "pageUp", "pageDown",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "minus", "equals", "comma", "period", "slash", "semicolon", "quote", "backquote", "leftBracket",
    "rightBracket", "backslash",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "shift", "ctrl", "alt",
};

constexpr std::string_view kMouseNames[] = {
    "leftButton", "rightButton", "middleButton", "position", "delta", "scroll",
};

constexpr std::string_view kTouchPartNames[] = {"press", "position", "delta"};

static_assert(std::size(kKeyNames) == InputControl::kKeyboardCodes, "one name per keyboard code");
static_assert(std::size(kMouseNames) == InputControl::kMouseCodes, "one name per mouse code");
static_assert(std::size(kTouchPartNames) == InputControl::kTouchParts, "one name per touch part");

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter because tolower is undefined for negative values other than EOF, and a plain
  // char may be signed.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// Empty names are skipped so that "<Keyboard>/" with nothing after it does not match entry 0,
// Key::None.
template <size_t N>
int IndexOf(const std::string_view (&names)[N], std::string_view text) {
  for (size_t i = 0; i < N; ++i)
    if (!names[i].empty() && SameText(names[i], text)) return static_cast<int>(i);
  return -1;
}

// Without a slash the whole text is a part of the primary touch, so "press" gives code 0.
// "touch2/delta" gives slot 2 and code (2 + 1) * 3 + 2 = 11.
bool ParseTouch(std::string_view rest, InputControl& out) {
  int slot = -1;
  std::string_view part = rest;
  if (size_t slash = rest.find('/'); slash != std::string_view::npos) {
    std::string_view head = rest.substr(0, slash);
    part = rest.substr(slash + 1);
    if (SameText(head, "primaryTouch")) {
      slot = -1;
    } else if (head.size() > 5 && SameText(head.substr(0, 5), "touch")) {
      std::string_view digits = head.substr(5);
      auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), slot);
      // The number must use up all the text after "touch" and lie in 0 to 9, so "touch1x",
      // "touch-1" and "touch10" fail.
      if (ec != std::errc() || p != digits.data() + digits.size() || slot < 0 || slot >= InputControl::kTouchSlots)
        return false;
    } else {
      return false;
    }
  }
  int p = IndexOf(kTouchPartNames, part);
  if (p < 0) return false;
  out = InputControl::ForTouch(slot, static_cast<InputControl::TouchPart>(p));
  return true;
}

}  // namespace

bool InputControl::IsVector() const {
  switch (device) {
    case InputDeviceKind::Keyboard: return false;
    case InputDeviceKind::Mouse: return code == MousePosition || code == MouseDelta || code == Scroll;
    case InputDeviceKind::Touchscreen: return TouchPartOf() != TouchPress;
  }
  return false;
}

bool InputControl::Parse(std::string_view path, InputControl& out) {
  if (path.size() < 3 || path.front() != '<') return false;
  // For "<Mouse>/scroll" close is 6, which gives "Mouse" from index 1 and "scroll" from index 8.
  size_t close = path.find(">/");
  if (close == std::string_view::npos) return false;
  std::string_view device = path.substr(1, close - 1);
  std::string_view rest = path.substr(close + 2);
  if (SameText(device, "Keyboard")) {
    int i = IndexOf(kKeyNames, rest);
    if (i < 0) return false;
    out = {InputDeviceKind::Keyboard, static_cast<std::uint16_t>(i)};
    return true;
  }
  if (SameText(device, "Mouse")) {
    int i = IndexOf(kMouseNames, rest);
    if (i < 0) return false;
    out = {InputDeviceKind::Mouse, static_cast<std::uint16_t>(i)};
    return true;
  }
  if (SameText(device, "Touchscreen")) return ParseTouch(rest, out);
  return false;
}

std::string_view InputControl::KeyName(std::uint16_t code) {
  return code < std::size(kKeyNames) ? kKeyNames[code] : std::string_view{};
}

}  // namespace zeve
