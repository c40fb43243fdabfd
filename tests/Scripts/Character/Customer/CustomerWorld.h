#pragma once
// A small diner for customer tests: zones, grid and path graph, the registry, the work board,
// money and stock, impressions, the menu and the customer manager. Tables and doors are placed
// on cells; customers are bare characters (behaviour, impression, markers, path follower) put
// straight into the manager's pool, so no template or graph runs.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/AI/MovementPoint.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/SingleInteract/CustomerEatTimer.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Impression/CustomerImpression.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "support/CafePath.h"
#include "support/TestWorld.h"

namespace customertest {

using Furniture::NotInteract::ChairFurniture;
using Furniture::NotInteract::DoorFurniture;
using Furniture::SingleInteract::TableFurniture;
using Grid::GridPosition;

inline nlohmann::json Assets() {
  using nlohmann::json;
  return {{"assets",
           {{{"type", "TileBaseSO"}, {"name", "Floor"}, {"fields", {{"tileID", 1}, {"tileType", "Floor"}}}},
            {{"type", "TileBaseSO"}, {"name", "Wall"}, {"fields", {{"tileID", 1}, {"tileType", "Wall"}}}},
            {{"type", "TableSO"}, {"name", "101_Table"}, {"fields", {{"price", 30}}}},
            {{"type", "ChairSO"}, {"name", "111_Chair"}, {"fields", {{"price", 7}}}},
            {{"type", "DoorSO"}, {"name", "121_Door"}, {"fields", {{"blocksPath", false}}}},
            {{"type", "CookingStationDataSO"}, {"name", "Stove"}, {"fields", json::object()}},
            {{"type", "IngredientData"}, {"name", "Egg"}, {"fields", json::object()}},
            {{"type", "IngredientData"}, {"name", "Leek"}, {"fields", json::object()}},
            {{"type", "MenuData"}, {"name", "FriedEgg"},
             {"fields", {{"cookingStationDataSo", "Stove"}, {"ingredients", {"Egg"}}, {"basePrice", 20}, {"eatingDuration", 6},
                         {"isAvailableForSale", true}, {"isUnlock", true}}}},
            {{"type", "MenuData"}, {"name", "LeekSoup"},
             {"fields", {{"cookingStationDataSo", "Stove"}, {"ingredients", {"Leek"}}, {"basePrice", 30}, {"eatingDuration", 6},
                         {"isAvailableForSale", true}, {"isUnlock", true}}}},
            {{"type", "InventorySO"}, {"name", "Inventory"},
             {"fields", {{"money", 100}, {"allIngredientData", {{{"ingredientDataSO", "Egg"}, {"availableAmount", 20}},
                                                                {{"ingredientDataSO", "Leek"}, {"availableAmount", 20}}}}}}},
            {{"type", "ImpressionDataSO"}, {"name", "Impression"}, {"fields", json::object()}}}}};
}

template <class T>
T* A(const std::string& name) {
  return zeve::AssetDatabase::Get<T>(name);
}

class CustomerWorld {
 public:
  CustomerWorld() {
    zeve::Graphics::Init(zeve::GraphicsMode::None);
    EXPECT_EQ(zeve::AssetDatabase::LoadJson(Assets()), 0);
    zones = &world.Create("ZoneSystem").AddComponent<Zone::Data::ZoneSystem>();
    auto preset = std::make_shared<Zone::Data::ZonePresetData>();
    preset->zoneID = {0, Zone::ShopZone::Diner};
    preset->gridSizeX = 14;
    preset->floorSO = zeve::AssetDatabase::Find<Tessarets::LevelData::TileBaseSO>("Floor");
    preset->wallSO = zeve::AssetDatabase::Find<Tessarets::LevelData::TileBaseSO>("Wall");
    zones->zoneDataArray.push_back(preset);
    grid = &world.Create("Grid").AddComponent<Grid::GridSystem>();
    grid->zoneSystem = zones;
    grid->CreateGrid();
    zeve::GameObject& managers = world.Create("Managers");
    registry = &managers.AddComponent<Data::FurnitureDataManager>();
    board = &managers.AddComponent<WorkManager>();
    inventory = &managers.AddComponent<InventoryManager>();
    inventory->inventorySO = A<InventorySO>("Inventory");
    impressions = &managers.AddComponent<ImpressionRecordManager>();
    impressions->impressionDataSo = A<ImpressionDataSO>("Impression");
    menus = &managers.AddComponent<MenuManager>();
    menus->allMenu = {A<MenuData>("FriedEgg"), A<MenuData>("LeekSoup")};
    clock = &managers.AddComponent<TimeCircleManager>();
    clock->timeType = TimeType::Open;
    customers = &managers.AddComponent<CustomerManager>();
    customers->activateCustomerDuration = 1;
    customers->randomSpawnRangeList = {{2, 2}};
    world.Step();
  }
  ~CustomerWorld() { zeve::AssetDatabase::Clear(); }
  CustomerWorld(const CustomerWorld&) = delete;
  CustomerWorld& operator=(const CustomerWorld&) = delete;

