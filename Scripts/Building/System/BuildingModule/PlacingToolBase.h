#pragma once
// What the tools that place one bought piece share: while the tool is enabled a preview of
// furnitureToBuild follows the pointer, and a left release, with the café really closed and a kind
// chosen, is the purchase (Place), after which the tool closes.
#include "Scripts/Building/System/BuildingModule/BuildingModuleBase.h"

namespace System::BuildingModule {

class PlacingToolBase : public BuildingModuleBase {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void LeftClickMouseOnPerformed(const zeve::InputActionContext& context) override;

 protected:
  // The release over the chosen kind: buys and places it or refuses, and closes the tool.
  virtual void Place(BuildingSystem& building, Tessarets::FurnitureData::FurnitureBaseSO& asset) = 0;
};

}  // namespace System::BuildingModule
