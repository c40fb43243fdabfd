/*
 * Lets tests drive the work board on a small, fully known map. The constructor loads the assets,
 * scans the path graph, creates the grid, registry and board, and then opens the board for handing
 * out work. The helpers put pieces and employees at cell centres and enter them in the registry or
 * the board's lists, so a test places its pieces, adds jobs and starts a run. Tests may also reach
 * into the public members to set up states directly.
 */
#pragma once
// A café in one corridor of cells for the work board: the registry, the path graph (cell x is
// the node at world x; blocked cells cut the corridor), a few dishes, plants and animals, and
// helpers to place furniture and bring employees in at a cell.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Path/Pathfinder.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "support/TestWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

namespace worktest {

// Entries refer to each other by name: FriedEgg needs a Stove and one Egg, Bread an Oven and Milk.
// Renaming an entry means changing the references here and the names used in the tests.
inline const char* kBoardAssets = R"({"assets": [
  {"type": "IngredientData", "name": "Egg", "fields": {}},
  {"type": "IngredientData", "name": "Milk", "fields": {}},
  {"type": "ProcessedIngredientData", "name": "Butter", "fields": {"baseIngredientData": "Milk"}},
  {"type": "CookingStationDataSO", "name": "Stove", "fields": {}},
  {"type": "CookingStationDataSO", "name": "Oven", "fields": {}},
  {"type": "MenuData", "name": "FriedEgg", "fields": {"cookingStationDataSo": "Stove", "ingredients": ["Egg"]}},
  {"type": "MenuData", "name": "Omelette", "fields": {"cookingStationDataSo": "Stove", "ingredients": ["Egg", "Butter", "Egg"]}},
  {"type": "MenuData", "name": "Bread", "fields": {"cookingStationDataSo": "Oven", "ingredients": ["Milk"]}},
  {"type": "PlantDataSO", "name": "Wheat", "fields": {"plantType": "Grain"}},
  {"type": "PlantDataSO", "name": "Apple", "fields": {"plantType": "Fruit"}},
  {"type": "AnimalDataSO", "name": "Cow", "fields": {"animalType": "Walk4"}},
  {"type": "AnimalDataSO", "name": "Carp", "fields": {"animalType": "Water"}}
]})";

template <class T>
T* A(const std::string& name) {
  return zeve::AssetDatabase::Get<T>(name);
}

// Walkable everywhere but the blocked cells.
class Corridor : public zeve::Path::WalkabilitySource {
 public:
  std::set<int> blocked;
  // Rounding down maps any point of a cell to its number: 12.5 gives 12. For -0.5 it gives -1,
  // where the cast alone would give 0 and mix it up with the first cell.
  bool IsWalkable(zeve::Vector3 centre) const override { return !blocked.count(static_cast<int>(std::floor(centre.x))); }
};

class WorkBoardWorld : public zeve::test::TestWorld {
 public:
  static constexpr int kCells = 40;

  WorkBoardWorld() {
    Catalogue("board", kBoardAssets);
    path = &Manager<zeve::Path::Pathfinder>();
    path->width = kCells;
    path->depth = 1;
    // A width of 40 centred on x = 20 starts at x = 0, so cell 0 spans 0 to 1 and its centre is
    // At(0), x = 0.5.
    path->center = {kCells / 2.0f, 0.5f, 0};
    path->SetWalkabilitySource(&corridor);
    path->Scan();
    grid = &Add<Grid::GridSystem>("Grid");
    registry = &Manager<Data::FurnitureDataManager>();
    board = &Manager<WorkManager>();
    // While this is false a run hands out nothing, even with open jobs and free employees.
    board->isCanAddWorkToEmployee = true;
  }
  // The corridor is a member and dies before the TestWorld base does, so the pathfinder must let
  // go of its pointer first.
  ~WorkBoardWorld() { path->SetWalkabilitySource(nullptr); }
  // The pathfinder holds the address of this world's corridor, and a copy would carry pointers
  // into the first world.
  WorkBoardWorld(const WorkBoardWorld&) = delete;
  WorkBoardWorld& operator=(const WorkBoardWorld&) = delete;