  template <class Piece>
  Piece& Put(const char* kind, GridPosition at,
             Tessarets::FurnitureData::FurnitureSize size = Tessarets::FurnitureData::FurnitureSize::X1Y1) {
    Piece& piece = world.Create(kind).AddComponent<Piece>();
    piece.furnitureSize = size;
    piece.ChangeFurnitureBaseSo(zeve::AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>(kind));
    piece.transform().SetPosition(Grid::GridSystem::GetWorldPosition(at));
    EXPECT_TRUE(piece.SetupGrid(false));
    registry->AddData(&piece);
    return piece;
  }
  // A two-column table with a chair at each side `chairs` asks for (0, 1: the left seat, 2), each
  // seat with its dish picture and eating timer.
  TableFurniture& Table(GridPosition at, int chairs = 2) {
    TableFurniture& t = Put<TableFurniture>("101_Table", at, Tessarets::FurnitureData::FurnitureSize::X2Y1);
    for (int i = 0; i < 2; ++i) {
      FoodOnTable(t, i).dishOnTable = &world.Create("Dish", &t.gameObject()).AddComponent<DishOnTable>();
      FoodOnTable(t, i).dishOnTable->table = &t;
      FoodOnTable(t, i).dishOnTable->dishIndex = i;
      auto& timer = world.Create("Timer", &t.gameObject()).AddComponent<Furniture::SingleInteract::CustomerEatTimer>();
      timer.tableFurniture = &t;
      timer.timerIndex = i;
      FoodOnTable(t, i).eatTimer = &timer;
    }
    if (chairs >= 1) Put<ChairFurniture>("111_Chair", {at.x + 1, at.y});
    if (chairs >= 2) Put<ChairFurniture>("111_Chair", {at.x - 2, at.y});
    return t;
  }
  static Furniture::SingleInteract::FoodOnTable& FoodOnTable(TableFurniture& t, int i) { return t.Seat(i); }
  // Path graph, chairs and the host pass, as a layout load ends; a stove makes the dishes cookable.
  void Settle() {
    if (!stove) {
      stove = &world.Create("Stove").AddComponent<Furniture::MultiInteract::CookingCounterFurniture>();
      stove->cookingStationData = A<CookingStationDataSO>("Stove");
      registry->AddData(stove);
    }
    path.Rescan();
    for (auto& t : registry->allTableList) t->SetupChair();
    registry->SetupTableHost();
  }

  // A bare customer character in the pool.
  CustomerBehavior& Pooled(const std::string& name) {
    zeve::GameObject& go = world.Create(name);
    world.Create("Target", &go);
    world.Create("OldGrid", &go);
    auto& points = go.AddComponent<MovementPoint>();
    points.target = go.FindChild("Target");
    points.oldGrid = go.FindChild("OldGrid");
    go.AddComponent<AIMove>();
    go.AddComponent<CustomerImpression>();
    auto& c = go.AddComponent<CustomerBehavior>();
    go.SetActive(false);
    customers->customerPooling.emplace_back(&c);
    return c;
  }
  void Pool(int n) {
    for (int i = 0; i < n; ++i) Pooled("Customer" + std::to_string(pooled++));
  }

  // A waiter carrying the order's dish to its table, with the order in the serve list.
  CharacterWorkBehavior& Waiter(const std::string& name = "Waiter") {
    return world.Create(name).AddComponent<CharacterWorkBehavior>();
  }
  void Serve(TableFurniture& table, CharacterWorkBehavior& waiter, const FoodOrderPtr& order) {
    order->SetEmployee(&waiter);
    board->serveFoodList.push_back(order);
    waiter.foodInHand = order->menu.get();
    waiter.taskIndex = TaskType::ServeFood;
    waiter.reserveWork = &table;
    table.ReserveCounter(waiter);
    table.Interact(waiter);
    table.FinishInteract(waiter);
  }
  // The kitchen's copy of the seat's order, cooked and carried out.
  FoodOrderPtr CookedOrder(TableFurniture& table, Furniture::SingleInteract::FoodOnTable& seat) {
    CustomerGroup* group = table.SeatedGroup();
    Customer* member = group ? group->GetCustomerFromCustomerBehavior(seat.customer.get()) : nullptr;
    return std::make_shared<FoodOrder>(seat.foodOrderId, member ? member->menu : nullptr, seat.customer.get(), &table);
  }
  // Every seated customer of the table is served and finishes eating at once.
  void ServeAndEat(TableFurniture& table) {
    CharacterWorkBehavior& waiter = Waiter();
    table.FindSeat([&](Furniture::SingleInteract::FoodOnTable& seat) {
      if (seat.isWaitFood && !seat.menu) Serve(table, waiter, CookedOrder(table, seat));
      return false;
    });
    table.FindSeat([&](Furniture::SingleInteract::FoodOnTable& seat) {
      if (seat.isCanEat) seat.eatTimer->FinishTimer();
      return false;
    });
  }

  zeve::test::TestWorld world;
  zeve::test::CafePath path{world.Create("Path")};
  Zone::Data::ZoneSystem* zones = nullptr;
  Grid::GridSystem* grid = nullptr;
  Data::FurnitureDataManager* registry = nullptr;
  WorkManager* board = nullptr;
  InventoryManager* inventory = nullptr;
  ImpressionRecordManager* impressions = nullptr;
  MenuManager* menus = nullptr;
  TimeCircleManager* clock = nullptr;
  CustomerManager* customers = nullptr;
  Furniture::MultiInteract::CookingCounterFurniture* stove = nullptr;
  int pooled = 0;
};

}  // namespace customertest
