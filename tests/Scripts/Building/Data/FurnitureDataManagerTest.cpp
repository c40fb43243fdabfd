// The placed-furniture registry over a real grid and path graph: joined tables, free tables for
// groups, doors, station limits and removal that leaves no handle behind.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Furniture/NotInteract/WindowFurniture.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "support/CafeFloor.h"
#include "support/TestWorld.h"

namespace {
using Data::FurnitureDataManager;
using Furniture::NotInteract::ChairFurniture;
using Furniture::NotInteract::DoorFurniture;
using Furniture::SingleInteract::TableFurniture;
using Grid::GridPosition;
using Zone::ShopZone;
using zeve::AssetDatabase;

// Builds a small café and its furniture registry anew for each test. Pieces go in through Put and
// Table, which hand over to the shared floor helper, or through Bare, which leaves registration to
// the test. Settle comes after the tables, chairs and doors are placed, because joining and seat
// counts are read only after it.
class FurnitureDataManagerTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  // The registry's kinds, then the floor on them.
  std::unique_ptr<zeve::test::CafeFloor> Cafe() {
    // The catalogue has to be loaded before the floor is built, since the zones below ask for the
    // "Floor" and "Wall" styles by name. Stove's two prices are what set its limit of two counters
    // in the station test.
    Screen().Catalogue("registry", {{"assets",
                                     {{{"type", "TileBaseSO"}, {"name", "Floor"}, {"fields", {{"tileID", 1}, {"tileType", "Floor"}}}},
                                      {{"type", "TileBaseSO"}, {"name", "Wall"}, {"fields", {{"tileID", 1}, {"tileType", "Wall"}}}},
                                      {{"type", "TableSO"}, {"name", "101_Table"}, {"fields", nlohmann::json::object()}},
                                      {{"type", "ChairSO"}, {"name", "111_Chair"}, {"fields", nlohmann::json::object()}},
                                      {{"type", "DoorSO"}, {"name", "121_Door"}, {"fields", {{"blocksPath", false}}}},
                                      {{"type", "PlantDataSO"}, {"name", "701_Carrot"}, {"fields", nlohmann::json::object()}},
                                      {{"type", "AnimalDataSO"}, {"name", "751_Hen"}, {"fields", nlohmann::json::object()}},
                                      {{"type", "CookingStationDataSO"}, {"name", "Stove"}, {"fields", {{"priceList", {10, 20}}}}}}}});
    // The zones take their columns in this order, so the diner has 0 to 11, the kitchen 12 to 15
    // and the farm 16 to 19. The station test relies on this when it puts counters at 14 and 15.
    return std::make_unique<zeve::test::CafeFloor>(
        *this, std::vector<zeve::test::ZoneSpec>{
                   {ShopZone::Diner, 12, "Floor", "Wall"}, {ShopZone::Kitchen, 4, "Floor", "Wall"}, {ShopZone::Farm, 4, "Floor", "Wall"}});
  }
  // The members below have already built the floor by the time this runs, so the step acts on a
  // complete café before the test body starts.
  void SetUp() override { Step(); }

  template <class Piece>
  Piece& Put(const char* kind, GridPosition at, Tessarets::FurnitureData::FurnitureSize size =
                                                     Tessarets::FurnitureData::FurnitureSize::X1Y1) {
    return cafe->Put<Piece>(kind, at, size);
  }
  // A piece of kind T on no cell, not registered.
  template <class T>
  T& Bare() {
    return world.Create("Piece").AddComponent<T>();
  }
  // A two-column table at `at` with a chair on each side that `chairs` asks for (0, 1 or 2).
  TableFurniture& Table(GridPosition at, int chairs = 2) { return cafe->Table(at, chairs); }
  // Path graph and chairs, then the host pass, as a layout load ends.
  void Settle() { cafe->Settle(); }

  // Declaration order matters here: the members after this one are read out of the floor, so it
  // must be initialised first. Cafe() itself needs only the TestWorld base, which is constructed
  // before any member.
  std::unique_ptr<zeve::test::CafeFloor> cafe = Cafe();
  zeve::test::CafePath& path = *cafe->path;
  Zone::Data::ZoneSystem* zones = cafe->zones;
  Grid::GridSystem* grid = cafe->grid;
  FurnitureDataManager* registry = cafe->registry;
};

