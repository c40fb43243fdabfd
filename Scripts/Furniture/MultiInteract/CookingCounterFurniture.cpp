#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"

namespace Furniture::MultiInteract {
ZEVE_REGISTER_COMPONENT(CookingCounterFurniture);

void CookingCounterFurniture::ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) {
  StoreAsset<Tessarets::FurnitureData::CookingCounterSO>(furnitureBaseSo, true);
  if (const auto* kind = dynamic_cast<const Tessarets::FurnitureData::CookingCounterSO*>(furnitureBaseSo))
    cookingStationData = kind->cookingStationDataSo.get();
}

int CookingCounterFurniture::GetSellPrice() const {
  return cookingStationData ? cookingStationData->GetCurrentPrice() : SingleInteractFurniture::GetSellPrice();
}
}
