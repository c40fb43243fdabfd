// A building session driven by the scripted pointer, as a player furnishes a café: a table, its
// two chairs, the stoves up to their limit and a carrot field, each charged as priced.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {

TEST(BuildingSessionTest, TableChairsStationsAndAFieldAreChargedAsPriced) {
  buildingtest::BuildingWorld w;
  zeve::LogCapture log;
  ASSERT_TRUE(w.Place("Table", "101_Table_Test", 5, 1));  // seats at 6 (left) and 3 (right)
  ASSERT_TRUE(w.Place("Chair", "111_Chair_Test", 6, 1));
  ASSERT_TRUE(w.Place("Chair", "111_Chair_Test", 3, 1));
  for (int x : {12, 13, 14}) {
    w.BuildKitchen("CookingCounter", "201_Cooking_Stove");
    w.ClickAt(x, 0);
  }
  w.building->OpenFarm(w.Template("PlantCrop"), buildingtest::A<Tessarets::FurnitureData::FurnitureBaseSO>("601_Carrot"));
  w.PointAt(17, 0);
  w.Press();
  w.PointAt(18, 1);
  w.Release();

  auto* table = w.registry->allTableList.at(0).get();
  EXPECT_EQ(table->availableSeatAmount, 2);
  EXPECT_NE(table->leftFoodOnTable.chair.get(), nullptr);
  EXPECT_NE(table->rightFoodOnTable.chair.get(), nullptr);
  EXPECT_EQ(w.registry->cookingCounterList.size(), 2u);
  EXPECT_EQ(log.Count("[UIPhone]Warning: KitchenStationLimit"), 1);
  size_t plots = 0;
  for (const auto& r : w.registry->allFurniture) plots += dynamic_cast<Furniture::SingleInteract::PlantPlotFurniture*>(r.get()) ? 1 : 0;
  EXPECT_EQ(plots, 4u);
  EXPECT_EQ(w.Money(), 1000 - 120 - 2 * 60 - 50 - 80 - 4 * 5);
  EXPECT_EQ(w.Pieces(), 1u + 2u + 2u + 4u);
  for (auto [x, y] : {std::pair{5, 1}, {4, 1}, {6, 1}, {3, 1}, {12, 0}, {13, 0}, {17, 0}, {18, 1}})
    EXPECT_TRUE(w.Cell(x, y)->isHaveBuilding) << x << "," << y;
  EXPECT_FALSE(w.Cell(14, 0)->isHaveBuilding);
}

}  // namespace
