#pragma once
// Copies a farm item: the farm building app goes on placing its kind.
#include "Scripts/Building/System/BuildingModule/PickModuleBase.h"

namespace System::BuildingModule {

class FarmCopyModule : public PickModuleBase {
 protected:
  Zone::ShopZone Serves() const override { return Zone::ShopZone::Farm; }
  void Colour(FurnitureBase& piece) override { piece.SetColorBlue(); }
  void Act(FurnitureBase& piece, Grid::GridCellData& cell) override;
};

}  // namespace System::BuildingModule
