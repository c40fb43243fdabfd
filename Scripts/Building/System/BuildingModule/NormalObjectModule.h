#pragma once
// Places one diner piece (or a water animal from the farm app) bought in an app: the preview
// follows the pointer, turns green where it may stand and red where not, and the left release
// buys and places it. Every release closes the tool: one purchase per choice in the catalogue.
#include "Scripts/Building/System/BuildingModule/PlacingToolBase.h"

namespace System::BuildingModule {

class NormalObjectModule : public PlacingToolBase {
 public:
  void Update() override;
  void LeftClickMouseOnPerformed(const zeve::InputActionContext& context) override;

 protected:
  void Place(BuildingSystem& building, Tessarets::FurnitureData::FurnitureBaseSO& asset) override;
};

}  // namespace System::BuildingModule
