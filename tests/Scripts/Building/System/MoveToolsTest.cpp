// The move tools end to end: the scripted pointer hovers, presses on a placed piece, drags the
// ghost and releases; the piece moves for free or stays.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Scripts/Building/System/BuildingDebug.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Save/SaveSystem.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Furniture::BaseClass::FurnitureBase;
using Furniture::NotInteract::ChairFurniture;
using Furniture::SingleInteract::TableFurniture;
using System::BuildingMode;

// The frame colours are compared exactly. Red marks a piece that a press will not pick up, orange
// one that it will.
constexpr zeve::Color kRed{1.f, 0.076f, 0.145f, 1.f};
constexpr zeve::Color kOrange{1.f, 0.509f, 0.106f, 1.f};

// The building world with the verdict lines switched on.
struct MoveWorld : buildingtest::BuildingWorld {
  // The flags are set here so that they are on before a test spawns a piece or opens a tool.
  explicit MoveWorld(const char* extraAssets = nullptr) : BuildingWorld(extraAssets) {
    building->showDebug = true;
    Save::SaveSystem::IsShowDebug = true;  // the verdict lines are what the tests read
  }

  // A table with chairs on the asked seats, bound as a loaded layout binds them.
  TableFurniture* TableAt(int x, int y, bool left, bool right) {
    // A table anchored at x covers x and x - 1, so its left seat is at x + 1 and its right seat at
    // x - 2. For (5,1) the table holds columns 5 and 4, the left chair stands at 6 and the right
    // one at 3.
    auto* table = static_cast<TableFurniture*>(Spawn("Table", "101_Table_Test", x, y));
    if (left) Spawn("Chair", "111_Chair_Test", x + 1, y);
    if (right) Spawn("Chair", "111_Chair_Test", x - 2, y);
    // This has to come after the chairs are spawned, because it binds the ones that already stand
    // on the seats.
    table->SetupChair();
    return table;
  }
  // A fern holds a single cell and serves the tests as the plain obstacle.
  FurnitureBase* Fern(int x, int y) { return Spawn("FloorDecoration", "302_Floor_Fern", x, y); }
  // Press on one cell, let go over another.
  void Move(int fromX, int fromY, int toX, int toY) {
    // The pointer enters the cell before the press, so the tool has a hovered piece to pick up.
    // The second PointAt lets the target be judged before the release acts on that verdict.
    PointAt(fromX, fromY);
    Press();
    PointAt(toX, toY);
    Release();
  }
  // A right press and release without moving in between closes the open tool.
  void QuickRightPress() {
    Press(zeve::MouseButton::Right);
    Release(zeve::MouseButton::Right);
  }
  // Null for a free cell. Carpets are not found this way, as a cell keeps them in carpetFurniture.
  FurnitureBase* At(int x, int y) { return Cell(x, y)->building.get(); }
  FurnitureBase* Ghost() { return building->previewFurniture.get(); }
  // A piece without a main sprite counts as not shown. Alpha has no such check and needs a piece
  // that has one.
  static bool Shown(const FurnitureBase& piece) { return piece.MainSprite() && piece.MainSprite()->enabled(); }
  static float Alpha(const FurnitureBase& piece) { return piece.MainSprite()->color.a; }
  // Gives the colour whether or not the frame is enabled, so visibility has to be checked
  // separately.
  static zeve::Color Frame(FurnitureBase& piece) { return piece.selectSpriteRenderer.Get(piece)->color; }

  // Being a member, the log is opened after the base world is built and before any test step.
  // Counts and searches therefore cover everything a test does, its setup and each hover included.
  zeve::LogCapture log;
};

