#include "Scripts/Building/Data/FurnitureDataManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace Data {
ZEVE_REGISTER_COMPONENT(FurnitureDataManager);

void FurnitureDataManager::AddData(Furniture::BaseClass::FurnitureBase* piece) {
  using namespace Furniture;
  allFurniture.emplace_back(piece);
  if (auto* door = dynamic_cast<NotInteract::DoorFurniture*>(piece)) doorList.emplace_back(door);
  if (auto* table = dynamic_cast<SingleInteract::TableFurniture*>(piece)) {
    allTableList.emplace_back(table);
    tableList.emplace_back(table);
  }
  if (auto* pass = dynamic_cast<SingleInteract::FoodDeliverFurniture*>(piece)) foodDeliverList.emplace_back(pass);
  if (auto* dishes = dynamic_cast<SingleInteract::DishDeliverFurniture*>(piece)) dishDeliverList.emplace_back(dishes);
  if (auto* fridge = dynamic_cast<MultiInteract::FridgeFurniture*>(piece)) fridgeList.emplace_back(fridge);
  if (auto* cooking = dynamic_cast<MultiInteract::CookingCounterFurniture*>(piece)) cookingCounterList.emplace_back(cooking);
  if (auto* preparation = dynamic_cast<SingleInteract::PreparationCounterFurniture*>(piece))
    preparationCounterList.emplace_back(preparation);
}

int FurnitureDataManager::GetFoodDeliverInKitchenCount() const {
  int count = 0;
  for (const auto& ref : foodDeliverList)
    if (auto* pass = ref.get())
      if (const Grid::GridCellData* cell = pass->GetCurrentGridCellData();
          cell && cell->zoneID.shopZone == Zone::ShopZone::Kitchen)
        ++count;
  return count;
}

int FurnitureDataManager::GetFridgeCount() const {
  int count = 0;
  for (const auto& ref : fridgeList)
    if (ref.get()) ++count;
  return count;
}

int FurnitureDataManager::GetStationInKitchenIndex(const BaseStationInCookingZone* station) const {
  if (!station) return 0;
  int count = 0;
  for (const auto& ref : cookingCounterList)
    if (auto* counter = ref.get(); counter && counter->cookingStationData.get() == station) ++count;
  for (const auto& ref : preparationCounterList)
    if (auto* counter = ref.get(); counter && counter->processedStationData.get() == station) ++count;
  return count;
}

bool FurnitureDataManager::GetCanPlaceStationInKitchen(const BaseStationInCookingZone* station, bool value) const {
  if (!station) return false;
  if (GetStationInKitchenIndex(station) < static_cast<int>(station->priceList.size())) return true;
  if (value)
    if (UIPhone* phone = UIPhone::Instance) phone->OpenWarningPopup(WarningText::KitchenStationLimit);
  return false;
}

void FurnitureDataManager::ChangeColorIndexToCookingStation(const BaseStationInCookingZone* station, int index) {
  for (const auto& ref : cookingCounterList)
    if (auto* counter = ref.get(); counter && counter->cookingStationData.get() == station)
      counter->UpgradeFurniture(index);
}

void FurnitureDataManager::ChangeColorIndexToProcessedStation(const BaseStationInCookingZone* station, int index) {
  for (const auto& ref : preparationCounterList)
    if (auto* counter = ref.get(); counter && counter->processedStationData.get() == station)
      counter->UpgradeFurniture(index);
}

}  // namespace Data