TEST_F(FurnitureDataManagerTest, TablesJoinOnlyWhenStackedInOneColumn) {
  Put<DoorFurniture>("121_Door", {0, 0});
  TableFurniture& low = Table({4, 1});
  TableFurniture& high = Table({4, 2});
  // Same column but rows 0 and 2, with row 1 empty between them: sharing a column is not enough
  // without touching.
  TableFurniture& apartLow = Table({8, 0});
  TableFurniture& apartHigh = Table({8, 2});
  // Neighbours in row 3. They have no chairs, so their seat count of 0 also shows that nothing was
  // added from the other table.
  TableFurniture& sideA = Table({11, 3}, 0);
  TableFurniture& sideB = Table({9, 3}, 0);
  Settle();

  // The upper table of a stack is the host. It counts its own 2 seats plus the child's 2, which
  // makes 4, while the child keeps its own count of 2 but drops out of tableList, so a group is
  // not offered the same seats twice.
  struct Case {
    TableFurniture* table;
    TableFurniture* host;  // null: not joined
    int seats;
    bool listed;
  } cases[] = {{&high, nullptr, 4, true},      {&low, &high, 2, false},    {&apartLow, nullptr, 2, true},
               {&apartHigh, nullptr, 2, true}, {&sideA, nullptr, 0, true}, {&sideB, nullptr, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table->currentGridPosition->ToString());
    EXPECT_EQ(c.table->tableParent.get(), c.host);
    EXPECT_EQ(c.table->availableSeatAmount, c.seats);
    bool listed = false;
    // Membership is searched by address because the list's entries are wrappers around the table
    // and not plain pointers.
    for (auto& t : registry->tableList) listed |= t.get() == c.table;
    EXPECT_EQ(listed, c.listed);
  }
  ASSERT_EQ(high.tableChilds.size(), 1u);

  // Removing the child unjoins it at once: the host forgets it and loses its seats.
  low.RemoveFurniture(false);
  EXPECT_TRUE(high.tableChilds.empty());
  EXPECT_EQ(high.availableSeatAmount, 2);
  // The removal gets a step to finish before the host pass runs again. Six tables were placed and
  // one was removed, so allTableList holds five; it counts tables whether joined or not.
  world.Step();
  registry->SetupTableHost();
  EXPECT_EQ(registry->allTableList.size(), 5u);
}

TEST_F(FurnitureDataManagerTest, GroupsGetTheSmallestFreeTableThatSeatsThem) {
  Put<DoorFurniture>("121_Door", {0, 0});
  // Stacked with the table placed next, this one becomes the host with 2 + 2 = 4 seats. The table
  // at column 8 stays alone with 2.
  TableFurniture& four = Table({4, 2});
  Table({4, 1});
  TableFurniture& two = Table({8, 1});
  Settle();

  // A group of 2 would also fit the joined table, but the smaller one wins and keeps the larger
  // free. A group of 3 is too big for two seats and moves up to four, and 5 exceeds every table,
  // which gives null.
  struct Case {
    int group;
    TableFurniture* expected;
  } cases[] = {{2, &two}, {3, &four}, {4, &four}, {5, nullptr}};
  for (const Case& c : cases) EXPECT_EQ(registry->GetTableSortByCustomerAmount(c.group), c.expected) << c.group;
  int most = 0;
  registry->GetMaxAvailableSeatAmount(most);
  EXPECT_EQ(most, 4);

  // Food left, a reserved group or a worker make a table not free.
  MenuData leftover;
  // The table only points at the menu, which is a local of this test, so the pointer is cleared
  // again below. With it set, a group of 2 falls through to the four-seat table.
  two.leftFoodOnTable.menu = &leftover;
  EXPECT_EQ(registry->GetTableSortByCustomerAmount(2), &four);
  two.leftFoodOnTable.menu = nullptr;
  // Two different reasons take the two tables out at once: a customer group holds one, and the
  // other is not ready.
  four.worker.customerGroupID = 7;
  two.isReady = false;
  EXPECT_FALSE(registry->IsHaveFreeTable());
  registry->GetMaxAvailableSeatAmount(most);
  // The maximum bottoms out at 1 even with no free table, so it does not promise a seat: the next
  // line asks for a table for one and gets null.
  EXPECT_EQ(most, 1);
  EXPECT_EQ(registry->GetTableSortByCustomerAmount(1), nullptr);

  // The reset undoes both kinds of reservation, making the table ready again and setting the group
  // id back to 0, so both tables can be offered once more.
  registry->RestInteractFurniture();
  EXPECT_TRUE(two.isReady);
  EXPECT_EQ(four.worker.customerGroupID, 0);
  EXPECT_TRUE(registry->IsHaveFreeTable());
}

