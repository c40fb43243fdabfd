// A session with the tools that change what stands: a table moved with its chair, a fern copied
// and the copy flipped, a lamp and a stove sold, a wall and a floor painted. The café then goes
// through its slot file and back, and the layout, the tiles and the purse are what the session
// paid and got back.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "tests/Scripts/Building/System/BuildingSaveWorld.h"

namespace {

using buildingtest::A;
using System::BuildingMode;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::LevelData::TileBaseSO;

void Drag(buildingtest::BuildingWorld& w, int x0, int y0, int x1, int y1) {
  w.PointAt(x0, y0);
  w.Press();
  w.PointAt(x1, y1);
  w.Release();
}

// The table at (x, y) seats the chair on its left, at (x + 1, y).
void ExpectSeatedTable(buildingtest::BuildingSaveWorld& w, int x, int y) {
  auto* table = dynamic_cast<Furniture::SingleInteract::TableFurniture*>(w.PieceAt(x, y));
  ASSERT_NE(table, nullptr);
  auto* chair = dynamic_cast<Furniture::NotInteract::ChairFurniture*>(w.PieceAt(x + 1, y));
  ASSERT_NE(chair, nullptr);
  EXPECT_EQ(table->leftFoodOnTable.chair.get(), chair);
  EXPECT_EQ(table->availableSeatAmount, 1);
}

TEST(BuildingToolsSessionTest, MovedCopiedFlippedSoldAndPaintedCafeComesBackAsPaidFor) {
  buildingtest::BuildingSaveWorld w;
  zeve::LogCapture log;
  zeve::GameObject& phone = w.phone->gameObject();
  phone.scene()->CreateGameObject("UIBuilding", &phone).AddComponent<UI::UIBuilding>();
  w.phone->uiBuildingPath = "UIBuilding";
  A<FurnitureBaseSO>("302_Floor_Fern")->isUnlock = true;
  w.Spawn("Door", "121_Door_Test", 0, 3);
  w.world.Step();

  ASSERT_TRUE(w.Place("Table", "101_Table_Test", 5, 1));
  ASSERT_TRUE(w.Place("Chair", "111_Chair_Test", 6, 1));
  ASSERT_TRUE(w.Place("FloorDecoration", "301_Floor_Lamp", 8, 3));  // 3 stars
  ASSERT_TRUE(w.Place("FloorDecoration", "302_Floor_Fern", 2, 2));
  w.BuildKitchen("CookingCounter", "201_Cooking_Stove");
  w.ClickAt(12, 0);
  int money = 1000 - 120 - 60 - 40 - 50;
  int stars = 10 - 3;
  ASSERT_EQ(w.Money(), money);
  ASSERT_EQ(w.Stars(), stars);

  // Moving is free; the chair goes along on its seat.
  w.building->ChangeMode(BuildingMode::Move);
  Drag(w, 5, 1, 5, 2);
  ExpectSeatedTable(w, 5, 2);
  EXPECT_EQ(w.PieceAt(5, 1), nullptr);
  EXPECT_EQ(w.PieceAt(6, 1), nullptr);

  // A copy of the fern goes on being placed, for the fern's price.
  w.building->ChangeMode(BuildingMode::Copy);
  w.ClickAt(2, 2);
  w.ClickAt(2, 0);
  money -= 40;
  ASSERT_NE(w.PieceAt(2, 0), nullptr);
  EXPECT_EQ(w.PieceAt(2, 0)->GetFurnitureBaseSo()->name(), "302_Floor_Fern");
  w.building->CloseCurrentModule();

  w.building->ChangeMode(BuildingMode::Flip);
  w.ClickAt(2, 0);
  EXPECT_TRUE(w.PieceAt(2, 0)->IsMirrored());

  // Selling gives the price back in what it was paid with.
  w.building->ChangeMode(BuildingMode::Delete);
  w.ClickAt(8, 3);
  w.building->ChangeMode(BuildingMode::DeleteKitchen);
  w.ClickAt(12, 0);
  w.world.Step();
  stars += 3;
  money += 50;
  EXPECT_EQ(w.PieceAt(8, 3), nullptr);
  EXPECT_EQ(w.PieceAt(12, 0), nullptr);
  EXPECT_EQ(w.Money(), money);
  EXPECT_EQ(w.Stars(), stars);

  // A rose wall over columns 1-3 and an oak floor over four diner cells.
  TileBaseSO* rose = A<TileBaseSO>("WallRose");
  rose->currentColorIndex = 1;
  w.building->OpenChangeZoneImage(rose);
  Drag(w, 1, 1, 3, 1);
  money -= 3 * 15;
  w.building->OpenChangeZoneImage(A<TileBaseSO>("FloorOak"));
  Drag(w, 0, 0, 1, 1);
  money -= 4 * 10;
  EXPECT_EQ(w.Money(), money);
  for (int x = 1; x <= 3; ++x) {
    EXPECT_EQ(w.Cell(x, 5)->tileID, rose->tileID) << x;
    EXPECT_EQ(w.Cell(x, 5)->tileColorIndex, 1) << x;
  }
  EXPECT_EQ(w.Cell(0, 0)->tileID, A<TileBaseSO>("FloorOak")->tileID);
  EXPECT_NE(w.Cell(4, 5)->tileID, rose->tileID);

  ASSERT_TRUE(w.CloseApp());
  const std::vector<buildingtest::PieceView> pieces = w.Pieces();
  const auto tiles = w.Tiles();
  const std::vector<buildingtest::PieceView> expected = {
      {"121_Door_Test", {0, 3}, false, 0},   {"302_Floor_Fern", {2, 0}, true, 0},
      {"302_Floor_Fern", {2, 2}, false, 0},  {"101_Table_Test", {5, 2}, false, 0},
      {"111_Chair_Test", {6, 2}, false, 0},
  };
  EXPECT_EQ(pieces, expected);

  w.Save();
  w.Reload();

  EXPECT_EQ(w.Pieces(), pieces);
  EXPECT_EQ(w.Tiles(), tiles);
  EXPECT_EQ(w.Money(), money);
  EXPECT_EQ(w.Stars(), stars);
  ExpectSeatedTable(w, 5, 2);
  EXPECT_TRUE(w.registry->cookingCounterList.empty());
  EXPECT_FALSE(log.Contains("Error"));
}

}  // namespace
