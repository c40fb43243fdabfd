#pragma once
// Moves kitchen pieces within the kitchen. Floor decorations there stay put; a release with
// nothing picked up plays the deny sound.
#include "Scripts/Building/System/BuildingModule/MoveToolBase.h"

namespace System::BuildingModule {

class KitchenMoveModule : public MoveToolBase {
 public:
  KitchenMoveModule() : MoveToolBase({.deniesEmptyRelease = true}) {}

 protected:
  bool IsToolCell(const Grid::GridCellData& cell) const override;
  bool CanHover(const Grid::GridCellData& cell) const override;
  void EvaluateDrop() override;
};

}  // namespace System::BuildingModule
