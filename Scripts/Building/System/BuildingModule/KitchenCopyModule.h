#pragma once
// Copies a kitchen piece: the kitchen station app goes on placing its kind in its colour. Floor
// decorations are not picked.
#include "Scripts/Building/System/BuildingModule/PickModuleBase.h"

namespace System::BuildingModule {

class KitchenCopyModule : public PickModuleBase {
 protected:
  Zone::ShopZone Serves() const override { return Zone::ShopZone::Kitchen; }
  FurnitureBase* Pick(Grid::GridCellData& cell) const override;
  void Colour(FurnitureBase& piece) override { piece.SetColorBlue(); }
  void Act(FurnitureBase& piece, Grid::GridCellData& cell) override;
};

}  // namespace System::BuildingModule
