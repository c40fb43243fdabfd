// The reserve, walk, interact, finish protocol of the pieces employees work at, with small
// employees standing on cells of the building test café.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/InteractTimer.h"
#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

namespace {
using Furniture::BaseClass::InteractFurnitureBase;
using Furniture::BaseClass::MultiInteractFurniture;
using Furniture::BaseClass::SingleInteractFurniture;
using Grid::GridCellData;
using Grid::GridPosition;

const char* kPassAssets = R"({"assets": [
  {"type": "DishDeliverSO", "name": "141_DishDeliver_Test", "fields": {"furnitureCategoryBase": "DishDeliver", "price": 20,
    "zoneCanPlace": ["Diner"]}}
]})";

class InteractionProtocolTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  InteractionProtocolTest() : BuildingWorld(kPassAssets) {}
  // Each employee may work at both kinds: it carries cleared dishes (for the dish return) and
  // holds a fetch entry on the board (for the fridge), with empty hands.
  CharacterWorkBehavior& Employee(const std::string& name, int x, int y) {
    zeve::GameObject& go = w.world.Create(name);
    go.transform().SetPosition(Grid::GridSystem::GetWorldPosition({x, y}));
    CharacterWorkBehavior& employee = go.AddComponent<CharacterWorkBehavior>();
    employee.isCollectDish = true;
    auto entry = worktest::NewSendIngredient(nullptr, 0, false);
    entry->SetEmployee(&employee);
    board->collectIngredientList.push_back(entry);
    return employee;
  }
  // The fridge's two cells are (13, 2) and (12, 2).
  MultiInteractFurniture& Fridge() {
    return *dynamic_cast<MultiInteractFurniture*>(w.Spawn("Fridge", "151_Fridge_Test", 13, 3));
  }
  // Worked from (4, 1).
  SingleInteractFurniture& DishReturn() {
    return *dynamic_cast<SingleInteractFurniture*>(w.Spawn("DishDeliver", "141_DishDeliver_Test", 4, 2));
  }
  // The answer of GetInteractGrid from an employee, as a position ({-1, -1} for none).
  GridPosition Nearest(InteractFurnitureBase& piece, CharacterWorkBehavior& employee) {
    GridCellData* cell = nullptr;
    bool found = piece.GetInteractGrid(employee, cell);
    EXPECT_EQ(found, cell != nullptr);
    return cell ? cell->gridPosition : GridPosition{-1, -1};
  }

  buildingtest::BuildingWorld& w = *this;  // the world this fixture is, by its old name
  WorkManager* board = &Manager<WorkManager>();
};

// Slot states, read off the piece and the employees.
std::string SlotState(InteractFurnitureBase& piece, CharacterWorkBehavior& employee) {
  bool held = false, working = false;
  if (auto* single = dynamic_cast<SingleInteractFurniture*>(&piece)) {
    held = single->worker.IsHeldBy(employee);
    working = held && single->worker.working;
  } else if (auto* multi = dynamic_cast<MultiInteractFurniture*>(&piece)) {
    auto* slot = multi->GetWorkerByCharacter(employee);
    held = slot != nullptr;
    working = held && slot->working;
  }
  std::string state = working ? "working" : held ? "reserved" : "free";
  if (employee.isWorking) state += "+busy";
  return state;
}

TEST_F(InteractionProtocolTest, SlotsGoFreeReservedWorkingFreeAndOnlyTheHolderMovesThem) {
  for (bool multi : {false, true}) {
    SCOPED_TRACE(multi ? "fridge" : "dish return");
    InteractFurnitureBase& piece = multi ? static_cast<InteractFurnitureBase&>(Fridge()) : DishReturn();
    CharacterWorkBehavior& ann = Employee("Ann", 5, 1);
    CharacterWorkBehavior& bob = Employee("Bob", 6, 1);
    ann.reserveWork = &piece;
    bob.reserveWork = &piece;

    EXPECT_TRUE(ann.CheckFurnitureIsCanReserve(piece));
    EXPECT_FALSE(piece.IsCanInteract(ann));  // nobody holds the slot yet
    ann.CharacterReserveCounter(piece);
    EXPECT_EQ(SlotState(piece, ann), "reserved");
    EXPECT_TRUE(piece.IsCanInteract(ann));
    // A stranger can neither start nor finish someone else's work.
    bob.InteractToFurniture();
    bob.FinishInteractTime();
    EXPECT_EQ(SlotState(piece, ann), "reserved");
    EXPECT_EQ(SlotState(piece, bob), "free");

    ann.InteractToFurniture();
    EXPECT_EQ(SlotState(piece, ann), "working+busy");
    EXPECT_FALSE(piece.IsCanInteract(ann));
    bob.FinishInteractTime();
    EXPECT_EQ(SlotState(piece, ann), "working+busy");

    ann.FinishInteractTime();
    EXPECT_EQ(SlotState(piece, ann), "free");
    EXPECT_FALSE(ann.reserveWork);
    EXPECT_EQ(bob.reserveWork.get(), &piece);  // still waiting for its turn
    piece.RemoveFurniture(false);
  }
}

