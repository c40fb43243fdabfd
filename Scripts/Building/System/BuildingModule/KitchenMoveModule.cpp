/*
 * Limits the move tool to kitchen cells and judges each drop by the kitchen placement rule.
 */
#include "Scripts/Building/System/BuildingModule/KitchenMoveModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Furniture/NotInteract/FloorDecorationFurniture.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(KitchenMoveModule);

bool KitchenMoveModule::IsToolCell(const Grid::GridCellData& cell) const {
  return cell.zoneID.shopZone == Zone::ShopZone::Kitchen;
}

bool KitchenMoveModule::CanHover(const Grid::GridCellData& cell) const {
  return !dynamic_cast<const Furniture::NotInteract::FloorDecorationFurniture*>(cell.building.get());
}

void KitchenMoveModule::EvaluateDrop() {
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  PlacementRule rule{.tool = PlacementTool::Kitchen, .isCheckBuilding = false};
  // Listing the carried piece as moving lets the rule tell it from other buildings, so a drop that
  // overlaps its old place is not blocked by the piece itself.
  rule.moving = {Carried()};
  rule.Evaluate(*building);
}

}  // namespace System::BuildingModule