TEST_F(FurnitureDataManagerTest, EqualTablesGoToTheFirstListedAndWalledOffOnesAreNotFree) {
  Put<DoorFurniture>("121_Door", {0, 0});
  TableFurniture& first = Table({4, 1});
  TableFurniture& second = Table({8, 1});
  TableFurniture& walled = Table({3, 3}, 0);  // its only cells are shut in below
  Settle();
  // Both tables seat 2, so size cannot decide and the one registered first wins. Taking it out of
  // service shows that the second was a valid choice as well.
  EXPECT_EQ(registry->GetTableSortByCustomerAmount(2), &first);
  first.isReady = false;
  EXPECT_EQ(registry->GetTableSortByCustomerAmount(2), &second);

  // A table nobody can stand at is never free (and its empty cell list is never read).
  walled.interactGridList.clear();
  // Seats are given by hand so that the missing cells are the one thing left to rule this table
  // out. The first table is already not ready and the second is switched off next, so a yes could
  // come only from here.
  walled.availableSeatAmount = 2;
  second.isReady = false;
  EXPECT_FALSE(registry->IsHaveFreeTable());
}

TEST_F(FurnitureDataManagerTest, NoDoorMeansNoFreeTableAndNoDoorAnswer) {
  // With two chairs this table would do for a group; the missing door alone makes it count as not
  // free.
  Table({4, 1});
  Settle();
  EXPECT_FALSE(registry->IsHaveFreeTable());
  zeve::Transform& someone = world.Create("Someone").transform();
  // Both door lookups answer null on an empty door list, so callers have to check the result.
  EXPECT_EQ(registry->NearestDoor(someone), nullptr);
  EXPECT_EQ(registry->GetRandomDoor(), nullptr);
}

TEST_F(FurnitureDataManagerTest, NearestDoorKeepsTheEarlierDoorOnATie) {
  DoorFurniture& right = Put<DoorFurniture>("121_Door", {2, 0});
  DoorFurniture& left = Put<DoorFurniture>("121_Door", {6, 0});
  path.Rescan();
  zeve::GameObject& someone = world.Create("Someone");
  // Column 4 is two columns from either door, and the door registered first is kept. One column
  // further, the distances are 3 and 1, so the later door wins on distance alone.
  someone.transform().SetPosition(Grid::GridSystem::GetWorldPosition({4, 0}));
  EXPECT_EQ(registry->NearestDoor(someone.transform()), &right);
  someone.transform().SetPosition(Grid::GridSystem::GetWorldPosition({5, 0}));
  EXPECT_EQ(registry->NearestDoor(someone.transform()), &left);
}

TEST_F(FurnitureDataManagerTest, StationLimitFollowsThePriceListAndWarnsOnlyWhenAsked) {
  auto* stove = AssetDatabase::Find<CookingStationDataSO>("Stove");
  world.Create("Phone").AddComponent<UIPhone>();
  zeve::LogCapture log;
  for (int i = 0; i < 2; ++i) {
    // Asked before each counter goes in, with 0 and then 1 already counted against a limit of 2.
    // The warning is switched on here too, so the check further down also proves that an allowed
    // placement logs nothing.
    EXPECT_TRUE(registry->GetCanPlaceStationInKitchen(stove, true));
    // Put registers the counter before it has a station, so it would not be counted under the
    // stove. Taking it out and adding it again once the station is set files it correctly.
    auto& counter = Put<Furniture::MultiInteract::CookingCounterFurniture>("111_Chair", {14 + i, 0});
    counter.cookingStationData = stove;
    registry->RemoveData(&counter);
    registry->AddData(&counter);
  }
  EXPECT_EQ(registry->GetStationInKitchenIndex(stove), 2);
  EXPECT_TRUE(registry->GetIsThisStationInKitchen(stove));
  // The refusal is the same with or without the warning; the flag decides only whether a line is
  // logged. The quiet call must therefore come first, while the log is still free of that line.
  EXPECT_FALSE(registry->GetCanPlaceStationInKitchen(stove, false));
  EXPECT_FALSE(log.Contains("KitchenStationLimit"));
  EXPECT_FALSE(registry->GetCanPlaceStationInKitchen(stove, true));
  EXPECT_TRUE(log.Contains("KitchenStationLimit"));
}

TEST_F(FurnitureDataManagerTest, APieceRegistersOnceAndFarmCountsStayAtZero) {
  ChairFurniture& chair = Put<ChairFurniture>("111_Chair", {5, 0});
  zeve::LogCapture log;
  // Put has already registered the chair, so this is a second attempt. It must leave both lists at
  // one entry and say so in the log.
  registry->AddData(&chair);
  EXPECT_EQ(registry->allFurniture.size(), 1u);
  EXPECT_EQ(registry->chairList.size(), 1u);
  EXPECT_TRUE(log.Contains("registered already"));

  auto* kind = AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>("111_Chair");
  // Removing at zero must not go negative. The later sequence places one and removes two, so the
  // count goes 1, 0 and stays 0.
  registry->RemoveFarmLifeInFarm(kind);
  EXPECT_EQ(registry->GetFarmLifeInFarm(kind), 0);
  registry->PlaceFarmLifeInFarm(kind);
  registry->RemoveFarmLifeInFarm(kind);
  registry->RemoveFarmLifeInFarm(kind);
  EXPECT_EQ(registry->GetFarmLifeInFarm(kind), 0);
}

