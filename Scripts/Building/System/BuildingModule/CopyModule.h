#pragma once
// Copies a diner piece (or carpet): the diner building app goes on placing its kind in its colour.
#include "Scripts/Building/System/BuildingModule/PickModuleBase.h"

namespace System::BuildingModule {

class CopyModule : public PickModuleBase {
 protected:
  Zone::ShopZone Serves() const override { return Zone::ShopZone::Diner; }
  void Colour(FurnitureBase& piece) override { piece.SetColorBlue(); }
  void Act(FurnitureBase& piece, Grid::GridCellData& cell) override;
};

}  // namespace System::BuildingModule
