#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Furniture/SingleInteract/PassBelowCell.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(DishDeliverFurniture);

void DishDeliverFurniture::AddInteractGrid() {
  ClearInteractGrid();
  if (currentGridPosition) AddInteractCell({currentGridPosition->x, currentGridPosition->y - 1}, true);
}

bool DishDeliverFurniture::CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool /*isCheckBuilding*/) {
  return BelowCellIsFree(cell, debug);
}

}  // namespace Furniture::SingleInteract
