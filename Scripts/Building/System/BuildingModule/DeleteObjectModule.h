#pragma once
// Sells a diner piece back (a table with its chairs), then a carpet under it on a second release.
// Only in a really closed café.
#include "Scripts/Building/System/BuildingModule/PickModuleBase.h"

namespace System::BuildingModule {

class DeleteObjectModule : public PickModuleBase {
 protected:
  Zone::ShopZone Serves() const override { return Zone::ShopZone::Diner; }
  Frame FrameKind() const override { return Frame::DeleteSelect; }
  void Colour(FurnitureBase& piece) override { piece.SetColorRed(); }
  bool BeforeAct() override { return IsRealClose(); }
  void Act(FurnitureBase& piece, Grid::GridCellData& cell) override;
};

}  // namespace System::BuildingModule
