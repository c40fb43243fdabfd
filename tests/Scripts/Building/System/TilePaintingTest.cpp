// The painting tool and the eyedropper end to end: the scripted pointer drags rectangles, the
// tool previews, prices, pays and paints, or drops the drag and gives the lifted wall back.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Scripts/Quest/QuestManager.h"
#include "tests/Scripts/Quest/QuestTrail.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Tessarets::LevelData::TileBaseSO;
using Tessarets::LevelData::TileType;
using System::BuildingModule::TileModule;

TileBaseSO* Style(const char* name) { return buildingtest::A<TileBaseSO>(name); }

// Colours after a fade, which lands within rounding of its target.
void ExpectColor(zeve::Color actual, zeve::Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-4);
  EXPECT_NEAR(actual.g, expected.g, 1e-4);
  EXPECT_NEAR(actual.b, expected.b, 1e-4);
  EXPECT_NEAR(actual.a, expected.a, 1e-4);
}

// The building world with a decorating quest and the looks of its tile maps.
struct TileWorld : buildingtest::BuildingWorld {
  TileWorld()
      : quests(world.Create("Quests").AddComponent<QuestManager>()), trail(quests, {QuestType::SpendDecorate}) {}

  const zeve::Sprite* Shown(zeve::SceneRef<zeve::Tilemap>& map, int x, int y) {
    return map.Get(*tiles)->GetSprite(zeve::TileCell{-x, y});
  }
  const zeve::Sprite* Wall(int x, int y) { return Shown(tiles->tileMapWall, x, y); }
  const zeve::Sprite* Floor(int x, int y) { return Shown(tiles->tileMapFloor, x, y); }
  int PreviewTiles() {
    return tiles->tileMapFloorPreView.Get(*tiles)->tileCount() + tiles->tileMapWallPreView.Get(*tiles)->tileCount();
  }
  std::vector<int> Spent() const {
    std::vector<int> out;
    for (auto [type, amount] : trail.calls)
      if (type == QuestType::SpendDecorate) out.push_back(amount);
    return out;
  }
  // Paints cells directly with a style, as a loaded layout would have them.
  void Prepaint(const char* name, const std::vector<std::pair<int, int>>& cells, int colour = 0) {
    TileBaseSO* style = Style(name);
    style->currentColorIndex = colour;
    for (auto [x, y] : cells) style->SetTileBuilding(*Cell(x, y));
    style->currentColorIndex = 0;
    tiles->SetupTile();
  }
  int CellsWith(const TileBaseSO& style) {
    int n = 0;
    for (const auto& [at, cell] : grid->gridCellDataDictionary) n += cell.tileType == style.tileType && cell.tileID == style.tileID;
    return n;
  }
  void Open(const char* name) { building->OpenChangeZoneImage(Style(name)); }
  void Drag(int x0, int y0, int x1, int y1) {
    PointAt(x0, y0);
    Press();
    PointAt(x1, y1);
  }
  zeve::SpriteRenderer& Frame() { return *tile->gridSpriteRenderer.Get(*tile); }
  // The wall rows of columns x0..x1 show the zones' plain wall, on the map and in the cells.
  void ExpectPlainWall(int x0, int x1) {
    const TileBaseSO* plain = Style("WallPlain");
    for (int x = x0; x <= x1; ++x)
      for (int y = 4; y <= 7; ++y) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        ASSERT_NE(Wall(x, y), nullptr);
        EXPECT_EQ(Wall(x, y), plain->GetTileFromGrid(*Cell(x, y)));
        EXPECT_EQ(Cell(x, y)->tileType, TileType::Wall);
      }
  }

  QuestManager& quests;
  zeve::test::QuestTrail trail;
};

class TilePaintingTest : public ::testing::Test, public TileWorld {
 protected:
  TileWorld& w = *this;  // the world this fixture is, by its old name
  zeve::LogCapture log;
};