TEST_F(InteractionProtocolTest, OneSlotKeepsItsFirstHolderAndTwoSlotsTakeTwoDifferentEmployees) {
  SingleInteractFurniture& pass = DishReturn();
  CharacterWorkBehavior& ann = Employee("Ann", 5, 1);
  CharacterWorkBehavior& bob = Employee("Bob", 6, 1);
  CharacterWorkBehavior& cid = Employee("Cid", 7, 1);
  pass.ReserveCounter(ann);
  EXPECT_FALSE(pass.IsCanReserve(bob));
  pass.ReserveCounter(bob);
  EXPECT_TRUE(pass.worker.IsHeldBy(ann));

  MultiInteractFurniture& fridge = Fridge();
  ASSERT_EQ(fridge.workerArray.size(), 2u);
  fridge.ReserveCounter(ann);
  fridge.ReserveCounter(ann);  // one slot per employee
  EXPECT_TRUE(fridge.GetFreeWorker());
  fridge.ReserveCounter(bob);
  EXPECT_FALSE(fridge.GetFreeWorker());
  EXPECT_FALSE(fridge.IsCanReserve(cid));
  Furniture::BaseClass::Worker* free = nullptr;
  EXPECT_FALSE(fridge.GetFreeWorker(free));
  EXPECT_EQ(free, nullptr);
  EXPECT_EQ(fridge.GetWorkerByCharacter(bob), &fridge.workerArray[1]);
  EXPECT_EQ(fridge.GetWorkerByCharacter(cid), nullptr);

  // An employee inside other work reserves nothing new.
  fridge.Interact(ann);
  EXPECT_TRUE(ann.isWorking);
  SingleInteractFurniture& other = *dynamic_cast<SingleInteractFurniture*>(w.Spawn("DishDeliver", "141_DishDeliver_Test", 7, 2));
  EXPECT_FALSE(other.IsCanReserve(ann));
}

TEST_F(InteractionProtocolTest, ResetFreesEverySlotFromEveryStateAndUnmarksTheCells) {
  enum class From { Free, Reserved, Working };
  for (bool multi : {false, true})
    for (From from : {From::Free, From::Reserved, From::Working}) {
      SCOPED_TRACE(testing::Message() << (multi ? "fridge " : "dish return ") << static_cast<int>(from));
      InteractFurnitureBase& piece = multi ? static_cast<InteractFurnitureBase&>(Fridge()) : DishReturn();
      CharacterWorkBehavior& ann = Employee("Ann", 5, 1);
      if (from != From::Free) {
        ann.reserveWork = &piece;
        piece.ReserveCounter(ann);
      }
      if (from == From::Working) piece.Interact(ann);
      if (multi) static_cast<MultiInteractFurniture&>(piece).SetGridIsHaveInteract({12, 2}, true);

      piece.ResetInteractFurniture();
      EXPECT_EQ(SlotState(piece, ann), "free");
      EXPECT_FALSE(ann.reserveWork);
      for (GridPosition p : piece.interactGridList) EXPECT_FALSE(w.Cell(p.x, p.y)->isSomeoneInteract);
      EXPECT_TRUE(piece.IsCanReserve(ann));
      piece.RemoveFurniture(false);
    }
}

TEST_F(InteractionProtocolTest, RemovingAReservedPieceFreesItsHolderFirst) {
  for (bool multi : {false, true}) {
    SCOPED_TRACE(multi ? "fridge" : "dish return");
    InteractFurnitureBase& piece = multi ? static_cast<InteractFurnitureBase&>(Fridge()) : DishReturn();
    CharacterWorkBehavior& ann = Employee("Ann", 5, 1);
    CharacterWorkBehavior& bob = Employee("Bob", 6, 1);
    ann.reserveWork = &piece;
    piece.ReserveCounter(ann);
    piece.Interact(ann);
    ann.SetInteractTime(5);
    bob.reserveWork = &piece;  // walking there, no slot yet: keeps its job until its graph looks again
    const std::vector<GridPosition> cells = piece.interactGridList;

    piece.RemoveFurniture(false);
    EXPECT_FALSE(ann.reserveWork);
    EXPECT_FALSE(ann.isWorking);
    EXPECT_FALSE(ann.Timer().isTiming);
    for (GridPosition p : cells) EXPECT_TRUE(w.Cell(p.x, p.y)->interactFurnitureInGird.empty());
    for (int i = 0; i < 8; ++i) w.world.Step();  // the remove effect ends and the piece is gone
    EXPECT_FALSE(bob.reserveWork);
    bob.InteractToFurniture();  // nothing to call
  }
}

