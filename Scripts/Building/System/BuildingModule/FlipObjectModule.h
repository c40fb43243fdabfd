#pragma once
// Mirrors a diner piece or carpet. Chairs face their table and are refused (red frame, deny).
#include "Scripts/Building/System/BuildingModule/PickModuleBase.h"

namespace System::BuildingModule {

class FlipObjectModule : public PickModuleBase {
 public:
  void OnDisable() override;

 protected:
  Zone::ShopZone Serves() const override { return Zone::ShopZone::Diner; }
  bool ForgetsOverOtherZone() const override { return true; }
  void Colour(FurnitureBase& piece) override;
  void Act(FurnitureBase& piece, Grid::GridCellData& cell) override;
};

}  // namespace System::BuildingModule