TEST(TilePaintingPriceTest, RectanglesArePricedByTheCellsOrColumnsTheyChangeAndPaidInMoneyOrStars) {
  using Cells = std::vector<std::pair<int, int>>;
  struct Case {
    const char* what;
    const char* style;
    Cells prepaint;  // cells already showing the style
    int x0, y0, x1, y1;
    int price;  // shown while dragging, in the style's currency
    int money, stars;
    std::vector<int> quest;  // SpendDecorate amounts
    int cellsWithStyle;
    float frameW, frameH;  // in cells
  };
  const Case cases[] = {
      {"floor over both kinds of row", "FloorOak", {}, 2, 1, 4, 6, 90, 1000 - 90, 10, {90}, 9, 3, 3},
      {"floor over wall rows only", "FloorOak", {}, 2, 5, 4, 6, 0, 1000, 10, {0}, 0, 3, 0},
      {"wall over three other walls", "WallRose", {}, 2, 1, 4, 1, 45, 1000 - 45, 10, {45}, 12, 3, 4},
      {"wall with one column done", "WallRose", {{3, 4}, {3, 5}, {3, 6}, {3, 7}}, 4, 1, 2, 1, 30, 1000 - 30, 10, {30}, 12, 3, 4},
      {"floor with two cells done", "FloorOak", {{2, 0}, {4, 1}}, 2, 0, 4, 1, 40, 1000 - 40, 10, {40}, 6, 3, 2},
      {"star floor", "FloorStar", {}, 2, 0, 6, 0, 10, 1000, 10 - 10, {}, 5, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TileWorld w;
    TileBaseSO* style = Style(c.style);
    if (!c.prepaint.empty()) w.Prepaint(c.style, c.prepaint);
    w.Open(c.style);
    ASSERT_TRUE(w.tile->enabled());
    EXPECT_EQ(w.tile->isFloor, style->tileType == TileType::Floor);
    w.Drag(c.x0, c.y0, c.x1, c.y1);
    ASSERT_TRUE(w.tile->isClick);
    EXPECT_EQ(style->IsUseStarPrice() ? w.tile->starPrice : w.tile->price, c.price);
    EXPECT_EQ(w.tile->priceText.Get(*w.tile)->text, std::to_string(c.price));
    EXPECT_FLOAT_EQ(w.Frame().transform().localScale.x, c.frameW);
    EXPECT_FLOAT_EQ(w.Frame().transform().localScale.y, c.frameH);
    w.world.StepSeconds(0.3f);  // the fade has ended
    ExpectColor(w.Frame().color, TileModule::kAffordable);
    w.Release();
    EXPECT_EQ(w.Money(), c.money);
    EXPECT_EQ(w.Stars(), c.stars);
    EXPECT_EQ(w.Spent(), c.quest);
    EXPECT_EQ(w.CellsWith(*style), c.cellsWithStyle);
    // The maps show what the cells hold, and nothing of the preview is left.
    for (const auto& [at, cell] : w.grid->gridCellDataDictionary) {
      if (cell.tileID != style->tileID || cell.tileType != style->tileType) continue;
      EXPECT_EQ(at.y <= 3 ? w.Floor(at.x, at.y) : w.Wall(at.x, at.y), style->GetTileFromGrid(cell));
    }
    EXPECT_EQ(w.PreviewTiles(), 0);
    EXPECT_FALSE(w.tile->enabled());
    EXPECT_FALSE(w.building->currentGridCellData.has_value());
  }
}

TEST_F(TilePaintingTest, AFenceRedrawnOverAFencedColumnDoesNotChargeForItAgain) {
  w.Prepaint("FenceLow", {{3, 4}, {3, 5}, {3, 6}, {3, 7}});
  w.Open("FenceLow");
  w.Drag(2, 1, 4, 1);
  EXPECT_EQ(w.tile->price, 14);      // columns 2 and 4: column 3 has the fence already
  EXPECT_EQ(w.Wall(4, 5), nullptr);  // the real wall is lifted under the fence preview
  w.PointAt(3, 1);
  EXPECT_EQ(w.tile->price, 7);
  w.ExpectPlainWall(4, 4);  // the column the rectangle left has its wall back
  w.PointAt(4, 1);
  EXPECT_EQ(w.tile->price, 14);  // column 3, lifted by now, still counts as fenced
  w.Release();
  EXPECT_EQ(w.Money(), 1000 - 14);
  EXPECT_EQ(w.Spent(), std::vector<int>{14});
  const TileBaseSO* fence = Style("FenceLow");
  for (int x : {2, 3, 4}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(w.Wall(x, 4), fence->GetTileFromGrid(*w.Cell(x, 4)));
    for (int y = 5; y <= 7; ++y) EXPECT_EQ(w.Wall(x, y), nullptr);  // a fence has only its lowest row
    EXPECT_EQ(w.Cell(x, 6)->tileType, TileType::Fence);
  }
  w.ExpectPlainWall(5, 5);
}

TEST(TilePaintingAffordTest, AnUnaffordableRectangleShowsRedAndChangesNothing) {
  for (const char* name : {"FloorOak", "FenceLow"}) {
    SCOPED_TRACE(name);
    TileWorld w;
    w.inventory->inventorySO->money = 30;
    w.Open(name);
    w.Drag(1, 0, 8, 1);  // 16 floor cells or 8 fence columns
    w.world.StepSeconds(0.3f);
    ExpectColor(w.Frame().color, TileModule::kUnaffordable);
    ExpectColor(w.tile->priceText.Get(*w.tile)->color, TileModule::kUnaffordable);
    w.Release();
    EXPECT_EQ(w.Money(), 30);
    EXPECT_TRUE(w.Spent().empty());
    EXPECT_EQ(w.CellsWith(*Style(name)), 0);
    for (int x = 1; x <= 8; ++x) EXPECT_EQ(w.Cell(x, 0)->tileID, 1);
    w.ExpectPlainWall(1, 8);
    EXPECT_FALSE(w.tile->enabled());
  }
}

TEST(TilePaintingLeaveTest, LeavingMidDragPutsTheLiftedWallBackAndClearsThePreview) {
  struct Case {
    const char* how;
    void (*leave)(TileWorld&);
  };
  const Case cases[] = {
      {"quick right click",
       [](TileWorld& b) {
         b.Press(zeve::MouseButton::Right);
         b.Release(zeve::MouseButton::Right);
       }},
      {"release over the interface",
       [](TileWorld& b) {
         b.building->pointerOverUI = true;
         b.Release();
         b.building->pointerOverUI = false;
       }},
      {"app closed", [](TileWorld& b) { b.building->CloseBuildingModeNoScan(); }},
      {"another tool chosen", [](TileWorld& b) { b.building->ChangeMode(System::BuildingMode::CopyTile); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    TileWorld w;
    w.Open("FenceLow");
    w.Drag(2, 1, 4, 0);
    ASSERT_EQ(w.Wall(3, 6), nullptr);
    ASSERT_GT(w.PreviewTiles(), 0);
    c.leave(w);
    EXPECT_FALSE(w.tile->enabled());
    EXPECT_FALSE(w.tile->isClick);
    EXPECT_TRUE(w.tile->oldTile.empty());
    EXPECT_EQ(w.PreviewTiles(), 0);
    EXPECT_FALSE(w.Frame().enabled());
    w.ExpectPlainWall(2, 4);
    EXPECT_EQ(w.Money(), 1000);
    EXPECT_TRUE(w.camera->canMoveCam);
  }
}

TEST_F(TilePaintingTest, ALongRightPressKeepsTheDragAndAFarmCellDoesNotExtendIt) {
  w.Open("FloorOak");
  w.Drag(2, 0, 3, 0);
  w.Press(zeve::MouseButton::Right);
  w.world.StepSeconds(0.5f);
  w.Release(zeve::MouseButton::Right);
  ASSERT_TRUE(w.tile->isClick);
  w.PointAt(18, 1);  // farm: the rectangle stays at its last cell
  EXPECT_EQ(w.tile->max.x, 3);
  EXPECT_EQ(w.tile->price, 20);
  w.Release();
  EXPECT_EQ(w.Money(), 1000 - 20);
  EXPECT_EQ(w.Cell(18, 1)->tileID, 1);
  EXPECT_EQ(w.PreviewTiles(), 0);
  // A press on a farm cell starts nothing.
  w.Open("FloorOak");
  w.PointAt(18, 1);
  w.Press();
  EXPECT_FALSE(w.tile->isClick);
  EXPECT_TRUE(w.tile->enabled());
}

TEST_F(TilePaintingTest, TheEyedropperPicksTheStyleAndColourOfAPaintedCell) {
  w.Prepaint("WallRose", {{12, 5}}, 1);  // a kitchen wall cell
  w.Prepaint("FloorOak", {{3, 2}}, 1);
  w.Prepaint("FloorLocked", {{5, 2}});
  struct Case {
    int x, y;
    const char* picked;  // null: nothing picked, the eyedropper stays
    int colour;
  };
  const Case cases[] = {{12, 5, "WallRose", 1}, {6, 6, "WallPlain", 0}, {5, 2, nullptr, 0}, {3, 2, "FloorOak", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    w.building->ChangeMode(System::BuildingMode::CopyTile);
    ASSERT_TRUE(w.tileCopy->enabled());
    w.PointAt(c.x, c.y);
    EXPECT_EQ(w.tileCopy->oldGridPosition, Grid::GridPosition(c.x, c.y));
    w.Press();
    w.Release();
    if (!c.picked) {
      EXPECT_TRUE(w.tileCopy->enabled());
      EXPECT_FALSE(w.tile->enabled());
      continue;
    }
    ASSERT_TRUE(w.tile->enabled());
    TileBaseSO* style = Style(c.picked);
    EXPECT_EQ(w.tile->currentTileBaseSo.get(), style);
    EXPECT_EQ(style->currentColorIndex, c.colour);
    EXPECT_EQ(w.tile->isFloor, style->tileType == TileType::Floor);
    EXPECT_TRUE(w.zoneApp->isSelectFurniture);
  }
  // The last pick paints in the picked colour.
  w.Drag(8, 0, 8, 0);
  w.Release();
  EXPECT_EQ(w.Cell(8, 0)->tileID, 2);
  EXPECT_EQ(w.Cell(8, 0)->tileColorIndex, 1);
  EXPECT_EQ(w.Floor(8, 0), buildingtest::Pic("FloorOak_1_2"));  // column 8 takes element 8 mod 3
  // Over the farm the marker stays on the last cell that can be painted.
  w.building->ChangeMode(System::BuildingMode::CopyTile);
  w.PointAt(9, 1);
  w.PointAt(20, 1);
  EXPECT_EQ(w.tileCopy->oldGridPosition, Grid::GridPosition(9, 1));
}

}  // namespace
