#pragma once
// An input-action asset: action maps and control schemes, built from JSON text. Every asset
// made from the same text, or cloned from another, is independent: enabling, disabling and
// callbacks of one never touch another.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/InputActionMap.h"
#include "Engine/Input/InputAssetDesc.h"

namespace zeve {

class InputActionAsset {
 public:
  explicit InputActionAsset(const InputAssetDesc& desc);
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  // Null (and an error logged) when the text cannot be read.
  static std::unique_ptr<InputActionAsset> FromJson(std::string_view text);
  // A new, disabled asset with the same maps, actions, bindings and schemes.
  std::unique_ptr<InputActionAsset> Clone() const;

  const std::string& name() const { return desc_.name; }
  const std::vector<std::unique_ptr<InputActionMap>>& actionMaps() const { return maps_; }
  const std::vector<InputControlScheme>& controlSchemes() const { return desc_.controlSchemes; }

  // By name or id; null when missing (logged as an error with reportMissing).
  InputActionMap* FindActionMap(std::string_view nameOrId, bool reportMissing = false) const;
  // "Action", "Map/Action" or an action id; the first match over the maps in order.
  InputAction* FindAction(std::string_view nameOrPath, bool reportMissing = false) const;
  bool Contains(const InputAction* action) const;
  // Index of the control scheme with this name, or -1.
  int FindControlSchemeIndex(std::string_view name) const;

  void Enable();
  void Disable();
  bool enabled() const;

 private:
  InputAssetDesc desc_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
};

}  // namespace zeve
