#pragma once
// A tiny script for feeding input in tests, so a case reads as one line:
//   "+k:w frame:0.1 -k:w"   key w down, 0.1 s pass and an update runs, key w up
// Words: +k:NAME / -k:NAME (key down/up, names as in "<Keyboard>/NAME"), +m:left / -m:right
// (mouse buttons), m>X,Y (mouse moves), +tN@X,Y / tN>X,Y / -tN (finger N down, moves, up),
// focuslost, wait:S (clock only), frame:S (clock, then an update), update.
// Nothing reaches the actions until an update; Run ends with one.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Engine/Input/InputControl.h"
#include "Engine/Input/InputTestFeeder.h"

namespace zeve::test {

inline Vector2 ParsePoint(const std::string& text) {
  float x = 0, y = 0;
  char comma = 0;
  std::istringstream in(text);
  in >> x >> comma >> y;
  return {x, y};
}

inline Key ParseKey(const std::string& name) {
  InputControl c;
  if (!InputControl::Parse("<Keyboard>/" + name, c) || c.code >= static_cast<std::uint16_t>(Key::Count)) {
    ADD_FAILURE() << "no key named " << name;
    return Key::None;
  }
  return static_cast<Key>(c.code);
}

inline MouseButton ParseButton(const std::string& name) {
  if (name == "right") return MouseButton::Right;
  if (name == "middle") return MouseButton::Middle;
  return MouseButton::Left;
}

inline void RunInput(InputTestFeeder& feeder, const std::string& script) {
  std::istringstream words(script);
  std::string w;
  while (words >> w) {
    if (w.rfind("+k:", 0) == 0) feeder.KeyDown(ParseKey(w.substr(3)));
    else if (w.rfind("-k:", 0) == 0) feeder.KeyUp(ParseKey(w.substr(3)));
    else if (w.rfind("+m:", 0) == 0) feeder.MouseDown(ParseButton(w.substr(3)));
    else if (w.rfind("-m:", 0) == 0) feeder.MouseUp(ParseButton(w.substr(3)));
    else if (w.rfind("m>", 0) == 0) feeder.MouseMove(ParsePoint(w.substr(2)));
    else if (w.rfind("+t", 0) == 0) {
      size_t at = w.find('@');
      feeder.TouchDown(std::stoll(w.substr(2, at - 2)), ParsePoint(w.substr(at + 1)));
    } else if (w.rfind("-t", 0) == 0) feeder.TouchUp(std::stoll(w.substr(2)));
    else if (w[0] == 't' && w.find('>') != std::string::npos) {
      size_t gt = w.find('>');
      feeder.TouchMove(std::stoll(w.substr(1, gt - 1)), ParsePoint(w.substr(gt + 1)));
    } else if (w == "focuslost") feeder.FocusLost();
    else if (w.rfind("wait:", 0) == 0) feeder.Advance(std::stod(w.substr(5)));
    else if (w.rfind("frame:", 0) == 0) feeder.Frame(std::stod(w.substr(6)));
    else if (w == "update") feeder.Update();
    else ADD_FAILURE() << "unknown input word " << w;
  }
  feeder.Update();
}

}  // namespace zeve::test
