// A building session driven by the scripted pointer, as a player furnishes a café: two tables
// joined end to end with three chairs, a star-priced lamp, the stoves up to their limit and a
// carrot field, each charged as priced; then the café goes through its slot file and back.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "tests/Scripts/Building/System/BuildingSaveWorld.h"

namespace {

using Furniture::SingleInteract::TableFurniture;

size_t Plots(const buildingtest::BuildingWorld& w) {
  size_t plots = 0;
  for (const auto& r : w.registry->allFurniture) plots += dynamic_cast<Furniture::SingleInteract::PlantPlotFurniture*>(r.get()) ? 1 : 0;
  return plots;
}

// The joined table: one host seating everyone at the two tables.
void ExpectJoinedTable(buildingtest::BuildingWorld& w) {
  ASSERT_EQ(w.registry->allTableList.size(), 2u);
  ASSERT_EQ(w.registry->tableList.size(), 1u);
  TableFurniture* host = w.registry->tableList.at(0).get();
  EXPECT_EQ(host->availableSeatAmount, 3);
  ASSERT_EQ(host->tableChilds.size(), 1u);
  TableFurniture* child = host->tableChilds.at(0).get();
  EXPECT_EQ(child->tableParent.get(), host);
  EXPECT_EQ(*host->currentGridPosition, Grid::GridPosition(5, 2));
  EXPECT_NE(child->leftFoodOnTable.chair.get(), nullptr);
  EXPECT_NE(child->rightFoodOnTable.chair.get(), nullptr);
  EXPECT_NE(host->leftFoodOnTable.chair.get(), nullptr);
  EXPECT_EQ(host->rightFoodOnTable.chair.get(), nullptr);
}

TEST(BuildingSessionTest, AFurnishedCafeIsChargedAsPricedAndComesBackFromItsSlotFile) {
  buildingtest::BuildingSaveWorld w;
  zeve::LogCapture log;
  ASSERT_TRUE(w.Place("Table", "101_Table_Test", 5, 1));  // seats at 6 (left) and 3 (right)
  ASSERT_TRUE(w.Place("Chair", "111_Chair_Test", 6, 1));
  ASSERT_TRUE(w.Place("Chair", "111_Chair_Test", 3, 1));
  ASSERT_TRUE(w.Place("Table", "101_Table_Test", 5, 2));  // joins the first
  ASSERT_TRUE(w.Place("Chair", "111_Chair_Test", 6, 2));
  ASSERT_TRUE(w.Place("FloorDecoration", "301_Floor_Lamp", 8, 3));
  for (int x : {12, 13, 14}) {
    w.BuildKitchen("CookingCounter", "201_Cooking_Stove");
    w.ClickAt(x, 0);
  }
  w.building->OpenFarm(w.Template("PlantCrop"), buildingtest::A<Tessarets::FurnitureData::FurnitureBaseSO>("601_Carrot"));
  w.PointAt(17, 0);
  w.Press();
  w.PointAt(18, 1);
  w.Release();
  // A painted table and a turned lamp, as the colour and flip tools leave them.
  w.PieceAt(5, 1)->SetColorIndexInPreview(buildingtest::A<Tessarets::FurnitureData::FurnitureBaseSO>("101_Table_Test"), 1);
  w.PieceAt(8, 3)->FlipMainSprite();
  ASSERT_TRUE(w.CloseApp());
  EXPECT_FALSE(w.building->isOpen);
  EXPECT_TRUE(std::filesystem::is_regular_file(w.SlotFile())) << "closing building mode saves the layout";

  ExpectJoinedTable(w);
  auto* stove = buildingtest::A<Tessarets::FurnitureData::CookingCounterSO>("201_Cooking_Stove");
  EXPECT_EQ(w.registry->cookingCounterList.size(), 2u);
  EXPECT_EQ(w.registry->GetStationInKitchenIndex(stove->cookingStationDataSo.get()), 2);
  EXPECT_EQ(log.Count("[UIPhone]Warning: KitchenStationLimit"), 1);
  EXPECT_EQ(Plots(w), 4u);
  const int money = 1000 - 2 * 120 - 3 * 60 - 50 - 80 - 4 * 5;
  EXPECT_EQ(w.Money(), money);
  EXPECT_EQ(w.Stars(), 10 - 3);
  const std::vector<buildingtest::PieceView> pieces = w.Pieces();
  EXPECT_EQ(pieces.size(), 2u + 3u + 1u + 2u + 4u);
  const std::pair<int, int> built[] = {{5, 1}, {4, 1}, {6, 1}, {3, 1}, {5, 2}, {4, 2}, {6, 2}, {8, 3},
                                       {12, 0}, {13, 0}, {17, 0}, {18, 0}, {17, 1}, {18, 1}};
  for (auto [x, y] : built) EXPECT_TRUE(w.Cell(x, y)->isHaveBuilding) << x << "," << y;
  EXPECT_FALSE(w.Cell(14, 0)->isHaveBuilding);

  w.Save();
  w.Reload();

  EXPECT_EQ(w.Pieces(), pieces);
  EXPECT_EQ(w.Money(), money);
  EXPECT_EQ(w.Stars(), 10 - 3);
  ExpectJoinedTable(w);
  EXPECT_EQ(w.registry->cookingCounterList.size(), 2u);
  EXPECT_EQ(w.registry->GetStationInKitchenIndex(stove->cookingStationDataSo.get()), 2);
  EXPECT_EQ(w.registry->GetFarmLifeInFarm(buildingtest::A<Tessarets::FurnitureData::FurnitureBaseSO>("601_Carrot")), 4);
  for (auto [x, y] : built) EXPECT_TRUE(w.Cell(x, y)->isHaveBuilding) << x << "," << y;
  EXPECT_FALSE(w.Cell(14, 0)->isHaveBuilding);
  // The loaded stoves still count against the limit: a third is refused and costs nothing.
  w.building->isOpen = true;  // the station app opens building mode again
  w.BuildKitchen("CookingCounter", "201_Cooking_Stove");
  w.ClickAt(14, 0);
  EXPECT_EQ(log.Count("[UIPhone]Warning: KitchenStationLimit"), 2);
  EXPECT_EQ(w.Money(), money);
  EXPECT_FALSE(w.Cell(14, 0)->isHaveBuilding);
}

}  // namespace

// The save system hears building mode close and keeps the layout; once it is gone, closing
// building mode writes nothing.
TEST(BuildingSessionTest, ClosingBuildingModeSavesTheLayoutWhileTheSaveSystemListens) {
  buildingtest::BuildingSaveWorld w;
  ASSERT_TRUE(w.Place("Table", "101_Table_Test", 5, 1));
  ASSERT_FALSE(std::filesystem::exists(w.SlotFile()));
  w.building->CloseBuildingMode();
  EXPECT_FALSE(w.building->isOpen);
  ASSERT_TRUE(std::filesystem::is_regular_file(w.SlotFile())) << "closing building mode saves the layout";

  std::filesystem::remove(w.SlotFile());
  zeve::Object::Destroy(&w.saves->gameObject());
  w.world.Step();
  w.building->isOpen = true;
  w.building->CloseBuildingMode();
  EXPECT_FALSE(std::filesystem::exists(w.SlotFile()));
}
