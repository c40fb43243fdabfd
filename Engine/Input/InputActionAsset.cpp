/*
 * Builds the live maps of an asset from its description and hands lookups and switching down to
 * them. The description is kept whole, so Clone can build new maps and actions from the same
 * values. The enabled state lives in the actions alone; the asset and its maps work it out on
 * request.
 */
#include "Engine/Input/InputActionAsset.h"

#include "Engine/Core/Log.h"
#include "Engine/Input/InputAssetReader.h"

namespace zeve {

InputActionAsset::InputActionAsset(const InputAssetDesc& desc) : desc_(desc) {
  for (const InputActionMapDesc& m : desc.maps) {
    // Looks only at the maps built so far, so the first of two wins.
    if (FindActionMap(m.name)) {
      Log::Error("Input asset \"" + desc.name + "\" has two maps named \"" + m.name + "\"; the second is left out");
      continue;
    }
    maps_.push_back(std::make_unique<InputActionMap>(*this, m));
  }
}

std::unique_ptr<InputActionAsset> InputActionAsset::FromJson(std::string_view text) {
  InputAssetDesc desc;
  std::string error;
  if (!InputAssetReader::Parse(text, desc, error)) {
    // The name may be known even though parsing failed, because Parse reads it before the maps.
    Log::Error("Cannot read input asset" + (desc.name.empty() ? std::string() : " \"" + desc.name + "\"") + ": " +
               error);
    return nullptr;
  }
  return std::make_unique<InputActionAsset>(desc);
}

std::unique_ptr<InputActionAsset> InputActionAsset::Clone() const { return std::make_unique<InputActionAsset>(desc_); }

InputActionMap* InputActionAsset::FindActionMap(std::string_view nameOrId, bool reportMissing) const {
  for (const auto& m : maps_)
    if (m->name() == nameOrId || (!m->id().empty() && m->id() == nameOrId)) return m.get();
  if (reportMissing) Log::Error("Cannot find action map \"" + std::string(nameOrId) + "\" in \"" + name() + "\"");
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view nameOrPath, bool reportMissing) const {
  InputAction* found = nullptr;
  // Splits at the first slash: "Player/Move/Up" looks for "Move/Up" in the map "Player" and
  // nowhere else.
  if (size_t slash = nameOrPath.find('/'); slash != std::string_view::npos) {
    // The inner lookups do not report, so a miss is logged once, below, with the full path.
    if (InputActionMap* m = FindActionMap(nameOrPath.substr(0, slash))) found = m->FindAction(nameOrPath.substr(slash + 1));
  } else {
    for (const auto& m : maps_)
      if ((found = m->FindAction(nameOrPath))) break;
  }
  if (!found && reportMissing)
    Log::Error("Cannot find action \"" + std::string(nameOrPath) + "\" in \"" + name() + "\"");
  return found;
}

bool InputActionAsset::Contains(const InputAction* action) const {
  // Compares the owner by address, so the same action in a clone does not count.
  return action && &action->actionMap().asset() == this;
}

int InputActionAsset::FindControlSchemeIndex(std::string_view schemeName) const {
  for (size_t i = 0; i < desc_.controlSchemes.size(); ++i)
    if (desc_.controlSchemes[i].name == schemeName) return static_cast<int>(i);
  return -1;
}

void InputActionAsset::Enable() {
  for (const auto& m : maps_) m->Enable();
}

void InputActionAsset::Disable() {
  for (const auto& m : maps_) m->Disable();
}

bool InputActionAsset::enabled() const {
  for (const auto& m : maps_)
    if (m->enabled()) return true;
  return false;
}

}  // namespace zeve
