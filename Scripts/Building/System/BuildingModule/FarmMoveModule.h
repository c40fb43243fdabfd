#pragma once
// Moves plant plots and animal stables on the farm's floor. An item an employee is working at
// shows red and cannot be picked up; a carried item is kept from employees until it is put down.
#include "Scripts/Building/System/BuildingModule/MoveToolBase.h"

namespace System::BuildingModule {

class FarmMoveModule : public MoveToolBase {
 public:
  FarmMoveModule() : MoveToolBase({.keepsColour = false, .pressNeedsHighlight = true}) {}

 protected:
  bool IsToolCell(const Grid::GridCellData& cell) const override;
  Furniture::BaseClass::FurnitureBase* PieceAt(const Grid::GridCellData& cell) const override;
  void Highlight(Furniture::BaseClass::FurnitureBase& piece) override;
  void PickUp(Furniture::BaseClass::FurnitureBase& piece, Grid::GridCellData& cell) override;
  void EvaluateDrop() override;
  void Drop(Grid::GridCellData& cell) override;
  void PutBack() override;
};

}  // namespace System::BuildingModule
