#pragma once
// A binding of an action resolved to device controls: a single control, or a composite built
// from parts (a 2D vector from up/down/left/right buttons, a button behind one modifier).
#include <string>
#include <vector>

#include "Engine/Input/InputAssetDesc.h"
#include "Engine/Input/InputControl.h"
#include "Engine/Input/InputDevices.h"

namespace zeve {

struct InputActionBinding {
  enum class Kind { Control, Vector2D, OneModifier };

  Kind kind = Kind::Control;
  InputControl control;                                  // Kind::Control
  std::vector<InputControl> up, down, left, right;       // Kind::Vector2D
  std::vector<InputControl> modifier, binding;           // Kind::OneModifier

  bool Uses(InputControl c) const;
  // The binding's reading now. A one-modifier binding reads only while the modifier went down
  // no later than the button, so holding E and then pressing Shift is not Shift+E.
  InputControlValue Read(const InputDevices& devices, float pressPoint) const;

  // The bindings of `actionName` (or its id) among a map's bindings, in order. Paths and
  // composites that cannot be resolved are logged (with `where`) and left out.
  static std::vector<InputActionBinding> Resolve(const std::vector<InputBindingDesc>& bindings,
                                                 const InputActionDesc& action, const std::string& where);
};

}  // namespace zeve
