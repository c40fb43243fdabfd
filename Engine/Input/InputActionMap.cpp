/*
 * Builds the actions of one map, giving each the bindings that drive it, and forwards enabling and
 * disabling to them. Bindings that drive nothing are reported once the actions exist.
 */
#include "Engine/Input/InputActionMap.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/InputActionAsset.h"

namespace zeve {

InputActionMap::InputActionMap(InputActionAsset& asset, const InputActionMapDesc& desc) : asset_(asset), desc_(desc) {
  const std::string where = "Input map \"" + desc.name + "\" of \"" + asset.name() + "\"";
  for (const InputActionDesc& a : desc.actions) {
    // Searches the actions built so far, so the first of two wins.
    if (FindAction(a.name)) {
      Log::Error(where + " has two actions named \"" + a.name + "\"; the second is left out");
      continue;
    }
    // The whole binding list is passed for each action; Resolve picks out those that belong to it.
    actions_.push_back(std::make_unique<InputAction>(*this, a, InputActionBinding::Resolve(desc.bindings, a, where)));
  }
  for (const InputBindingDesc& b : desc.bindings) {
    // Needs the finished action list, hence the second loop. Parts are skipped, so a composite
    // with a wrong action name gives one warning instead of one for each part.
    if (b.isPartOfComposite || FindAction(b.action)) continue;
    Log::Warning(where + ": binding \"" + (b.path.empty() ? b.name : b.path) + "\" names no action (\"" + b.action +
                 "\") and does nothing");
  }
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId, bool reportMissing) const {
  for (const auto& a : actions_)
    if (a->name() == nameOrId || (!a->id().empty() && a->id() == nameOrId)) return a.get();
  if (reportMissing)
    Log::Error("Cannot find action \"" + std::string(nameOrId) + "\" in map \"" + name() + "\" of \"" +
               asset_.name() + "\"");
  return nullptr;
}

void InputActionMap::Enable() {
  for (const auto& a : actions_) a->Enable();
}

void InputActionMap::Disable() {
  for (const auto& a : actions_) a->Disable();
}

bool InputActionMap::enabled() const {
  // One enabled action is enough; a map without actions is never enabled.
  for (const auto& a : actions_)
    if (a->enabled()) return true;
  return false;
}

}  // namespace zeve
