/*
 * Adapts the shared move tool to farm items, which employees may be working at. PickUp refuses a
 * worked item and otherwise marks the carried one through SetWorkingAfterMoveSelect. Both ways
 * out, Drop and PutBack, call ResetWorking to undo that mark; a new way out must do the same, or
 * the item would keep it.
 */
#include "Scripts/Building/System/BuildingModule/FarmMoveModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(FarmMoveModule);

using Furniture::BaseClass::FarmInteractFurniture;
using Furniture::BaseClass::FurnitureBase;

bool FarmMoveModule::IsToolCell(const Grid::GridCellData& cell) const {
  return cell.zoneID.shopZone == Zone::ShopZone::Farm;
}

// Filters the shared lookup, so a piece of another type counts as none.
FurnitureBase* FarmMoveModule::PieceAt(const Grid::GridCellData& cell) const {
  return dynamic_cast<FarmInteractFurniture*>(MoveToolBase::PieceAt(cell));
}

void FarmMoveModule::Highlight(FurnitureBase& piece) {
  piece.OpenSelect();
  auto* item = dynamic_cast<FarmInteractFurniture*>(&piece);
  if (item && item->IsWork()) piece.SetColorRed();
  else piece.SetColorOrange();
}

void FarmMoveModule::PickUp(FurnitureBase& piece, Grid::GridCellData& cell) {
  auto* item = dynamic_cast<FarmInteractFurniture*>(&piece);
  if (!item) return;
  // Returns before the shared pick-up, so a worked item is never carried by this tool.
  if (item->IsWork()) {
    PlaySound(SoundUI::Deny);
    return;
  }
  MoveToolBase::PickUp(piece, cell);
  item->SetWorkingAfterMoveSelect();
}

void FarmMoveModule::EvaluateDrop() {
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  PlacementRule rule{.tool = PlacementTool::Farm, .isCheckBuilding = false};
  // Names the carried item to the rule as the piece being moved.
  rule.moving = {Carried()};
  rule.Evaluate(*building);
}

// Settles the item on its new cell before SetTile and ResetWorking run, then ends the carry by
// clearing moveFurniture and removing the ghost. With no farm item in hand nothing happens.
void FarmMoveModule::Drop(Grid::GridCellData& cell) {
  auto* item = dynamic_cast<FarmInteractFurniture*>(Carried());
  if (!item) return;
  Settle(*item, cell, false);
  item->SetTile();
  item->ResetWorking();
  PlayPlaceSound(*item);
  buildingSystem()->moveFurniture = nullptr;
  DestroyGhost();
}

void FarmMoveModule::PutBack() {
  // Only the item this tool reserved is given back to the employees: a hovered item someone is
  // really working at keeps its mark.
  if (auto* item = dynamic_cast<FarmInteractFurniture*>(Carried())) item->ResetWorking();
  MoveToolBase::PutBack();
}

}  // namespace System::BuildingModule