// Each working kind joins its own list, and only that one, and leaves it again on removal, with
// what is counted beside it: a counter under its station, a plot or stable in the farm counts.
TEST_F(FurnitureDataManagerTest, EachKindJoinsAndLeavesOnlyItsOwnList) {
  using namespace Furniture;
  using Base = BaseClass::FurnitureBase;
  auto* stove = AssetDatabase::Find<CookingStationDataSO>("Stove");
  auto* chairKind = AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>("111_Chair");
  auto* plantKind = AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>("701_Carrot");
  auto* animalKind = AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>("751_Hen");
  ASSERT_TRUE(plantKind && animalKind);
  // The order of these sizes is a contract with the table of cases below: entry 6 is cooking
  // counters, 10 plots and 11 stables, and the loop picks the kind of asset by those positions. A
  // list added in the middle would shift them all.
  auto sizes = [&] {
    FurnitureDataManager& r = *registry;
    return std::vector<size_t>{r.allTableList.size(),   r.tableList.size(),        r.doorList.size(),
                               r.foodDeliverList.size(), r.dishDeliverList.size(),  r.preparationCounterList.size(),
                               r.cookingCounterList.size(), r.fridgeList.size(),    r.windowList.size(),
                               r.chairList.size(),      r.plantPlotList.size(),    r.animalStableList.size()};
  };
  // Each piece is made by a function and not up front, so it comes into being only when its case
  // runs. A table is the one kind that joins two lists, since an unjoined table stands in both
  // allTableList and tableList.
  struct Case {
    const char* what;
    std::function<Base&()> piece;
    std::vector<size_t> lists;
  } cases[] = {
      {"table", [&]() -> Base& { return Bare<TableFurniture>(); }, {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"door", [&]() -> Base& { return Bare<DoorFurniture>(); }, {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"food pass", [&]() -> Base& { return Bare<SingleInteract::FoodDeliverFurniture>(); },
       {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"dish return", [&]() -> Base& { return Bare<SingleInteract::DishDeliverFurniture>(); },
       {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"preparation counter",
       [&]() -> Base& { return Bare<SingleInteract::PreparationCounterFurniture>(); },
       {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
      {"cooking counter",
       [&]() -> Base& {
         // The station has to be on the counter before it is registered, because the registry
         // counts it under that station at that moment.
         auto& counter = Bare<MultiInteract::CookingCounterFurniture>();
         counter.cookingStationData = stove;
         return counter;
       },
       {0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0}},
      {"fridge", [&]() -> Base& { return Bare<MultiInteract::FridgeFurniture>(); },
       {0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},
      {"window", [&]() -> Base& { return Bare<NotInteract::WindowFurniture>(); },
       {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}},
      {"chair", [&]() -> Base& { return Bare<ChairFurniture>(); }, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
      {"plot", [&]() -> Base& { return Bare<SingleInteract::PlantPlotFurniture>(); },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
      {"stable", [&]() -> Base& { return Bare<SingleInteract::AnimalStableFurniture>(); },
       {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
  };
  const std::vector<size_t> none(12, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Base& piece = c.piece();
    // Which counters should move is worked out from the expected lists, so a row needs no extra
    // columns for the farm count and the station count.
    const bool farm = c.lists[10] + c.lists[11] > 0, cooking = c.lists[6] > 0;
    // Farm pieces take only their own kind of asset.
    auto* kind = c.lists[10] ? plantKind : c.lists[11] ? animalKind : chairKind;
    piece.ChangeFurnitureBaseSo(kind);
    // Registering must raise exactly the expected lists. The farm count rises only for a plot or a
    // stable, and the stove's count only for the cooking counter.
    registry->AddData(&piece);
    EXPECT_EQ(sizes(), c.lists);
    EXPECT_EQ(registry->GetFarmLifeInFarm(kind), farm ? 1 : 0);
    EXPECT_EQ(registry->GetStationInKitchenIndex(stove), cooking ? 1 : 0);
    // Removal has to undo everything the add did. Since the registry is shared by all rows,
    // anything left here would also upset the next row's sizes.
    registry->RemoveData(&piece);
    EXPECT_EQ(sizes(), none);
    EXPECT_EQ(registry->GetFarmLifeInFarm(kind), 0);
    EXPECT_EQ(registry->GetStationInKitchenIndex(stove), 0);
    EXPECT_TRUE(registry->allFurniture.empty());
  }
}

}  // namespace
