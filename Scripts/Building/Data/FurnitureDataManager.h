#pragma once
// FurnitureDataManager: the registry of every piece standing in the café. One list of all pieces
// and one per working kind (in placement order), the joined tables with their hosts, the station
// counters per station and the farm counts per plant or animal; the questions customers,
// employees, apps and stations ask; building a whole layout from a stored record; shifting
// pieces when a zone widens; the bulk removals of building mode.
//
// It holds handles only: pieces are scene objects their removers destroy, and a removed piece
// unregisters itself (RemoveData) from its own removal. Main thread only.
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Building/Zone/ZoneID.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/Save/FurniturePresetSo.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class BaseStationInCookingZone;
namespace zeve {
class GameObject;
class Transform;
}
namespace Furniture::BaseClass {
class FurnitureBase;
}
namespace Furniture::MultiInteract {
class CookingCounterFurniture;
class FridgeFurniture;
}
namespace Furniture::NotInteract {
class ChairFurniture;
class DoorFurniture;
class WindowFurniture;
}
namespace Furniture::SingleInteract {
class AnimalStableFurniture;
class DishDeliverFurniture;
class FoodDeliverFurniture;
class PlantPlotFurniture;
class PreparationCounterFurniture;
class TableFurniture;
}

namespace Data {

class FurnitureDataManager : public Singleton<FurnitureDataManager> {
 public:
  using FurnitureBase = Furniture::BaseClass::FurnitureBase;
  using TableFurniture = Furniture::SingleInteract::TableFurniture;
  using DoorFurniture = Furniture::NotInteract::DoorFurniture;
  using FurnitureBaseSO = Tessarets::FurnitureData::FurnitureBaseSO;
  template <class T>
  using RefList = std::vector<zeve::Ref<T>>;

  // Designer references.
  zeve::DataAssetRef<Tessarets::Layout::FurniturePresetSo> furniturePresetSo;  // the layout CrateFurnitureFormPreset builds
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureManageSo> furnitureManageSo;
  std::string parentSpawnPath;  // object that holds the per-zone parents; the scene root when empty
  ZEVE_FIELDS(furniturePresetSo, furnitureManageSo, parentSpawnPath)

  // Registry state, each list in insertion order.
  RefList<FurnitureBase> allFurniture;
  RefList<TableFurniture> allTableList;
  RefList<TableFurniture> tableList;  // lone tables and hosts, never a joined child
  RefList<DoorFurniture> doorList;
  RefList<Furniture::SingleInteract::FoodDeliverFurniture> foodDeliverList;
  RefList<Furniture::SingleInteract::DishDeliverFurniture> dishDeliverList;
  RefList<Furniture::SingleInteract::PreparationCounterFurniture> preparationCounterList;
  RefList<Furniture::MultiInteract::CookingCounterFurniture> cookingCounterList;
  RefList<Furniture::MultiInteract::FridgeFurniture> fridgeList;
  RefList<Furniture::NotInteract::WindowFurniture> windowList;
  RefList<Furniture::NotInteract::ChairFurniture> chairList;
  RefList<Furniture::SingleInteract::PlantPlotFurniture> plantPlotList;
  RefList<Furniture::SingleInteract::AnimalStableFurniture> animalStableList;
  std::map<int, RefList<TableFurniture>> tableHostDictionary;  // per column, the last host pass's run
  std::vector<int> tableHostColumnOrder;                       // columns in the order they entered the map
  RefList<TableFurniture> freeTableList;                       // scratch of the last group-table query
  // Per cooking or processing station, its placed counters in placement order. One entry per
  // station of the catalogue, filled when the registry wakes.
  std::map<const BaseStationInCookingZone*, RefList<FurnitureBase>> stationInKitchenDic;
  std::map<const FurnitureBaseSO*, int> farmLifeDictionary;  // placed plots or stables per asset
  std::map<Zone::ZoneID, zeve::Ref<zeve::GameObject>, Zone::ZoneIdOrder> zoneSpawn;

  void Awake() override;

