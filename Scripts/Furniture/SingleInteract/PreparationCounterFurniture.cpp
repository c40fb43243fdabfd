#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Furniture/BaseClass/SameKindInteractCell.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(PreparationCounterFurniture);

void PreparationCounterFurniture::ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) {
  StoreAsset<Tessarets::FurnitureData::PreparationCounterSO>(furnitureBaseSo, false);
  if (const auto* kind = dynamic_cast<const Tessarets::FurnitureData::PreparationCounterSO*>(furnitureBaseSo))
    processedStationData = kind->processedStationData.get();
}

bool PreparationCounterFurniture::CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) {
  return BaseClass::FreeOrWorkedFromSameKind<PreparationCounterFurniture>(cell, debug, isCheckBuilding, "Can PlaceBuilding building is PreparationCounterFurniture", "Cannot PlaceBuilding building isn't PreparationCounterFurniture");
}

bool PreparationCounterFurniture::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell,
                                                                 const Grid::GridCellData& /*current*/,
                                                                 std::string& debug, bool isCheckBuilding) {
  if (!CheckIsCanPlaceBuilding(cell, debug, isCheckBuilding)) return false;
  if (!CanPlaceInKitchen() && cell.zoneID.shopZone == Zone::ShopZone::Kitchen) {
    debug = "Can't Place In Kitchen";
    return false;
  }
  return true;
}

int PreparationCounterFurniture::GetSellPrice() const {
  return processedStationData ? processedStationData->GetCurrentPrice() : SingleInteractFurniture::GetSellPrice();
}

}  // namespace Furniture::SingleInteract
