#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Furniture/SingleInteract/PassBelowCell.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(FoodDeliverFurniture);

bool FoodDeliverFurniture::SetupGrid(bool isSetFurnitureBaseSoData) {
  bool bound = SingleInteractFurniture::SetupGrid(isSetFurnitureBaseSoData);
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->AddFoodDeliverToKitchen(this);
  return bound;
}

void FoodDeliverFurniture::RemoveFurniture(bool isRefund) {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance)
    registry->RemoveFoodDeliverToKitchen(this);
  SingleInteractFurniture::RemoveFurniture(isRefund);
}

int FoodDeliverFurniture::GetSellPrice() const {
  const Tessarets::FurnitureData::FurnitureBaseSO* kind = GetFurnitureBaseSo();
  const Grid::GridCellData* cell = GetCurrentGridCellData();
  if (kind && cell && cell->zoneID.shopZone == Zone::ShopZone::Kitchen) return kind->GetCurrentPrice();
  return SingleInteractFurniture::GetSellPrice();
}

void FoodDeliverFurniture::AddInteractGrid() {
  ClearInteractGrid();
  if (currentGridPosition) AddInteractCell({currentGridPosition->x, currentGridPosition->y - 1}, true);
}

bool FoodDeliverFurniture::CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool /*isCheckBuilding*/) {
  return BelowCellIsFree(cell, debug);
}

}  // namespace Furniture::SingleInteract