TEST_F(InteractionProtocolTest, TheTimerThatInteractStartsLetsThePieceFinish) {
  SingleInteractFurniture& pass = DishReturn();
  CharacterWorkBehavior& ann = Employee("Ann", 5, 1);
  ann.reserveWork = &pass;
  pass.ReserveCounter(ann);
  ann.InteractToFurniture();
  ann.SetInteractTime(0.5f);
  for (int i = 0; i < 8; ++i) w.world.Step();  // 0.5 s
  EXPECT_TRUE(pass.worker.working);
  w.world.Step();
  EXPECT_FALSE(pass.worker.characterWork);
  EXPECT_FALSE(ann.reserveWork);
}

TEST_F(InteractionProtocolTest, TheNearestFreeCellByPathWithTiesExclusionsAndNoWay) {
  MultiInteractFurniture& fridge = Fridge();
  ASSERT_EQ(fridge.interactGridList, (std::vector<GridPosition>{{13, 2}, {12, 2}}));
  struct Case {
    const char* name;
    GridPosition employee;
    std::vector<GridPosition> occupied, built;  // cells someone works from / with a piece on them
    GridPosition expected;
  };
  const Case cases[] = {
      {"right beside the second", {11, 2}, {}, {}, {12, 2}},
      {"right beside the first", {14, 2}, {}, {}, {13, 2}},
      {"from the diner", {3, 1}, {}, {}, {12, 2}},
      {"the nearer one is worked from", {11, 2}, {{12, 2}}, {}, {13, 2}},
      {"the nearer one holds a piece", {11, 2}, {}, {{12, 2}}, {13, 2}},
      {"both worked from", {11, 2}, {{12, 2}, {13, 2}}, {}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CharacterWorkBehavior& ann = Employee("Ann", c.employee.x, c.employee.y);
    for (GridPosition p : c.occupied) w.Cell(p.x, p.y)->SetIsHaveInteract(true);
    for (GridPosition p : c.built) w.Cell(p.x, p.y)->isHaveBuilding = true;
    EXPECT_EQ(Nearest(fridge, ann), c.expected);
    for (GridPosition p : c.occupied) w.Cell(p.x, p.y)->SetIsHaveInteract(false);
    for (GridPosition p : c.built) w.Cell(p.x, p.y)->isHaveBuilding = false;
  }

  // A table's cells above and below it are as far from a seat's side: the earlier listed wins.
  w.Spawn("Door", "121_Door_Test", 0, 0);
  auto& table = *dynamic_cast<InteractFurnitureBase*>(w.Spawn("Table", "101_Table_Test", 5, 1));
  ASSERT_EQ(table.interactGridList.front(), (GridPosition{5, 2}));
  CharacterWorkBehavior& side = Employee("Side", 6, 1);
  const zeve::Vector3 from = side.transform().position();
  ASSERT_EQ(w.grid->CheckDistance(from, w.Cell(5, 2)->centerPosition), w.grid->CheckDistance(from, w.Cell(5, 0)->centerPosition));
  EXPECT_EQ(Nearest(table, side), (GridPosition{5, 2}));
}

TEST_F(InteractionProtocolTest, NoCellWhenEveryFreeCellIsWalledOffOrThereIsNoCell) {
  MultiInteractFurniture& fridge = Fridge();
  CharacterWorkBehavior& ann = Employee("Ann", 3, 1);
  // A wall of pieces across column 11 cuts the kitchen's far side off from the diner.
  for (int y = 0; y < 4; ++y) w.Spawn("Table", "101_Table_Test", 11, y);
  w.path->Scan();
  EXPECT_EQ(Nearest(fridge, ann), (GridPosition{-1, -1}));
  CharacterWorkBehavior& inside = Employee("Inside", 14, 1);
  EXPECT_EQ(Nearest(fridge, inside), (GridPosition{13, 2}));

  // A dish return against the grid's bottom edge has no cell to be worked from.
  SingleInteractFurniture& low = *dynamic_cast<SingleInteractFurniture*>(w.Spawn("DishDeliver", "141_DishDeliver_Test", 2, 0));
  EXPECT_TRUE(low.interactGridList.empty());
  EXPECT_EQ(Nearest(low, inside), (GridPosition{-1, -1}));
}

}  // namespace
