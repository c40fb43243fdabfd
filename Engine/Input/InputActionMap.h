#pragma once
// A named group of actions inside an asset; enabling the map enables each of its actions.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Input/InputAction.h"
#include "Engine/Input/InputAssetDesc.h"

namespace zeve {

class InputActionAsset;

class InputActionMap {
 public:
  InputActionMap(InputActionAsset& asset, const InputActionMapDesc& desc);
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return desc_.name; }
  const std::string& id() const { return desc_.id; }
  InputActionAsset& asset() const { return asset_; }
  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
  const std::vector<InputBindingDesc>& bindings() const { return desc_.bindings; }

  // By name or id; null when the map has none. With reportMissing a miss is logged as an error.
  InputAction* FindAction(std::string_view nameOrId, bool reportMissing = false) const;

  void Enable();
  void Disable();
  // True while any of its actions is enabled.
  bool enabled() const;

 private:
  InputActionAsset& asset_;
  InputActionMapDesc desc_;
  std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace zeve
