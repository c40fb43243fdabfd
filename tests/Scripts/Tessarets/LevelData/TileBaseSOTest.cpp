/*
 * Checks how a tile style picks the sprite for a grid cell from the row, index and colour variant
 * stored in that cell. The setup makes small SVG sprites first and then loads a floor style with
 * two variants and a fence with one, whose rows name those sprites. The tests fill a GridCellData
 * by hand, ask the style for its tile and compare sprite pointers, so no grid is needed. Indices
 * out of range must lead to a fallback tile, and rows without tiles to null.
 */
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "support/TestWorld.h"

namespace {
using Tessarets::LevelData::TileBaseSO;
using Tessarets::LevelData::TilePosition;
using Tessarets::LevelData::TileType;

class TileBaseSOTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    Screen();
    // The sprites come before the catalogue, which refers to them by the names given here; the
    // map's short keys let a case name its expected picture.
    for (const char* s : {"a0", "a1", "a2", "b0", "b1", "b2", "top"})
      sprites[s] = zeve::Sprite::FromSvgText(std::string("tile-") + s, R"(<svg width="48" height="34"></svg>)");
    nlohmann::json variant = {{"tileBottom", {"tile-a0", "tile-a1", "tile-a2"}}, {"tileTop", {"tile-top"}}};
    nlohmann::json other = {{"tileBottom", {"tile-b0", "tile-b1", "tile-b2"}}, {"tileTop", {"tile-top"}}};
    Catalogue("tiles", {{"assets",
                         {{{"type", "TileBaseSO"},
                           {"name", "Planks"},
                           {"fields", {{"tileType", "Floor"}, {"tileSpriteList", {variant, other}}}}},
                          {{"type", "TileBaseSO"},
                           {"name", "Picket"},
                           {"fields", {{"tileType", "Fence"}, {"tileSpriteList", {variant}}}}}}}});
    planks = zeve::AssetDatabase::Find<TileBaseSO>("Planks");
    picket = zeve::AssetDatabase::Find<TileBaseSO>("Picket");
  }

  std::map<std::string, const zeve::Sprite*> sprites;
  TileBaseSO* planks = nullptr;
  TileBaseSO* picket = nullptr;
};

TEST_F(TileBaseSOTest, TileOfACellChecksItsCopiedIndices) {
  struct Case {
    const char* what;
    int x, tileIndex, colorIndex;
    TilePosition row;
    const char* expected;
  } cases[] = {
      {"as painted", 4, 2, 1, TilePosition::Bottom, "b2"},
      {"index past the row: the column's tile", 4, 7, 0, TilePosition::Bottom, "a1"},
      {"negative index", 5, -1, 0, TilePosition::Bottom, "a2"},
      {"unknown colour variant: the first", 0, 0, 9, TilePosition::Bottom, "a0"},
      {"one-tile row", 8, 0, 0, TilePosition::Top, "top"},
  };
  // The column picks the tile when the stored index does not fit the row: x 4 in a row of 3 gives
  // 4 % 3 = 1, so a1, and x 5 gives a2. A fitting index wins over the column, so the first case
  // gives b2, not b1.
  for (const Case& c : cases) {
    Grid::GridCellData cell;
    cell.gridPosition = {c.x, 0};
    cell.tileIndex = c.tileIndex;
    cell.tileColorIndex = c.colorIndex;
    cell.tilePosition = c.row;
    EXPECT_EQ(planks->GetTileFromGrid(cell), sprites[c.expected]) << c.what;
  }
  Grid::GridCellData cell;
  cell.tilePosition = TilePosition::MidTop;  // an empty row
  EXPECT_EQ(planks->GetTileFromGrid(cell), nullptr);
}

TEST_F(TileBaseSOTest, RowLengthsAndFences) {
  EXPECT_EQ(planks->GetTileLength(TilePosition::Bottom), 3);
  EXPECT_EQ(planks->GetTileLength(TilePosition::MidBottom), 0);
  EXPECT_EQ(picket->GetTileLength(TilePosition::Bottom), 3);
  EXPECT_EQ(picket->GetTileLength(TilePosition::Top), 1);  // a fence's upper rows: one empty tile
  Grid::GridCellData cell;
  // The fence's data does name a top tile, yet its Top row gives null.
  cell.tilePosition = TilePosition::Top;
  EXPECT_EQ(picket->GetTileFromGrid(cell), nullptr);
  cell.tilePosition = TilePosition::Bottom;
  EXPECT_EQ(picket->GetTileFromGrid(cell), sprites["a0"]);
}

}  // namespace
