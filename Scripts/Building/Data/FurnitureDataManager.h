#pragma once
// The registry of placed furniture. For now: the placed station counters (what the station and
// dish rules ask about) and the calls the café's close and the backdrop make. Operations the day
// cycle calls are virtual so tests can stand a recorder in its place.
#include <vector>

#include "Engine/Core/Object.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class BaseStationInCookingZone;
namespace Furniture::MultiInteract {
class CookingCounterFurniture;
}
namespace Furniture::MultiInteract {
class FridgeFurniture;
}
namespace Furniture::SingleInteract {
class PreparationCounterFurniture;
class FoodDeliverFurniture;
class DishDeliverFurniture;
class TableFurniture;
}
namespace Furniture::NotInteract {
class DoorFurniture;
}
namespace Furniture::BaseClass {
class FurnitureBase;
}

namespace Data {

class FurnitureDataManager : public Singleton<FurnitureDataManager> {
 public:
  // Placed counters, in placement order (building mode adds and removes them).
  std::vector<zeve::Ref<Furniture::MultiInteract::CookingCounterFurniture>> cookingCounterList;
  std::vector<zeve::Ref<Furniture::SingleInteract::PreparationCounterFurniture>> preparationCounterList;
  // Placed food passes and fridges: their count sets the next one's price.
  std::vector<zeve::Ref<Furniture::SingleInteract::FoodDeliverFurniture>> foodDeliverList;
  std::vector<zeve::Ref<Furniture::MultiInteract::FridgeFurniture>> fridgeList;

  std::vector<zeve::Ref<Furniture::BaseClass::FurnitureBase>> allFurniture;
  std::vector<zeve::Ref<Furniture::NotInteract::DoorFurniture>> doorList;
  std::vector<zeve::Ref<Furniture::SingleInteract::TableFurniture>> allTableList;
  std::vector<zeve::Ref<Furniture::SingleInteract::TableFurniture>> tableList;
  std::vector<zeve::Ref<Furniture::SingleInteract::DishDeliverFurniture>> dishDeliverList;

  // Lists a placed piece under its kind.
  void AddData(Furniture::BaseClass::FurnitureBase* furnitureBase);

  // Frees every piece's interaction state when the café closes. No pieces yet: nothing to free.
  virtual void RestInteractFurniture() {}
  // Waters every plot waiting for water that no one works on. There are no plots yet.
  virtual void SetRainPlant() {}

  // Food passes whose cell lies in the kitchen zone.
  virtual int GetFoodDeliverInKitchenCount() const;
  virtual int GetFridgeCount() const;
  // Placed counters of the station (cooking or processing); the index of the next copy's price.
  int GetStationInKitchenIndex(const BaseStationInCookingZone* station) const;
  // At least one counter of the station is placed.
  bool GetIsThisStationInKitchen(const BaseStationInCookingZone* station) const {
    return GetStationInKitchenIndex(station) > 0;
  }
  // Fewer counters stand than the station's priceList has prices; with value, a refusal also
  // opens the KitchenStationLimit warning.
  bool GetCanPlaceStationInKitchen(const BaseStationInCookingZone* station, bool value) const;
  // Gives every placed counter of the station that look.
  void ChangeColorIndexToCookingStation(const BaseStationInCookingZone* station, int index);
  void ChangeColorIndexToProcessedStation(const BaseStationInCookingZone* station, int index);
};

}  // namespace Data
