/*
 * Resolves binding descriptions to device controls and reads them. Resolve walks a map's whole
 * binding list for one action and yields one entry for each single control or composite, with the
 * composite's parts gathered into lists. Uses then tells whether a changed control concerns the
 * entry, and Read reduces its controls to a single value.
 */
#include "Engine/Input/InputActionBinding.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace zeve {
namespace {

bool Contains(const std::vector<InputControl>& list, InputControl c) {
  return std::find(list.begin(), list.end(), c) != list.end();
}

float MaxActuation(const InputDevices& d, const std::vector<InputControl>& list) {
  // A part with no controls reads 0.
  float best = 0;
  for (InputControl c : list) best = std::max(best, d.Read(c).actuation);
  return best;
}

// Order of the earliest press among the pressed controls of a part, or 0 when none is pressed.
std::uint64_t EarliestPress(const InputDevices& d, const std::vector<InputControl>& list) {
  std::uint64_t best = 0;
  for (InputControl c : list) {
    std::uint64_t order = d.PressOrder(c);
    // Order 0 means "not pressed" and must stay out of the minimum: orders 0, 7 and 3 give 3.
    if (order != 0 && (best == 0 || order < best)) best = order;
  }
  return best;
}

bool Drives(const InputBindingDesc& b, const InputActionDesc& action) {
  // Without the test for an empty id, a binding that names no action would drive each action that
  // has no id.
  return b.action == action.name || (!action.id.empty() && b.action == action.id);
}

// The result points into the given binding and is null when its kind has no such part, for example
// "up" on a OneModifier.
std::vector<InputControl>* PartList(InputActionBinding& c, const std::string& part) {
  if (c.kind == InputActionBinding::Kind::Vector2D) {
    if (part == "up") return &c.up;
    if (part == "down") return &c.down;
    if (part == "left") return &c.left;
    if (part == "right") return &c.right;
  } else if (c.kind == InputActionBinding::Kind::OneModifier) {
    if (part == "modifier") return &c.modifier;
    if (part == "binding") return &c.binding;
  }
  return nullptr;
}

}  // namespace

bool InputActionBinding::Uses(InputControl c) const {
  switch (kind) {
    case Kind::Control: return control == c;
    case Kind::Vector2D: return Contains(up, c) || Contains(down, c) || Contains(left, c) || Contains(right, c);
    case Kind::OneModifier: return Contains(modifier, c) || Contains(binding, c);
  }
  return false;
}

InputControlValue InputActionBinding::Read(const InputDevices& d, float pressPoint) const {
  switch (kind) {
    case Kind::Control: return d.Read(control);
    case Kind::Vector2D: {
      // Each direction counts as fully on or off, and opposite directions cancel out.
      auto on = [&](const std::vector<InputControl>& part) { return MaxActuation(d, part) >= pressPoint ? 1.0f : 0.0f; };
      Vector2 v{on(right) - on(left), on(up) - on(down)};
      float len = v.Length();
      // Scales diagonals to length 1: up and right give (1, 1), length about 1.41, and become
      // about (0.71, 0.71). Left and right together have length 0, which must not be divided by.
      if (len > 0) v = v * (1.0f / len);
      return {v.Length(), v};
    }
    case Kind::OneModifier: {
      if (MaxActuation(d, modifier) < pressPoint) return {};
      InputControlValue best;
      for (InputControl c : binding) {
        InputControlValue r = d.Read(c);
        if (r.actuation > best.actuation) best = r;
      }
      std::uint64_t modifierOrder = EarliestPress(d, modifier);
      std::uint64_t bindingOrder = EarliestPress(d, binding);
      // Modifier order 5 with button order 3 reads as nothing; 3 with 5 reads the button. Since
      // the earliest modifier press counts, pressing a second modifier later does not end the
      // reading. Order 0 for the button means no press to compare, so its value passes through.
      if (bindingOrder != 0 && modifierOrder > bindingOrder) return {};
      return best;
    }
  }
  return {};
}

std::vector<InputActionBinding> InputActionBinding::Resolve(const std::vector<InputBindingDesc>& bindings,
                                                            const InputActionDesc& action, const std::string& where) {
  std::vector<InputActionBinding> out;
  // An index, not a pointer, because push_back can move the elements of out.
  int composite = -1;         // index of the composite whose parts are being read
  bool skippingParts = false;              // parts of a composite we could not build
  for (const InputBindingDesc& b : bindings) {
    // Comes before the filter on the action, so that another action's binding also ends the
    // current composite.
    if (!b.isPartOfComposite) {
      composite = -1;
      skippingParts = false;
    }
    if (!Drives(b, action)) continue;
    if (!b.processors.empty() || !b.interactions.empty())
      Log::Warning(where + ": binding \"" + b.path + "\" of \"" + action.name +
                   "\" has processors or interactions; they are ignored, put interactions on the action");
    if (b.isComposite) {
      // Text in brackets after the kind is dropped: "2DVector(mode=1)" is read as "2DVector".
      std::string kind = b.path.substr(0, b.path.find('('));
      InputActionBinding c;
      if (kind == "2DVector") c.kind = Kind::Vector2D;
      else if (kind == "OneModifier") c.kind = Kind::OneModifier;
      else {
        Log::Error(where + ": action \"" + action.name + "\" has the unknown composite \"" + b.path +
                   "\"; use 2DVector or OneModifier");
        // One error for the composite is enough; without this flag each of its parts would log
        // another.
        skippingParts = true;
        continue;
      }
      out.push_back(std::move(c));
      composite = static_cast<int>(out.size()) - 1;
      continue;
    }
    if (b.isPartOfComposite) {
      if (skippingParts) continue;
      if (composite < 0) {
        Log::Error(where + ": binding \"" + b.path + "\" of \"" + action.name +
                   "\" is a composite part with no composite before it");
        continue;
      }
      std::vector<InputControl>* part = PartList(out[composite], b.name);
      InputControl control;
      if (!part) {
        Log::Error(where + ": composite of \"" + action.name + "\" has no part named \"" + b.name + "\"");
      } else if (!InputControl::Parse(b.path, control)) {
        Log::Error(where + ": action \"" + action.name + "\" is bound to the unknown control \"" + b.path + "\"");
      } else {
        // A part name may occur several times. Two "up" parts put two controls in the list, and
        // either one drives it.
        part->push_back(control);
      }
      continue;
    }
    InputActionBinding single;
    if (!InputControl::Parse(b.path, single.control)) {
      Log::Error(where + ": action \"" + action.name + "\" is bound to the unknown control \"" + b.path + "\"");
      continue;
    }
    out.push_back(single);
  }
  return out;
}

}  // namespace zeve