  // --- registration ---
  // Adds the piece to the full list and to its kind's list; a piece already registered is
  // refused (logged), so no list ever holds it twice.
  void AddData(FurnitureBase* furnitureBase);
  void RemoveData(FurnitureBase* furnitureBase);
  void RemoveAll();

  // --- set-up passes ---
  void SetupTableHost();
  void SetupFromSave();
  void SetupGridWithOutChange();
  void Setup();
  // Replaces the whole layout by furniturePresetSo (the caller has rebuilt the grid).
  void CrateFurnitureFormPreset();
  void MoveAllFurnitureAndSetup(int amount);
  void MoveAllFurnitureAndSetupWithoutFarm(int amount, int minX);

  // --- queries ---
  // The door with the fewest path nodes to the character; the first on ties. Null (logged)
  // when no door stands.
  DoorFurniture* NearestDoor(const zeve::Transform& characterTransform) const;
  DoorFurniture* GetRandomDoor() const;
  bool IsHaveFreeTable() const;
  void GetMaxAvailableSeatAmount(int& amount) const;
  // The free table with the fewest seats that seats the group; null when none does.
  TableFurniture* GetTableSortByCustomerAmount(int customerAmount);
  // Largest seat count in tableList (free or not); 1 when there is none.
  int GetLargestTableSeatAmount() const;
  // Lets go of every worker and customer slot of the café's furniture (the café closes).
  void RestInteractFurniture();
  void SetActiveWallFurniture(bool isActive);

  // --- food passes ---
  void AddFoodDeliverToKitchen(Furniture::SingleInteract::FoodDeliverFurniture* foodDeliverFurniture);
  void RemoveFoodDeliverToKitchen(Furniture::SingleInteract::FoodDeliverFurniture* foodDeliverFurniture);
  void AddFoodDeliverDinnerToList();
  // Food passes whose cell lies in the kitchen zone.
  int GetFoodDeliverInKitchenCount() const;
  int GetFridgeCount() const;

  // --- stations ---
  // Each returns quietly on a null station; a station with no entry is logged and treated as
  // having no counter.
  void PlaceStationInKitchen(const BaseStationInCookingZone* station, FurnitureBase* furnitureBase);
  void RemoveStationInKitchen(const BaseStationInCookingZone* station, FurnitureBase* furnitureBase);
  bool GetIsThisStationInKitchen(const BaseStationInCookingZone* station) const {
    return GetStationInKitchenIndex(station) > 0;
  }
  // Placed counters of the station: the index of the next copy's price.
  int GetStationInKitchenIndex(const BaseStationInCookingZone* station) const;
  // Fewer counters stand than the station's priceList has prices; with value, a refusal also
  // opens the KitchenStationLimit warning.
  bool GetCanPlaceStationInKitchen(const BaseStationInCookingZone* station, bool value) const;
  const RefList<FurnitureBase>* GetStationInKitchen(const BaseStationInCookingZone* station) const;
  void ChangeColorIndexToCookingStation(const BaseStationInCookingZone* station, int index);
  void ChangeColorIndexToProcessedStation(const BaseStationInCookingZone* station, int index);

  // --- farm counts ---
  void PlaceFarmLifeInFarm(const FurnitureBaseSO* furnitureBaseSo);
  void RemoveFarmLifeInFarm(const FurnitureBaseSO* furnitureBaseSo);
  int GetFarmLifeInFarm(const FurnitureBaseSO* furnitureBaseSo) const;

  // --- bulk removal ---
  void DeleteAllFurniture();
  void DeleteAllKitchenFurniture();
  void DeleteAllFarmFurniture();
  // Waters every thirsty plot no employee is working at (a rainy day).
  void SetRainPlant();

  // Creates one piece of a stored layout entry; null (logged) when its kind is unknown, has no
  // template or the piece lies on no cell. Used by the layout build.
  FurnitureBase* CreatePieceFromEntry(const Tessarets::Layout::FurnitureSaveData& entry);

 private:
  bool IsFreeTable(const TableFurniture& table, const DoorFurniture& door) const;
  void FillStationEntries();
  void RemoveEverything();
  void CreateZoneParents();
  void ShiftPieces(int amount, bool outsideDinerOnly, int minX);
};

}  // namespace Data