// The piece starts at anchor 5 and covers columns 5 and 4. Moved to 4 it covers 4 and 3, sharing
// column 4 with its old place. Moved to 3 it covers 3 and 2, which is where the second piece
// stands.
TEST(MoveToolsTest, APieceMayOverlapItsOwnCellsButNoOtherPiece) {
  struct Case {
    const char* what;
    bool carpet;      // else a table
    int blockX;       // a second piece at (blockX, 1) when not -1
    bool blockCarpet; // that piece is a carpet, else a fern
    int toX;
    bool moved;
    const char* why;
  };
  // Carpets and other pieces are held in separate fields of a cell. That is why a carpet is
  // stopped by a carpet but slides under a fern.
  const Case cases[] = {
      {"table over its own old cell", false, -1, false, 4, true, "Can Place Building"},
      {"table onto a fern", false, 2, false, 3, false, "building != buildingSystem.moveFurniture"},
      {"carpet over its own old cell", true, -1, false, 4, true, "Can Place Building"},
      {"carpet onto another carpet", true, 2, true, 3, false, "carpetFurniture != buildingSystem.moveFurniture"},
      {"carpet under a fern", true, 2, false, 3, true, "Can Place Building"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoveWorld fresh;
    MoveWorld& f = fresh;
    FurnitureBase* piece = c.carpet ? f.Spawn("Carpet", "401_Carpet_Test", 5, 1) : f.Spawn("Table", "101_Table_Test", 5, 1);
    if (c.blockX >= 0) {
      if (c.blockCarpet) f.Spawn("Carpet", "401_Carpet_Test", c.blockX, 1);
      else fresh.Fern(c.blockX, 1);
    }
    f.building->ChangeMode(BuildingMode::Move);
    fresh.Move(5, 1, c.toX, 1);
    EXPECT_TRUE(fresh.log.Contains(std::string("BuildingSystem // ") + c.why));
    // After a refused drop the piece must still be found at its start, so the checks below serve
    // both outcomes.
    const int anchor = c.moved ? c.toX : 5;
    EXPECT_EQ(piece->currentGridPosition, Grid::GridPosition(anchor, 1));
    // Looks in the field that belongs to the kind moved, for a fern may stand in the same cell as
    // the carpet.
    auto holder = [&](int x) -> FurnitureBase* {
      Grid::GridCellData* cell = f.Cell(x, 1);
      return c.carpet ? cell->carpetFurniture.get() : cell->building.get();
    };
    EXPECT_EQ(holder(anchor), piece);
    EXPECT_EQ(holder(anchor - 1), piece);
    if (c.moved) {
      // Only column 5 is checked, since on a move to 4 the piece rightly goes on holding column 4.
      EXPECT_NE(holder(5), piece);  // the old anchor cell is given up
    }
    EXPECT_EQ(MoveWorld::Alpha(*piece), 1.f);
    // The ghost goes after a refused drop as well as after a successful one.
    EXPECT_EQ(fresh.Ghost(), nullptr);
    EXPECT_TRUE(f.move->enabled());  // the tool stays for the next move
    // The amount is the same after every case: neither a move nor a refused drop costs or returns
    // money.
    EXPECT_EQ(f.Money(), 1000);
  }
}

// Each combination of chairs has its own numbered text: 1 for both, 2 for the left one only, 3 for
// the right one only and 4 for none. The cases pin down which branch refused, not just that one
// did.
TEST(MoveToolsTest, ATableIsRefusedWhereAColumnItCoversHoldsThreeOtherPieces) {
  struct Case {
    bool left, right;
    // Each fern adds one piece to its column and leaves row 1 free, so that in column 7 or 8 only
    // the count can stop the table. In the last case the table leaves row 1 of column 5 for row 2:
    // ferns at rows 0 and 3 make two others, and counting the table itself would make three and
    // refuse the move.
    std::vector<std::pair<int, int>> ferns;
    int toX, toY;
    const char* text;  // null: the drop is allowed
  };
  // The table starts at (5,1); at (8,1) it covers columns 8 and 7.
  const Case cases[] = {
      {true, true, {{7, 0}, {7, 2}, {7, 3}}, 8, 1, "3 | 1.Full furniture in this X position : 7"},
      {true, false, {{7, 0}, {7, 2}, {7, 3}}, 8, 1, "3 | 2.Full furniture in this X position : 7"},
      {false, true, {{7, 0}, {7, 2}, {7, 3}}, 8, 1, "3 | 3.Full furniture in this X position : 7"},
      {false, false, {{7, 0}, {7, 2}, {7, 3}}, 8, 1, "3 | 4.Full furniture in this X position : 7"},
      {false, false, {{8, 3}, {8, 0}, {8, 2}}, 8, 1, "3 | 4.Full furniture in this X position : 8"},
      {true, true, {{7, 0}, {7, 2}}, 8, 1, nullptr},  // two others are allowed
      // The table's own old cell in the column does not count.
      {false, false, {{5, 0}, {5, 3}}, 5, 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << c.right << " to " << c.toX << "," << c.toY << " with " << c.ferns.size());
    MoveWorld fresh;
    TableFurniture* table = fresh.TableAt(5, 1, c.left, c.right);
    // The ferns come after the table and its chairs and before the tool opens, so the columns are
    // full when the drop is judged.
    for (auto [x, y] : c.ferns) fresh.Fern(x, y);
    fresh.building->ChangeMode(BuildingMode::Move);
    fresh.Move(5, 1, c.toX, c.toY);
    if (c.text) {
      // Exactly once: the target is judged one time, and hovering the table at its start must not
      // give this verdict.
      EXPECT_EQ(fresh.log.Count(std::string("BuildingSystem // ") + c.text), 1);
      EXPECT_EQ(table->currentGridPosition, Grid::GridPosition(5, 1));
    } else {
      EXPECT_FALSE(fresh.log.Contains("Full furniture"));
      EXPECT_EQ(table->currentGridPosition, Grid::GridPosition(c.toX, c.toY));
    }
  }
}

// The seats follow from the anchor: 23 + 1 = 24 is past the last column, and 1 - 2 = -1 is before
// the first. With only a left chair, anchor 1 fits: the table covers 1 and 0 and the chair stands
// at 2.
TEST(MoveToolsTest, ATableWhoseChairWouldFallOffTheGridIsNotShownThere) {
  struct Case {
    bool left, right;
    int x;  // the anchor column pointed at, row 0
    bool shown;
  };
  const Case cases[] = {
      {true, false, 23, false},  // the grid's last column: the left chair would stand at 24
      {false, true, 1, false},   // the right chair would stand at -1
      {true, true, 1, false},
      {true, false, 1, true},
      {false, false, 23, true},  // shown, though red: the farm is no place for a table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << c.right << " at " << c.x);
    MoveWorld fresh;
    fresh.TableAt(5, 1, c.left, c.right);
    fresh.building->ChangeMode(BuildingMode::Move);
    fresh.PointAt(5, 1);
    fresh.Press();
    // A green cell comes first, so that the change at the next cell is due to that cell and not to
    // a ghost that was never shown.
    fresh.PointAt(7, 0);
    ASSERT_TRUE(fresh.building->canPlaceBuilding);
    fresh.PointAt(c.x, 0);
    // The same ghost is used again below: the tool hides it where it does not fit and shows it
    // again, without making a new one.
    FurnitureBase* ghost = fresh.Ghost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(MoveWorld::Shown(*ghost), c.shown);
    // Only anchor 1 with a fitting chair is green. At 23 the table without chairs is shown but
    // refused.
    EXPECT_EQ(fresh.building->canPlaceBuilding, c.shown && c.x == 1);
    // Back in the cell judged before: judged again, green and shown.
    fresh.PointAt(7, 0);
    EXPECT_TRUE(MoveWorld::Shown(*ghost));
    EXPECT_TRUE(fresh.building->canPlaceBuilding);
  }
}

// The first table at (5,1) has its seats at (6,1) and (3,1), the second at (8,3) has them at (9,3)
// and (6,3). A hop must free the old seat, fill the new one and turn the chair to face the side it
// now sits on.
TEST(MoveToolsTest, AChairThatHopsSeatsLeavesEveryTableWithItsRealSeatCount) {
  struct Case {
    const char* what;
    bool fromRight;  // the chair starts on the table's right seat (3,1), else its left (6,1)
    int toX, toY;
    int seatsFirst, seatsSecond;
    bool toSecond;
    Directions facing;
  };
  const Case cases[] = {
      {"left seat to the other seat of its table", false, 3, 1, 1, 0, false, Directions::Right},
      {"left seat to another table", false, 9, 3, 0, 1, true, Directions::Left},
      {"right seat to the other seat of its table", true, 6, 1, 1, 0, false, Directions::Left},
      {"right seat to another table", true, 6, 3, 0, 1, true, Directions::Right},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoveWorld fresh;
    // Just one seat is filled, the one the chair starts from, which leaves the opposite seat free
    // to hop to.
    TableFurniture* first = fresh.TableAt(5, 1, !c.fromRight, c.fromRight);
    TableFurniture* second = fresh.TableAt(8, 3, false, false);
    const int fromX = c.fromRight ? 3 : 6;
    auto* chair = static_cast<ChairFurniture*>(fresh.At(fromX, 1));
    ASSERT_NE(chair, nullptr);
    // The counts below mean something only if the chair was bound to begin with.
    ASSERT_EQ(first->availableSeatAmount, 1);
    fresh.building->ChangeMode(BuildingMode::Move);
    fresh.Move(fromX, 1, c.toX, c.toY);
    EXPECT_EQ(fresh.At(c.toX, c.toY), chair);
    EXPECT_EQ(fresh.At(fromX, 1), nullptr);
    EXPECT_EQ(first->availableSeatAmount, c.seatsFirst);
    EXPECT_EQ(second->availableSeatAmount, c.seatsSecond);
    // Checked on the first table in every case. Even when the chair stays with that table, its
    // former seat must no longer point to it.
    EXPECT_EQ((c.fromRight ? first->rightFoodOnTable : first->leftFoodOnTable).chair.get(), nullptr)
        << "the seat it left is free";
    // The bond is kept on both sides, so the chair's table and the table's seat are both checked.
    EXPECT_EQ(chair->table.get(), c.toSecond ? second : first);
    EXPECT_EQ(chair->direction, c.facing);
    TableFurniture* owner = c.toSecond ? second : first;
    EXPECT_EQ((c.facing == Directions::Left ? owner->leftFoodOnTable : owner->rightFoodOnTable).chair.get(), chair);
  }
}

// No table has a seat at (8,0), so the drop is refused. The chair must then keep its cell, its
// seat and its place in the table's count.
TEST(MoveToolsTest, AChairDroppedAwayFromAFreeSeatStaysBound) {
  MoveWorld w;
  TableFurniture* table = w.TableAt(5, 1, true, false);
  auto* chair = static_cast<ChairFurniture*>(w.At(6, 1));
  w.building->ChangeMode(BuildingMode::Move);
  w.Move(6, 1, 8, 0);
  EXPECT_TRUE(w.log.Contains("BuildingSystem // !buildingSystem.canPlaceBuilding"));
  EXPECT_EQ(w.At(6, 1), chair);
  EXPECT_EQ(w.At(8, 0), nullptr);
  EXPECT_EQ(table->leftFoodOnTable.chair.get(), chair);
  EXPECT_EQ(table->availableSeatAmount, 1);
}

// The targets cover several kinds of overlap. At (6,1) and (4,1) the group lands partly on its own
// old cells, at (5,0) it shifts by one row, and at (2,3) the right chair ends in column 0, the
// edge of the grid.
TEST(MoveToolsTest, ATableTakesItsChairsAlongOnTheirSeats) {
  const Grid::GridPosition targets[] = {{6, 1}, {4, 1}, {5, 0}, {2, 3}};
  for (Grid::GridPosition to : targets) {
    SCOPED_TRACE(testing::Message() << to.x << "," << to.y);
    MoveWorld fresh;
    TableFurniture* table = fresh.TableAt(5, 1, true, true);
    auto* left = static_cast<ChairFurniture*>(fresh.At(6, 1));
    auto* right = static_cast<ChairFurniture*>(fresh.At(3, 1));
    fresh.building->ChangeMode(BuildingMode::Move);
    fresh.Move(5, 1, to.x, to.y);
    EXPECT_EQ(table->currentGridPosition, to);
    // Exactly the four new cells are held, by table and chairs.
    for (int x = 0; x < 10; ++x)
      for (int y = 0; y < 4; ++y) {
        // Worked out for each cell from the new anchor. For (6,1) the table holds 6 and 5, the
        // left chair 7 and the right chair 4; any other cell must be empty, so an old cell that
        // was not cleared shows up.
        FurnitureBase* expected = nullptr;
        if (y == to.y && (x == to.x || x == to.x - 1)) expected = table;
        if (y == to.y && x == to.x + 1) expected = left;
        if (y == to.y && x == to.x - 2) expected = right;
        EXPECT_EQ(fresh.At(x, y), expected) << x << "," << y;
        // The flag is stored beside the pointer and has to change together with it.
        EXPECT_EQ(fresh.Cell(x, y)->isHaveBuilding, expected != nullptr) << x << "," << y;
      }
    EXPECT_EQ(table->leftFoodOnTable.chair.get(), left);
    EXPECT_EQ(table->rightFoodOnTable.chair.get(), right);
    // Still two: the chairs are neither dropped from the count nor counted twice by the move.
    EXPECT_EQ(table->availableSeatAmount, 2);
    EXPECT_EQ(left->direction, Directions::Left);
    EXPECT_EQ(right->direction, Directions::Right);
    EXPECT_EQ(fresh.Ghost(), nullptr);
  }
}

// Each case carries the piece to a cell where a drop would succeed and then closes the tool
// without releasing there. The move must be undone in full, in each of the three move tools.
TEST(MoveToolsTest, ClosingTheToolWhileCarryingLeavesThePieceWhereItStood) {
  struct Case {
    BuildingMode mode;
    const char* templ;
    const char* kind;
    int x, y, toX, toY;
  };
  const Case cases[] = {
      {BuildingMode::Move, "FloorDecoration", "302_Floor_Fern", 7, 0, 2, 2},
      {BuildingMode::Move, "Table", "101_Table_Test", 5, 1, 8, 2},
      {BuildingMode::MoveKitchen, "Fridge", "151_Fridge_Test", 12, 0, 13, 0},
      {BuildingMode::MoveFarm, "PlantCrop", "601_Carrot", 17, 0, 19, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    MoveWorld fresh;
    FurnitureBase* piece = fresh.Spawn(c.templ, c.kind, c.x, c.y);
    fresh.building->ChangeMode(c.mode);
    fresh.PointAt(c.x, c.y);
    fresh.Press();
    fresh.PointAt(c.toX, c.toY);
    ASSERT_EQ(fresh.building->moveFurniture.get(), piece);
    // The target is green, so the piece stays because the tool was closed and not because the cell
    // refused it.
    ASSERT_TRUE(fresh.building->canPlaceBuilding);
    EXPECT_LT(MoveWorld::Alpha(*piece), 1.f);  // dimmed while carried
    fresh.QuickRightPress();
    // The closed tool remains the current module and is only disabled.
    EXPECT_EQ(fresh.building->currentModule->enabled(), false);
    EXPECT_EQ(fresh.building->moveFurniture.get(), nullptr);
    EXPECT_EQ(fresh.Ghost(), nullptr);
    EXPECT_EQ(piece->currentGridPosition, Grid::GridPosition(c.x, c.y));
    EXPECT_EQ(fresh.At(c.x, c.y), piece);
    EXPECT_EQ(fresh.At(c.toX, c.toY), nullptr);
    EXPECT_EQ(MoveWorld::Alpha(*piece), 1.f);
    // The cast gives null for pieces that are not farm items, and the check then passes. A farm
    // item is marked as at work while carried, and closing the tool must lift that mark.
    auto* farm = dynamic_cast<Furniture::BaseClass::FarmInteractFurniture*>(piece);
    EXPECT_FALSE(farm && farm->IsWork());
  }
}

TEST(MoveToolsTest, AFarmItemAtWorkCannotBePickedUpAndKeepsItsMark) {
  MoveWorld w;
  auto* busy = static_cast<Furniture::BaseClass::FarmInteractFurniture*>(w.Spawn("PlantCrop", "601_Carrot", 17, 0));
  // Set before the tool opens, as if someone were already working there, so the mark is not the
  // tool's own.
  busy->worker.working = true;
  w.building->ChangeMode(BuildingMode::MoveFarm);
  w.PointAt(17, 0);
  EXPECT_EQ(w.Frame(*busy), kRed);
  w.Move(17, 0, 19, 0);
  EXPECT_EQ(w.At(17, 0), busy);
  EXPECT_EQ(w.At(19, 0), nullptr);
  // Both the press and the release had no effect: nothing was ever carried.
  EXPECT_EQ(w.building->moveFurniture.get(), nullptr);
  w.QuickRightPress();  // closing the tool gives back only what it reserved
  EXPECT_TRUE(busy->IsWork());
}

// The second carrot at (18,0) is the occupied cell. Row 5 is a wall row, and column 15 lies
// outside the farm, so each refusal comes from a different rule.
TEST(MoveToolsTest, AFarmItemMovesOnlyOverFarmFloor) {
  struct Case {
    int toX, toY;
    bool moved;
    const char* why;
  };
  const Case cases[] = {
      {20, 2, true, "Can Place Building"},
      {17, 0, true, "Can Place Building"},  // back onto itself
      {18, 0, false, "building != buildingSystem.moveFurniture"},
      {17, 5, false, "Plant On Floor Only"},
      {15, 0, false, "Farm need to place in Farm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.toX << "," << c.toY);
    MoveWorld fresh;
    auto* plot = static_cast<Furniture::BaseClass::FarmInteractFurniture*>(fresh.Spawn("PlantCrop", "601_Carrot", 17, 0));
    fresh.Spawn("PlantCrop", "601_Carrot", 18, 0);
    fresh.building->ChangeMode(BuildingMode::MoveFarm);
    fresh.PointAt(17, 0);
    EXPECT_EQ(MoveWorld::Frame(*plot), kOrange);
    fresh.Press();
    // The tool sets the same mark that work sets, so it has to be lifted on release, whether the
    // drop succeeds or is refused.
    EXPECT_TRUE(plot->IsWork());  // kept from employees while carried
    fresh.PointAt(c.toX, c.toY);
    fresh.Release();
    EXPECT_TRUE(fresh.log.Contains(std::string("BuildingSystem // ") + c.why));
    EXPECT_EQ(plot->currentGridPosition, c.moved ? Grid::GridPosition(c.toX, c.toY) : Grid::GridPosition(17, 0));
    // The position kept by the piece and the piece kept by the cell must agree after either
    // outcome.
    EXPECT_EQ(fresh.At(plot->currentGridPosition->x, plot->currentGridPosition->y), plot);
    EXPECT_FALSE(plot->IsWork());
    // The one cell from which the plot is worked is its own, so the list has to follow the plot
    // and must not keep the old cell.
    EXPECT_EQ(plot->interactGridList, std::vector<Grid::GridPosition>{*plot->currentGridPosition});
  }
}

// The fern stands in the kitchen but is no kitchen piece, so this tool neither frames it nor picks
// it up. The fridge is then moved with the same tool still open.
TEST(MoveToolsTest, TheKitchenToolLeavesFloorDecorationsAndDeniesAnEmptyPress) {
  MoveWorld w;
  FurnitureBase* fern = w.Spawn("FloorDecoration", "302_Floor_Fern", 12, 0);
  FurnitureBase* fridge = w.Spawn("Fridge", "151_Fridge_Test", 14, 3);
  w.building->ChangeMode(BuildingMode::MoveKitchen);
  w.Move(12, 0, 13, 0);
  EXPECT_EQ(w.At(12, 0), fern);
  EXPECT_FALSE(fern->selectSpriteRenderer.Get(*fern)->enabled());
  // Counted over the whole log so far, so the empty press gives one denial and the release after
  // it adds none.
  EXPECT_EQ(w.log.Count("BuildingSystem // Can't build"), 1);  // nothing picked up: denied
  // A kitchen piece keeps to the kitchen's rows 0 and 3 and stays off its edge columns.
  w.Move(14, 3, 15, 3);
  EXPECT_EQ(w.At(14, 3), fridge);
  w.Move(14, 3, 11, 0);
  // The drop refused just before left the tool ready, and the next one succeeds from the same
  // starting cell.
  EXPECT_EQ(w.At(11, 0), fridge);
}

}  // namespace

namespace {

// The entry takes the mode by its name. A known name opens the tool, presses at pressCell and
// carries the piece to pointerCell; an unknown one is logged and leaves the table alone.
TEST(MoveToolsTest, TheDebugEntryOpensAMoveToolAndCarriesAPieceToThePointerCell) {
  struct Case {
    const char* mode;
    bool carried;
  };
  for (const Case& c : {Case{"Move", true}, Case{"Teleport", false}}) {
    SCOPED_TRACE(c.mode);
    MoveWorld w;
    FurnitureBase* table = w.Spawn("Table", "101_Table_Test", 5, 1);
    auto& entry = w.world.Create("Debug").AddComponent<System::BuildingDebug>();
    entry.enterOnStart = true;
    entry.mode = c.mode;
    entry.pressCell = {5, 1};
    entry.pointerCell = {3, 2};
    // The entry acts while the world runs, so the world is stepped several times before anything
    // is checked.
    for (int i = 0; i < 6; ++i) w.world.Step();
    EXPECT_EQ(w.building->moveFurniture.get(), c.carried ? table : nullptr);
    EXPECT_EQ(w.log.Contains("BuildingDebug: '" + std::string(c.mode) + "' is no building mode"), !c.carried);
    // The remaining checks need an open tool, which an unknown mode does not give.
    if (!c.carried) continue;
    EXPECT_TRUE(w.move->enabled());
    // The last cell judged is the pointer cell, so the table is over (3,2) and covers columns 3
    // and 2.
    EXPECT_EQ(w.building->oldGridPosition, Grid::GridPosition(3, 2));
    EXPECT_TRUE(w.building->canPlaceBuilding);
  }
}

}  // namespace

namespace {

// Each move tool outlines the piece under the pointer, in the colour of what a press would do, and
// puts the outline away when the pointer moves on to a free cell of its zone.
TEST(MoveToolsTest, HoveringAPieceShowsItsFrameUntilThePointerMovesOn) {
  // The away cell must be free and in the tool's own zone, so that the frame goes because the
  // pointer left and not because another piece took it over.
  struct Case {
    BuildingMode mode;
    const char* templ;
    const char* kind;
    int x, y;      // the piece
    int awayX;     // a free cell of the same zone, same row
    bool busy;     // a farm item someone works at
    zeve::Color colour;
  };
  const Case cases[] = {
      {BuildingMode::Move, "FloorDecoration", "302_Floor_Fern", 7, 0, 2, false, kOrange},
      {BuildingMode::Move, "Carpet", "401_Carpet_Test", 5, 2, 2, false, kOrange},
      {BuildingMode::MoveKitchen, "Fridge", "151_Fridge_Test", 12, 0, 14, false, kOrange},
      {BuildingMode::MoveFarm, "PlantCrop", "601_Carrot", 17, 0, 20, false, kOrange},
      {BuildingMode::MoveFarm, "PlantCrop", "601_Carrot", 17, 0, 20, true, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << (c.busy ? " at work" : ""));
    MoveWorld w;
    FurnitureBase* piece = w.Spawn(c.templ, c.kind, c.x, c.y);
    // Marked before the tool opens, so the first hover already shows red.
    if (c.busy) static_cast<Furniture::BaseClass::FarmInteractFurniture*>(piece)->worker.working = true;
    // The frame is fetched once and watched through all three pointer moves, so it must be the
    // same renderer that is switched on, off and on again.
    zeve::SpriteRenderer* frame = piece->selectSpriteRenderer.Get(*piece);
    ASSERT_NE(frame, nullptr);
    w.building->ChangeMode(c.mode);
    w.PointAt(c.x, c.y);
    EXPECT_TRUE(frame->enabled()) << "the frame shows";
    EXPECT_EQ(frame->color, c.colour);
    w.PointAt(c.awayX, c.y);
    EXPECT_FALSE(frame->enabled()) << "the frame goes with the pointer";
    w.PointAt(c.x, c.y);
    EXPECT_TRUE(frame->enabled()) << "and comes back with it";
  }
}

// A kitchen piece, like a diner piece, may be dropped over its own old cell but onto no other piece.
TEST(MoveToolsTest, AKitchenPieceMayOverlapItsOwnCellButNoOtherPiece) {
  // The targets use rows 0 and 3 and columns 11 to 14, which the kitchen allows. The verdict then
  // depends only on what stands in the cell.
  struct Case {
    const char* what;
    int toX, toY;
    bool moved;
    const char* why;
  };
  const Case cases[] = {
      {"back onto its own cell", 12, 0, true, "Can Place Building"},
      {"onto a free cell", 11, 3, true, "Can Place Building"},
      {"onto the stove", 13, 0, false, "building != buildingSystem.moveFurniture"},
      {"onto the other fridge", 14, 3, false, "building != buildingSystem.moveFurniture"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MoveWorld w;
    FurnitureBase* fridge = w.Spawn("Fridge", "151_Fridge_Test", 12, 0);
    FurnitureBase* stove = w.Spawn("CookingCounter", "201_Cooking_Stove", 13, 0);
    // The same kind as the moved fridge, which shows that a piece is told apart by identity and
    // not by kind.
    FurnitureBase* other = w.Spawn("Fridge", "151_Fridge_Test", 14, 3);
    w.building->ChangeMode(BuildingMode::MoveKitchen);
    w.Move(12, 0, c.toX, c.toY);
    EXPECT_TRUE(w.log.Contains(std::string("BuildingSystem // ") + c.why));
    // A refused drop leaves the fridge at (12,0), so one set of checks serves both outcomes.
    const Grid::GridPosition at = c.moved ? Grid::GridPosition(c.toX, c.toY) : Grid::GridPosition(12, 0);
    EXPECT_EQ(fridge->currentGridPosition, at);
    EXPECT_EQ(w.At(at.x, at.y), fridge);
    EXPECT_EQ(w.At(13, 0), stove);
    EXPECT_EQ(w.At(14, 3), other);
    // The neighbours are checked by cell and by their own position, as a refused drop must not
    // disturb either.
    EXPECT_EQ(stove->currentGridPosition, Grid::GridPosition(13, 0));
    EXPECT_EQ(other->currentGridPosition, Grid::GridPosition(14, 3));
  }
}

// The two tiles are fetched by name in the test below, and their defaultSprite names the picture
// that the soil checks compare with.
const char* kSoilAssets = R"({"assets": [
  {"type": "FarmCustomAutoTile", "name": "Dry", "fields": {"defaultSprite": "soil_dry"}},
  {"type": "FarmCustomAutoTile", "name": "Stall", "fields": {"defaultSprite": "soil_stall"}},
  {"type": "AnimalDataSO", "name": "701_Cow_Test", "fields": {"price": 5, "zoneCanPlace": ["Farm"]}}
]})";

// A moved plot or stable takes its soil along: the old cells are bare, the new one shows it.
TEST(MoveToolsTest, AMovedFarmItemTakesItsSoilAlong) {
  struct Case {
    const char* templ;
    const char* kind;
    const char* soil;
    int x, toX, toY;
  };
  const Case cases[] = {
      {"PlantCrop", "601_Carrot", "soil_dry", 17, 20, 2},
      {"StableStayStill", "701_Cow_Test", "soil_stall", 18, 22, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // The pictures are made before the world, because the assets loaded with it refer to them by
    // name.
    buildingtest::Pic("soil_dry");
    buildingtest::Pic("soil_stall");
    MoveWorld w(kSoilAssets);
    // The tiles are assigned before SetupTile draws the soil, which would otherwise have nothing
    // to draw for the item.
    w.tiles->plantDirt = buildingtest::A<TileMapData::FarmCustomAutoTile>("Dry");
    w.tiles->animalDirt = buildingtest::A<TileMapData::FarmCustomAutoTile>("Stall");
    FurnitureBase* item = w.Spawn(c.templ, c.kind, c.x, 0);
    w.tiles->SetupTile();  // the soil drawn as after a load
    zeve::Tilemap* soil = w.tiles->tileDirt.Get(*w.tiles);
    // Turns a grid position into the tilemap's own cell before reading the sprite; null means bare
    // ground.
    auto soilAt = [&](int x, int y) { return soil->GetSprite(TileMapData::TileMapManager::CellOf(*w.Cell(x, y))); };
    // Without soil at the start, the check that none is left behind would pass for no reason.
    ASSERT_EQ(soilAt(c.x, 0), buildingtest::Pic(c.soil));
    w.building->ChangeMode(BuildingMode::MoveFarm);
    w.Move(c.x, 0, c.toX, c.toY);
    // The soil is only worth checking once the item has really moved, so a refused drop ends the
    // test here.
    ASSERT_EQ(item->currentGridPosition, Grid::GridPosition(c.toX, c.toY));
    EXPECT_EQ(soilAt(c.x, 0), nullptr) << "no soil is left behind";
    EXPECT_EQ(soilAt(c.toX, c.toY), buildingtest::Pic(c.soil));
  }
}

}  // namespace
