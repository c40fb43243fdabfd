#pragma once
// The small diner (DinerCatalogue, CafeFloor) for customer tests: the work board, money and
// stock, impressions, the menu and the customer manager. Tables and doors are placed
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
#include "support/CafeFloor.h"
#include "support/DinerCatalogue.h"
#include "support/TestWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

namespace customertest {

using Furniture::NotInteract::ChairFurniture;
using Furniture::NotInteract::DoorFurniture;
using Furniture::SingleInteract::TableFurniture;
using Grid::GridPosition;

template <class T>
T* A(const std::string& name) {
  return zeve::AssetDatabase::Get<T>(name);
}

class CustomerWorld : public zeve::test::TestWorld {
 public:
  CustomerWorld() {
    board = &Manager<WorkManager>();
    inventory = &Manager<InventoryManager>();
    inventory->inventorySO = A<InventorySO>("Inventory");
    impressions = &Manager<ImpressionRecordManager>();
    impressions->impressionDataSo = A<ImpressionDataSO>("Impression");
    menus = &Manager<MenuManager>();
    menus->allMenu = {A<MenuData>("FriedEgg"), A<MenuData>("LeekSoup")};
    clock = &Manager<TimeCircleManager>();
    clock->timeType = TimeType::Open;
    customers = &Manager<CustomerManager>();
    customers->activateCustomerDuration = 1;
    customers->randomSpawnRangeList = {{2, 2}};
    Step();
  }

  template <class Piece>
  Piece& Put(const char* kind, GridPosition at,
             Tessarets::FurnitureData::FurnitureSize size = Tessarets::FurnitureData::FurnitureSize::X1Y1) {
    return floor.Put<Piece>(kind, at, size);
  }
  // A two-column table with a chair at each side `chairs` asks for (0, 1: the left seat, 2), each
  // seat with its dish picture and eating timer.
  TableFurniture& Table(GridPosition at, int chairs = 2) {
    TableFurniture& t = floor.Table(at, chairs);
    for (int i = 0; i < 2; ++i) {
      FoodOnTable(t, i).dishOnTable = &Add<DishOnTable>("Dish", &t.gameObject());
      FoodOnTable(t, i).dishOnTable->table = &t;
      FoodOnTable(t, i).dishOnTable->dishIndex = i;
      auto& timer = Add<Furniture::SingleInteract::CustomerEatTimer>("Timer", &t.gameObject());
      timer.tableFurniture = &t;
      timer.timerIndex = i;
      FoodOnTable(t, i).eatTimer = &timer;
    }
    return t;
  }
  static Furniture::SingleInteract::FoodOnTable& FoodOnTable(TableFurniture& t, int i) { return t.Seat(i); }
  // Path graph, chairs and the host pass, as a layout load ends; a stove makes the dishes cookable.
  void Settle() {
    if (!stove) {
      stove = &Create("Stove").AddComponent<Furniture::MultiInteract::CookingCounterFurniture>();
      stove->cookingStationData = A<CookingStationDataSO>("Stove");
      registry->AddData(stove);
    }
    floor.Settle();
  }

  // A bare customer character in the pool.
  CustomerBehavior& Pooled(const std::string& name) {
    zeve::GameObject& go = Create(name);
    Create("Target", &go);
    Create("OldGrid", &go);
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
    return Create(name).AddComponent<CharacterWorkBehavior>();
  }
  void Serve(TableFurniture& table, CharacterWorkBehavior& waiter, const FoodOrderRef& order) {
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
  FoodOrderRef CookedOrder(TableFurniture& table, Furniture::SingleInteract::FoodOnTable& seat) {
    CustomerGroup* group = table.SeatedGroup();
    Customer* member = group ? group->GetCustomerFromCustomerBehavior(seat.customer.get()) : nullptr;
    return worktest::NewFoodOrder(seat.foodOrderId, member ? member->menu : nullptr, seat.customer.get(), &table);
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

  zeve::test::CafeFloor floor{Screen().Catalogue("diner", zeve::test::DinerCatalogue()), zeve::test::SmallDiner()};
  Zone::Data::ZoneSystem* zones = floor.zones;
  Grid::GridSystem* grid = floor.grid;
  Data::FurnitureDataManager* registry = floor.registry;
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
