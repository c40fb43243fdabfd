/*
 * Checks the rules of the farm's animal and plant kinds: the weighted product draw, the preview
 * sprite, the reading of import rows and the sell price passed on to a product. Before each test
 * the fixture loads a small catalogue, and the tests then change those assets in place. Hen
 * carries product weights, while Cow is bare and serves the cases where something is missing.
 * Rules that report a problem are checked twice, by their result and by the text caught in a
 * LogCapture opened beforehand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "support/TestWorld.h"

using namespace Tessarets::FurnitureData;
using Furniture::SingleInteract::AnimalType;

namespace {

// Joins the test framework's fixture with the engine's test world, so the test bodies can call
// Catalogue and the accessors directly. A new instance is made for each test.
class FarmKindsTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  // Tests rely on the values given here, such as the plant's price of 40 and the hen's weights 1,
  // 1 and 2. Flour is there because it is a processed ingredient, which a farm product may not be.
  void SetUp() override {
    Catalogue("farm", R"({"assets": [
      {"type": "IngredientData", "name": "Wheat", "fields": {}},
      {"type": "ProcessedIngredientData", "name": "Flour", "fields": {}},
      {"type": "PlantDataSO", "name": "WheatPlant", "fields": {"price": 40}},
      {"type": "AnimalDataSO", "name": "Hen", "fields": {"price": 150, "productRewardList": [
        {"rate": 1}, {"rate": 1}, {"rate": 2}]}},
      {"type": "AnimalDataSO", "name": "Cow", "fields": {}}
    ]})");
  }
  // Returns a reference to the shared asset, so changes made through it are seen by later lookups.
  // The name has to be in the catalogue above, as the pointer is not checked.
  AnimalDataSO& Animal(const char* name) { return *zeve::AssetDatabase::Find<AnimalDataSO>(name); }
  PlantDataSO& Plant() { return *zeve::AssetDatabase::Find<PlantDataSO>("WheatPlant"); }
};

// The weights 1, 1 and 2 add up to the bounds 1, 2 and 4, and a roll belongs to the first bound it
// does not exceed. So 1.0 still gives product 0, 1.5 gives 1 and 3.9 gives 2. A roll beyond the
// total, such as 4.0001, falls back to index 0.
TEST_F(FarmKindsTest, WeightedDrawPicksTheFirstProductTheRollFitsInto) {
  const AnimalDataSO& hen = Animal("Hen");
  struct Case {
    float r;
    int index;
  } cases[] = {{0.5f, 0}, {1.0f, 0}, {1.5f, 1}, {2.0f, 1}, {3.9f, 2}, {4.0f, 2}, {0.f, 0}, {4.0001f, 0}};
  for (const Case& c : cases) EXPECT_EQ(hen.GetProductIndexForRoll(c.r), c.index) << c.r;
  // The random draw is checked only for its range, since the roll itself is not under the test's
  // control.
  for (int i = 0; i < 50; ++i) {
    int drawn = hen.GetRandomProductResultIndex();
    EXPECT_TRUE(drawn >= 0 && drawn <= 2) << drawn;
  }
}

// With no products the result is -1, not 0, so callers have to test it before using it as an
// index.
TEST_F(FarmKindsTest, DrawOverNoProductsGivesNoneAndLogs) {
  zeve::LogCapture log;
  EXPECT_EQ(Animal("Cow").GetRandomProductResultIndex(), -1);
  EXPECT_TRUE(log.Contains("Cow draws a product from an empty product list")) << log.Text();
}

// A still animal previews its unharvestable frame and the other types their first idle frame. The
// sprite itself can be missing for two reasons with separate log messages: no library is set, or
// the library lacks the frame.
TEST_F(FarmKindsTest, PreviewLabelPerAnimalType) {
  struct Case {
    AnimalType type;
    const char* category;
    const char* label;
  } cases[] = {{AnimalType::StayStill, "UnHarvestable", "UnHarvestable_0"},
               {AnimalType::Walk4, "Idle", "Idle_0"},
               {AnimalType::Walk2, "Idle", "Idle_0"},
               {AnimalType::Water, "Idle", "Idle_0"}};
  for (const Case& c : cases) {
    auto [category, label] = AnimalDataSO::PreviewLabel(c.type);
    EXPECT_EQ(category, c.category);
    EXPECT_EQ(label, c.label);
  }
  zeve::LogCapture log;
  AnimalDataSO& cow = Animal("Cow");
  EXPECT_EQ(cow.GetPreviewSprite(), nullptr);
  EXPECT_TRUE(log.Contains("Cow has no sprite library"));

  // A shipped library that has only the still animal's frames.
  cow.spriteLibrary = "Farm/Animal/Oyster.json";
  cow.animalType = AnimalType::StayStill;
  EXPECT_NE(cow.GetPreviewSprite(), nullptr) << log.Text();
  cow.animalType = AnimalType::Walk4;
  // Only the type has changed since the successful lookup, so the null comes from the missing Idle
  // frame and not from the library.
  EXPECT_EQ(cow.GetPreviewSprite(), nullptr);
  EXPECT_TRUE(log.Contains("Cow has no preview Idle/Idle_0"));
}

// A horticultural crop has four stages and a field crop three; two sprites per stage double that
// to eight and six. An empty plant type is counted like a field crop. Sprites are asked for as
// Wheat_0 up to count - 1.
TEST_F(FarmKindsTest, StageSpritesByPlantKind) {
  struct Case {
    const char* plantType;
    const char* twoSprite;
    int sprites;
  } cases[] = {{"Horticultural crop", "1", 8}, {"Horticultural crop", "0", 4}, {"Field crop", "1", 6},
               {"Field crop", "0", 3}, {"", "1", 6}};
  // The same plant asset is imported again in each pass, so a list of four after one of eight
  // shows that InitData replaces the sprites and does not append to them.
  for (const Case& c : cases) {
    PlantDataSO& plant = Plant();
    std::vector<std::string> asked;
    nlohmann::json row = {{"PlantType", c.plantType}, {"IsTwoSprite", c.twoSprite}, {"PlantSprite", "Wheat"},
                          {"GrowDuration", "30"}, {"ProductIngredient", "Wheat"}, {"ProductAmount", 2},
                          {"SellPrice", 55}, {"PlantSubType", "Fruit"}};
    zeve::LogCapture log;
    // The sprite loader given here only notes the names and returns null. The list still gets its
    // full size, so a sprite that is not found keeps its place and the stage numbers do not shift.
    ASSERT_TRUE(plant.InitData("row", row, [&](const std::string& n) {
      asked.push_back(n);
      return nullptr;
    }));
    EXPECT_EQ(static_cast<int>(plant.furnitureSpriteList.size()), c.sprites) << c.plantType << " " << c.twoSprite;
    EXPECT_EQ(asked.front(), "Wheat_0");
    EXPECT_EQ(asked.back(), "Wheat_" + std::to_string(c.sprites - 1));
    EXPECT_FLOAT_EQ(plant.growDuration, 30.f);
    EXPECT_EQ(plant.productIngredient.get(), zeve::AssetDatabase::Find<IngredientData>("Wheat"));
    EXPECT_EQ(plant.collectProductAmount, 2);
    EXPECT_EQ(plant.price, 55);
    EXPECT_EQ(plant.plantType, PlantType::Fruit);
  }
  // An unknown group leaves the plant's group as it was.
  Plant().InitData("row", {{"PlantSubType", "Mushroom"}}, {});
  // Fruit is left over from the last row of the loop above.
  EXPECT_EQ(Plant().plantType, PlantType::Fruit);
}

// The product is checked before other fields are written, so a refused row leaves the asset
// untouched: the price stays 40 instead of 999 and the cow does not become Walk4. InitData answers
// false, and both kinds log the same message, hence the count of two.
TEST_F(FarmKindsTest, ARowWhoseProductIsProcessedIsReportedAndSkipped) {
  PlantDataSO& plant = Plant();
  AnimalDataSO& cow = Animal("Cow");
  const nlohmann::json row = {{"ProductIngredient", "Flour"}, {"SellPrice", 999}, {"AnimalType", "Walk4"}};
  zeve::LogCapture log;
  EXPECT_FALSE(plant.InitData("Wheat row", row, {}));
  EXPECT_FALSE(cow.InitData("Cow row", row));
  EXPECT_EQ(log.Count("is a processed ingredient; row skipped"), 2) << log.Text();
  EXPECT_EQ(plant.price, 40) << "a skipped row changes nothing";
  EXPECT_EQ(cow.animalType, AnimalType::StayStill);

  // A name with no ingredient leaves the product empty; the rest of the row is read.
  EXPECT_TRUE(cow.InitData("Cow row", {{"ProductIngredient", "Moonbeam"}, {"AnimalType", "Swim"}}));
  EXPECT_TRUE(cow.productIngredient.empty());
  // The row's text "Swim" maps to the Water type; the names in the rows are not always those of
  // the enum.
  EXPECT_EQ(cow.animalType, AnimalType::Water);
}

// Rounding up keeps a cheap product from selling for nothing: 20 percent of 1 is 0.2 and gives 1,
// and 20 percent of 7 is 1.4 and gives 2. Only a price of 0 gives 0.
TEST_F(FarmKindsTest, ProductSellPriceIsAShareOfTheKindsPriceRoundedUp) {
  struct Case {
    float percent;
    int price;
    int sell;
  } cases[] = {{20.f, 150, 30}, {20.f, 7, 2}, {20.f, 0, 0}, {20.f, 1, 1}, {50.f, 3, 2}};
  for (const Case& c : cases) EXPECT_EQ(FarmProductSellPrice(c.percent, c.price), c.sell) << c.price;

  AnimalDataSO& hen = Animal("Hen");
  hen.productIngredient = zeve::AssetDatabase::Find<IngredientData>("Wheat");
  hen.SetPriceToIngredient();
  // 150 at the default share of 20 percent gives 30. The result is written to the ingredient asset
  // itself, so two kinds with the same product would set the same price field.
  EXPECT_EQ(hen.productIngredient->sellPrice, 30);
}

}  // namespace
