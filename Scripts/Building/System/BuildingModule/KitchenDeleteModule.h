#pragma once
// Sells a kitchen piece back; floor decorations are not picked. During the tutorial only the
// tutorial's own kitchen pieces may go. Only in a really closed café.
#include "Scripts/Building/System/BuildingModule/PickModuleBase.h"

namespace System::BuildingModule {

class KitchenDeleteModule : public PickModuleBase {
 protected:
  Zone::ShopZone Serves() const override { return Zone::ShopZone::Kitchen; }
  Frame FrameKind() const override { return Frame::None; }
  FurnitureBase* Pick(Grid::GridCellData& cell) const override;
  void Colour(FurnitureBase& piece) override { piece.SetColorRed(); }
  bool BeforeAct() override { return IsRealClose(); }
  void Act(FurnitureBase& piece, Grid::GridCellData& cell) override;
};

}  // namespace System::BuildingModule
