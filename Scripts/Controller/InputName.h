#pragma once
// Names of the input actions that consumers look up by text.
#include <string_view>

namespace Controller {

enum class InputName { LeftClick = 0, Drag = 1, Reset = 2 };

constexpr std::string_view ToString(InputName name) {
  switch (name) {
    case InputName::LeftClick: return "LeftClick";
    case InputName::Drag: return "Drag";
    case InputName::Reset: return "Reset";
  }
  return "";
}

}  // namespace Controller
