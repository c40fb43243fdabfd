#pragma once
// Mirrors a kitchen piece. Food passes are refused (red frame, deny); floor decorations are not
// picked. The highlight is renewed every frame.
#include "Scripts/Building/System/BuildingModule/PickModuleBase.h"

namespace System::BuildingModule {

class KitchenFlipModule : public PickModuleBase {
 public:
  void OnDisable() override;

 protected:
  Zone::ShopZone Serves() const override { return Zone::ShopZone::Kitchen; }
  bool ForgetsOverOtherZone() const override { return true; }
  bool KeepsSameCell() const override { return false; }
  FurnitureBase* Pick(Grid::GridCellData& cell) const override;
  void Colour(FurnitureBase& piece) override;
  void Act(FurnitureBase& piece, Grid::GridCellData& cell) override;
};

}  // namespace System::BuildingModule
