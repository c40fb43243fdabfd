// Tile maps: storage, rule tiles and drawing.
#include "Engine/Render/Tilemap.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/Graphics.h"
#include "support/RenderFrame.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

std::string Square(const char* fill) {
  return std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"10\" "
                     "height=\"10\" fill=\"") + fill + "\"/></svg>";
}

class TilemapTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override {
    map = &world.Create("Map").AddComponent<Tilemap>();
    a = Sprite::FromSvgText("tile_a.svg", Square("#ff0000"));
    b = Sprite::FromSvgText("tile_b.svg", Square("#0000ff"));
  }
  Tilemap* map = nullptr;
  const Sprite* a = nullptr;
  const Sprite* b = nullptr;
};

TEST_F(TilemapTest, SetGetRemoveAndClearAcrossNegativeCells) {
  map->SetTile({-3, 2}, a);
  map->SetTile({4, -1}, b);
  EXPECT_EQ(map->GetSprite({-3, 2}), a);
  EXPECT_EQ(map->GetSprite({4, -1}), b);
  EXPECT_FALSE(map->HasTile({0, 0}));
  EXPECT_FALSE(map->HasTile({100, 100}));
  EXPECT_EQ(map->tileCount(), 2);
  map->SetTile({-3, 2}, b);  // replacing keeps the count
  EXPECT_EQ(map->tileCount(), 2);
  map->RemoveTile({-3, 2});
  EXPECT_EQ(map->tileCount(), 1);
  map->ClearAllTiles();
  EXPECT_EQ(map->tileCount(), 0);
  EXPECT_FALSE(map->HasTile({4, -1}));
}

TEST_F(TilemapTest, AFarCellIsRefusedNotAllocated) {
  map->SetTile({0, 0}, a);
  map->SetTile({2000000000, 0}, a);
  EXPECT_EQ(map->tileCount(), 1);
  EXPECT_FALSE(map->HasTile({2000000000, 0}));
}

TEST_F(TilemapTest, ChangesShowInTheDrawHashAndAnUnchangedSetDoesNot) {
  auto hash = [&] {
    DrawHash h;
    map->HashDrawState(h);
    return h.value();
  };
  std::uint64_t before = hash();
  map->SetTile({1, 1}, a);
  std::uint64_t after = hash();
  EXPECT_NE(before, after);
  map->SetTile({1, 1}, a);
  EXPECT_EQ(hash(), after);
}

TEST_F(TilemapTest, CellsFollowTheOriginAndCellSize) {
  map->cellSize = {0.48f, 0.34f};
  map->transform().localPosition = {-0.24f, -0.17f, 0};
  // Grid cell (x, y) has its centre at (-0.48 x, 0.34 y).
  for (int x : {0, 1, 7})
    for (int y : {0, 3, 7}) {
      TileCell c = map->WorldToCell({-0.48f * x, 0.34f * y, 0});
      EXPECT_EQ(c, (TileCell{-x, y}));
      Vector3 centre = map->GetCellCenterWorld(c);
      EXPECT_NEAR(centre.x, -0.48f * x, 1e-4);
      EXPECT_NEAR(centre.y, 0.34f * y, 1e-4);
    }
}

// A rule tile that picks `lone` when nothing of its own lies to the right, else `joined`.
TEST_F(TilemapTest, RuleTileLooksAtItsNeighbours) {
  RuleTile rule;
  RuleTile::Rule joined;
  joined.neighbors[4] = RuleTile::This;
  joined.sprite = b;
  rule.rules.push_back(joined);
  rule.defaultSprite = a;
  map->SetTile({0, 0}, &rule);
  map->SetTile({1, 0}, &rule);
  map->SetTile({2, 0}, a);  // a plain tile is not "this"
  EXPECT_EQ(map->GetSprite({0, 0}), b);
  EXPECT_EQ(map->GetSprite({1, 0}), a);
}

TEST(TilemapDraw, TilesDrawAtTheirCellsOnTheirLayer) {
  ASSERT_TRUE(Graphics::Init(GraphicsMode::Offscreen, 100, 80));
  {
    test::TestWorld world;
    auto& cam = world.Create("Camera").AddComponent<Camera>();
    cam.orthographicSize = 4;  // 10 pixels a unit
    cam.backgroundColor = Color{0, 0, 0, 1};
    // 100-pixel-per-unit sprites of 10 pixels: a tenth of a unit, one screen pixel. Make them
    // a full cell (1 unit) with 10 pixels a unit.
    const Sprite* red = Sprite::FromSvgText(
        "tile_red.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\" "
                        "data-pixels-per-unit=\"10\"><rect width=\"10\" height=\"10\" fill=\"#ff0000\"/></svg>");
    auto& map = world.Create("Map").AddComponent<Tilemap>();
    map.SetTile({0, 0}, red);  // world [0,1] x [0,1]: pixels x 50..60, y 30..40
    Bitmap bmp = test::StepAndRead(world);
    Color32 inside = bmp.At(55, 35), outside = bmp.At(45, 35);
    EXPECT_GT(inside.r, 200);
    EXPECT_LT(outside.r, 40);
    map.RemoveTile({0, 0});
    bmp = test::StepAndRead(world);
    EXPECT_LT(bmp.At(55, 35).r, 40);
  }
  Graphics::Shutdown();
}

}  // namespace
}  // namespace zeve
