/*
 * Prices a food pass by the number of passes in the kitchen, as counted by the furniture manager.
 * Without a manager the count is 0, and so is the price.
 */
#include "Scripts/Tessarets/FurnitureData/FoodDeliverSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"

namespace Tessarets::FurnitureData {

ZEVE_REGISTER_ASSET(FoodDeliverSO);

int FoodDeliverSO::GetCurrentPrice() const {
  const Data::FurnitureDataManager* placed = Data::FurnitureDataManager::Instance;
  return GetPriceWithPassesInKitchen(placed ? placed->GetFoodDeliverInKitchenCount() : 0);
}

}  // namespace Tessarets::FurnitureData
