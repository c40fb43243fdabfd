// The placement rule as the placing tools run it each time the pointer enters another cell.
#include <gtest/gtest.h>

#include "Scripts/Tessarets/FurnitureData/FridgeSO.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Grid::GridType;

constexpr zeve::Color kGreen{0.145f, 1.f, 0.639f, 1.f};
constexpr zeve::Color kRed{1.f, 0.076f, 0.145f, 1.f};

class PlacementRuleTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  Furniture::BaseClass::FurnitureBase* Preview() { return w.building->previewFurniture.get(); }
  // The verdict at a cell for the current tool's preview standing there as `type`.
  bool GreenAt(GridType type, int x, int y) {
    Preview()->gridType = type;
    w.building->oldGridPosition = {-1, -1};
    w.PointAt(x, y);
    const bool green = w.building->canPlaceBuilding;
    zeve::SpriteRenderer* frame = Preview()->selectSpriteRenderer.Get(*Preview());
    EXPECT_EQ(frame->color, green ? kGreen : kRed);
    // The verdict is drawn in the piece's row, or that row's floor would hide it.
    EXPECT_EQ(frame->sortingLayerName(), Preview()->MainSprite()->sortingLayerName());
    return green;
  }

  buildingtest::BuildingWorld& w = *this;  // the world this fixture is, by its old name
};

TEST_F(PlacementRuleTest, RowsByGridTypeWithTheKitchenVariants) {
  struct Case {
    bool kitchenTool;
    GridType type;
    int x, y;
    bool green;
  };
  const Case cases[] = {
      {false, GridType::Both, 3, 3, true},   {false, GridType::Both, 3, 2, false}, {false, GridType::Both, 3, 4, false},
      {false, GridType::Wall, 3, 5, true},   {false, GridType::Wall, 3, 3, false}, {false, GridType::Floor, 3, 0, true},
      {false, GridType::Floor, 3, 3, true},  {false, GridType::Floor, 3, 4, false},
      // The kitchen's floor pieces stand on rows 0 and 3, and not in its first or last column.
      {true, GridType::Floor, 12, 0, true},  {true, GridType::Floor, 12, 3, true},  {true, GridType::Floor, 12, 1, false},
      {true, GridType::Floor, 12, 2, false}, {true, GridType::Floor, 10, 0, false}, {true, GridType::Floor, 15, 3, false},
      {true, GridType::Floor, 12, 4, false},
      // Each tool keeps to its side of the kitchen, whatever the kind's zones say.
      {true, GridType::Floor, 5, 0, false},  {false, GridType::Floor, 12, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.kitchenTool ? "kitchen " : "normal ") << static_cast<int>(c.type) << " at "
                                    << c.x << "," << c.y);
    if (c.kitchenTool) w.BuildKitchen("FloorDecoration", "302_Floor_Fern");
    else w.Build("FloorDecoration", "302_Floor_Fern");
    EXPECT_EQ(GreenAt(c.type, c.x, c.y), c.green);
  }
}

TEST_F(PlacementRuleTest, EveryFootprintCellIsTested) {
  using Size = Tessarets::FurnitureData::FurnitureSize;
  struct Case {
    bool kitchenTool;
    const char* templ;
    const char* kind;
    Size size;  // the fridge is made two cells wide, so its footprint can cross the kitchen's edge
    int x, y;
    bool green;
  };
  const Case cases[] = {
      {true, "Fridge", "151_Fridge_Test", Size::X2Y1, 12, 0, true},
      {true, "Fridge", "151_Fridge_Test", Size::X2Y1, 11, 0, false},  // covers column 10, the kitchen's first
      {true, "Fridge", "151_Fridge_Test", Size::X2Y1, 10, 0, false},  // covers column 9, in the diner
      {false, "Table", "101_Table_Test", Size::X2Y1, 10, 1, false},   // its anchor is in the kitchen
      {false, "Table", "101_Table_Test", Size::X2Y1, 4, 1, true},
      {false, "Table", "101_Table_Test", Size::X2Y1, 0, 1, false},    // column -1 does not exist
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.templ << " at " << c.x << "," << c.y);
    if (c.kitchenTool) w.BuildKitchen(c.templ, c.kind);
    else w.Build(c.templ, c.kind);
    ASSERT_NE(w.building->previewFurniture.get(), nullptr);
    w.building->previewFurniture->furnitureSize = c.size;
    // A fridge's footprint is its asset's.
    if (auto* fridge = dynamic_cast<Tessarets::FurnitureData::FridgeSO*>(w.building->previewFurniture->GetFurnitureBaseSo()))
      fridge->furnitureSize = c.size;
    w.PointAt(c.x, c.y);
    EXPECT_EQ(w.building->canPlaceBuilding, c.green);
  }
}

TEST_F(PlacementRuleTest, AFootprintCellOverABuildingOrInTheKitchenIsRed) {
  w.Spawn("Chair", "111_Chair_Test", 3, 1);
  w.Build("Table", "101_Table_Test");
  w.PointAt(4, 1);  // covers 4 and 3
  EXPECT_FALSE(w.building->canPlaceBuilding);
  w.PointAt(5, 1);
  EXPECT_TRUE(w.building->canPlaceBuilding);
  EXPECT_EQ(w.building->gridFurnitureSize, (std::vector<Grid::GridPosition>{{5, 1}, {4, 1}}));
}

TEST_F(PlacementRuleTest, MovingWithinACellEvaluatesNothingAndReturningFromOffTheGridDoes) {
  w.Build("FloorDecoration", "302_Floor_Fern");
  w.PointAt(3, 0);
  ASSERT_TRUE(w.building->canPlaceBuilding);
  w.Cell(3, 0)->isHaveBuilding = true;  // the cell fills, but the pointer stays in it
  System::ScriptedPointer::MoveTo(Grid::GridSystem::GetWorldPosition({3, 0}) + zeve::Vector3{0.1f, 0.05f, 0});
  w.world.Step();
  EXPECT_TRUE(w.building->canPlaceBuilding);
  w.PointAt(3, 12);  // off the grid
  EXPECT_FALSE(w.building->canPlaceBuilding);
  EXPECT_EQ(w.building->oldGridPosition, (Grid::GridPosition{-1, -1}));
  w.PointAt(3, 0);
  EXPECT_FALSE(w.building->canPlaceBuilding);
  w.Cell(3, 0)->isHaveBuilding = false;
}

TEST_F(PlacementRuleTest, OverThePhoneThePreviewHidesAndComesBackInTheSameCell) {
  w.Build("FloorDecoration", "302_Floor_Fern");
  w.PointAt(3, 0);
  ASSERT_TRUE(w.building->canPlaceBuilding);
  w.building->pointerOverUI = true;
  w.normal->Update();
  EXPECT_FALSE(w.building->canPlaceBuilding);
  w.building->pointerOverUI = false;
  w.normal->Update();
  EXPECT_TRUE(w.building->canPlaceBuilding);
}

}  // namespace