  static zeve::Vector3 At(int cell) { return {cell + 0.5f, 0.5f, 0}; }
  void Block(int cell) {
    corridor.blocked.insert(cell);
    // Walkability is taken up by a scan, so a newly blocked cell needs another one before paths
    // are asked for.
    path->Scan();
  }

  template <class T>
  T& Place(const std::string& name, int cell) {
    zeve::GameObject& go = Create(name);
    // The position is set before the component is added and registered, so the piece already
    // stands at its cell when it enters the registry.
    go.transform().SetPosition(At(cell));
    T& piece = go.AddComponent<T>();
    registry->AddData(&piece);
    return piece;
  }
  Furniture::MultiInteract::CookingCounterFurniture& Counter(const std::string& name, const std::string& station, int cell) {
    auto& c = Place<Furniture::MultiInteract::CookingCounterFurniture>(name, cell);
    // The station has to be the one the dish names, such as Stove for FriedEgg, for the counter to
    // serve that dish.
    c.cookingStationData = A<CookingStationDataSO>(station);
    return c;
  }
  Furniture::SingleInteract::PlantPlotFurniture& Plot(const std::string& name, const std::string& plant, int cell) {
    auto& p = Place<Furniture::SingleInteract::PlantPlotFurniture>(name, cell);
    // A farm job takes its priority from the plant, so the plant is set here, before a test adds
    // jobs for the plot.
    p.ChangeFurnitureBaseSo(A<Tessarets::FurnitureData::PlantDataSO>(plant));
    return p;
  }
  Furniture::SingleInteract::AnimalStableFurniture& Stable(const std::string& name, const std::string& animal, int cell) {
    auto& s = Place<Furniture::SingleInteract::AnimalStableFurniture>(name, cell);
    s.ChangeFurnitureBaseSo(A<Tessarets::FurnitureData::AnimalDataSO>(animal));
    return s;
  }

  // An employee of that job standing at the cell, in the café and free.
  CharacterWorkBehavior& Hire(const std::string& name, EmployeeJob job, int cell, FarmPriority priority = FarmPriority::None) {
    zeve::GameObject& go = Create(name);
    go.transform().SetPosition(At(cell));
    auto& status = go.AddComponent<EmployeeStatus>();
    status.employeeJob = job;
    status.employeeData.farmPriority = priority;
    auto& employee = go.AddComponent<CharacterWorkBehavior>();
    employee.status = &status;
    board->employeeList.emplace_back(&employee);
    // Free employees line up in the order of the Hire calls, and that order decides ties between
    // equally near ones. Tests that hire someone only to occupy a piece have to take them off this
    // list again.
    board->AddFreeEmployee(&employee);
    return employee;
  }

  // A dish that went through the kitchen and waits at the pass for a waiter.
  FoodOrderRef DishAtPass(Furniture::SingleInteract::FoodDeliverFurniture& pass, const std::string& dish) {
    auto order = worktest::NewFoodOrder(++dishes, A<MenuData>(dish), nullptr, nullptr);
    // The same order goes into both the board's list and the pass's own queue, because serving
    // looks at both: the dish must also be first in line at its pass.
    board->foodAtDeliverList.push_back(order);
    pass.foodAtDestination.push_back(order);
    return order;
  }

  std::string Holder(const zeve::Ref<CharacterWorkBehavior>& e) const { return e ? e->gameObject().name() : "-"; }

  Corridor corridor;
  zeve::Path::Pathfinder* path = nullptr;
  Grid::GridSystem* grid = nullptr;
  Data::FurnitureDataManager* registry = nullptr;
  WorkManager* board = nullptr;
  // DishAtPass counts up before use, so its first order has id 101 and stays clear of the small
  // ids that tests give their own orders.
  int dishes = 100;
};

}  // namespace worktest
