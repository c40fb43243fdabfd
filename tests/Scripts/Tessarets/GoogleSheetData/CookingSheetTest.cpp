// The spreadsheet hand-off of the cooking catalogue: rows read into dishes, ingredients and
// stations, and the catalogue, processed-ingredient map, station lists and counter links rebuilt
// from the package.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/FoodData/MenuDataWrapper.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientManageSO.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"
#include "Scripts/Tessarets/Station/CookingCounterManageSO.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"
#include "support/TestWorld.h"

namespace {

using json = nlohmann::ordered_json;

// Gives each test a small loaded catalogue and a package p whose lists point at those same assets.
// A row read against p and a check that looks an asset up by name therefore meet the same object.
class CookingSheetTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    ASSERT_EQ(zeve::AssetDatabase::LoadJson(nlohmann::json::parse(R"({"assets": [
      {"type": "IngredientData", "name": "Milk", "fields": {}},
      {"type": "IngredientData", "name": "Egg", "fields": {}},
      {"type": "ProcessedIngredientData", "name": "Butter", "fields": {}},
      {"type": "ProcessedStationDataSO", "name": "Butter Churn", "fields": {}},
      {"type": "CookingStationDataSO", "name": "Stove", "fields": {}},
      {"type": "FoodSubGroupDataSO", "name": "Breakfast", "fields": {}},
      {"type": "MenuData", "name": "Omelette", "fields": {}},
      {"type": "CookingCounterSO", "name": "201_Cooking_Stove", "fields": {}},
      {"type": "CookingCounterSO", "name": "202_Cooking_Stove", "fields": {}},
      {"type": "CookingCounterSO", "name": "203_Cooking_Oven", "fields": {}},
      {"type": "PreparationCounterSO", "name": "251_Preparation_ButterChurn", "fields": {}},
      {"type": "CookingCounterManageSO", "name": "Counters", "fields": {
        "cookingCounterSOList": ["201_Cooking_Stove", "202_Cooking_Stove", "203_Cooking_Oven"],
        "preparationCounterSoList": ["251_Preparation_ButterChurn"]}},
      {"type": "CookingStationManageSO", "name": "Stations", "fields": {}},
      {"type": "ProcessedIngredientManageSO", "name": "Processed", "fields": {}},
      {"type": "MenuCollection", "name": "Menu", "fields": {}}
    ]})")),
              0);
    p.IngredientDataList = {A<IngredientData>("Milk"), A<IngredientData>("Egg")};
    p.ProcessedIngredientDataList = {A<ProcessedIngredientData>("Butter")};
    // Raw and processed ingredients stand together here, because a dish's ingredient cell may name
    // either kind, as Egg and Butter do below.
    p.AllIngredientDataList = {A<IngredientData>("Milk"), A<IngredientData>("Egg"), A<ProcessedIngredientData>("Butter")};
    p.ProcessdStationDataList = {A<ProcessedStationDataSO>("Butter Churn")};
    p.CookingStationDataList = {A<CookingStationDataSO>("Stove")};
    p.FoodSubGroupDataList = {A<Tessarets::FoodSubGroup::FoodSubGroupDataSO>("Breakfast")};
    p.MenuDataList = {A<MenuData>("Omelette")};
    // Sheet cells give only the bare picture name: "Omelette" must find the sprite loaded from
    // Food/Dish/Omelette.svg, without folder or extension.
    p.FoodSprite = {zeve::Sprite::Load("Food/Dish/Omelette.svg")};
    p.DishSprite = {zeve::Sprite::Load("Food/Dish/EmptyPlate.svg")};
    p.IngredientSprite = {zeve::Sprite::Load("Food/Ingredient/Butter.svg")};
    // The Oven row sits between the Stove rows to show that rows are picked by name; its 999 and 9
    // must not appear among the Stove's levels. Numbers come both as text and as JSON numbers, and
    // both have to be read.
    p.CookingUpgrade = json::parse(R"([
      {"Name": "Stove", "Level": 1, "InteractDuration": 4, "UpgradePrice": 100, "Upgrade": ""},
      {"Name": "Oven", "Level": 1, "InteractDuration": 9, "UpgradePrice": 999, "Upgrade": "1"},
      {"Name": "Stove", "Level": 2, "InteractDuration": "3.5", "UpgradePrice": 200, "Upgrade": "1"},
      {"Name": "Stove-Price", "UpgradePrice": 0},
      {"Name": "Stove", "Level": 3, "InteractDuration": 3, "UpgradePrice": 0, "Upgrade": 1},
      {"Name": "Stove-Price", "UpgradePrice": 500}])");
    p.CookingLevel = json::parse(R"([
      {"CookingCounter": "Stove", "New Level": 2, "Name": "Omelette"},
      {"CookingCounter": "Oven", "New Level": 1, "Name": "Omelette"},
      {"CookingCounter": "Stove", "New Level": 1, "Name": "Pancake"}])");
  }

  PackageCookingDatalist p;
};

TEST_F(CookingSheetTest, DishRowReadsItsCellsAndIngredientsInColumnOrder) {
  MenuData* dish = A<MenuData>("Omelette");
  dish->ingredients = {A<IngredientData>("Milk")};  // emptied first
  // The ingredient columns are shuffled on purpose. Going through them in stored order gives
  // Butter (3), Egg (1), nothing for TotalIngredient, the empty 2 or the unknown "Nothing" in 4,
  // then Egg (5) again; a repeated ingredient is kept. This needs ordered_json, as the plain json
  // type would sort the columns by name.
  dish->InitData({"Omelette", json::parse(R"({"No": 7, "FoodSprite": "Omelette", "DishSprite": "EmptyPlate",
      "CookingCounter": "Stove", "FoodSupGroup": "Breakfast", "CookDuration": "4.5", "EatingDuration": 9,
      "BasePrice": 25, "Ingredient3": "Butter", "Ingredient1": "Egg", "TotalIngredient": "Milk", "Ingredient2": "",
      "Ingredient4": "Nothing", "Ingredient5": "Egg", "BigFoodSprite": "Omelette", "BigFoodBackground": "Small"})")},
                 p);
  EXPECT_EQ(dish->menuID, 7);
  EXPECT_EQ(dish->foodSprite, p.FoodSprite[0]);
  EXPECT_EQ(dish->dishSprite, p.DishSprite[0]);
  EXPECT_EQ(dish->bigFoodSprite, p.FoodSprite[0]);
  EXPECT_EQ(dish->cookingStationDataSo.get(), A<CookingStationDataSO>("Stove"));
  EXPECT_EQ(dish->foodSubGroupDataSo.name(), "Breakfast");
  EXPECT_FLOAT_EQ(dish->cookDuration, 4.5f);
  EXPECT_FLOAT_EQ(dish->eatingDuration, 9.0f);
  EXPECT_EQ(dish->basePrice, 25);
  std::vector<std::string> names;
  for (const auto& ref : dish->ingredients) names.push_back(ref.name());
  EXPECT_EQ(names, (std::vector<std::string>{"Butter", "Egg", "Egg"})) << "sheet order, no Total, nothing unnamed";
  EXPECT_EQ(dish->backgroundSize, MenuBackGroundSize::Small);
  // A second row for the same dish is not a partial update: a row without a CookingCounter cell
  // clears the link that the first row made.
  dish->InitData({"Omelette", json::parse(R"({"BigFoodBackground": "Huge"})")}, p);
  EXPECT_EQ(dish->backgroundSize, MenuBackGroundSize::Small) << "an unknown size leaves it";
  EXPECT_EQ(dish->cookingStationDataSo.get(), nullptr) << "a missing reference cell empties it";
}

TEST_F(CookingSheetTest, WrapperRowAppendsEveryIngredientCell) {
  MenuDataWrapper wrapper;
  wrapper.ingredients = {A<IngredientData>("Milk")};
  // Unlike a dish, the wrapper neither empties its list first nor leaves out the Total column, so
  // Milk stays in front and Butter is added.
  wrapper.InitData({"Omelette", json::parse(R"({"CookingCounter": "Stove", "Ingredient1": "Egg", "TotalIngredient": "Butter"})")}, p);
  std::vector<std::string> names;
  for (const auto& ref : wrapper.ingredients) names.push_back(ref.name());
  EXPECT_EQ(names, (std::vector<std::string>{"Milk", "Egg", "Butter"}));
  EXPECT_EQ(wrapper.cookingStationDataSo.get(), A<CookingStationDataSO>("Stove"));
}

TEST_F(CookingSheetTest, IngredientRows) {
  auto* butter = A<ProcessedIngredientData>("Butter");
  butter->InitData({"Butter", json::parse(R"({"OriginalIngredient": "Milk", "ProcessedStation": "Butter Churn",
      "IngredientSprite": "Butter", "ProcessDuration": 6})")},
                   p);
  EXPECT_EQ(butter->baseIngredientData.name(), "Milk");
  EXPECT_EQ(butter->processedStationData.name(), "Butter Churn");
  EXPECT_EQ(butter->ingredientSprite, p.IngredientSprite[0]);
  EXPECT_FLOAT_EQ(butter->processDuration, 6.0f);
  auto* milk = A<IngredientData>("Milk");
  // A picture name found in no list gives a null sprite, and the row is still read.
  milk->InitData({"Milk", json::parse(R"({"IngredientSprite": "Nowhere"})")}, p);
  EXPECT_EQ(milk->ingredientSprite, nullptr);
}

TEST_F(CookingSheetTest, StationRowAndItsLevelTable) {
  auto* stove = A<CookingStationDataSO>("Stove");
  // Set beforehand so that the check below proves InitData clears the selection.
  stove->isSelect = true;
  stove->InitData({"Stove", json::parse(R"({"Max Lv": 3, "PriceUnlock": "150", "CookingCounterFurniture1": "201_Cooking_Stove"})")},
                  p);
  EXPECT_EQ(stove->maxLevel, 3);
  EXPECT_EQ(stove->priceUnlock, 150);
  EXPECT_TRUE(stove->isCanUnlock);
  EXPECT_FALSE(stove->isSelect);
  EXPECT_EQ(stove->furnitureBaseString, "201_Cooking_Stove");
  // Three of the six upgrade rows are named exactly "Stove", so there are three levels. Index 1 is
  // level 2, with price 200 and the duration read from the text "3.5". The assert stops the test
  // before that index could run past the end.
  ASSERT_EQ(stove->upgradeProperties.size(), 3u);
  EXPECT_EQ(stove->upgradeProperties[1], (UpgradeProperty{200, 3.5f}));
  // Level 1 has an empty Upgrade cell and is left out; level 2 has the text "1" and level 3 the
  // number 1, so both count.
  EXPECT_EQ(stove->upgradeKitchen, (std::vector<int>{2, 3})) << "\"1\" (as text or number) marks a look level";
  // These come from the rows named after the station with "-Price" added, in sheet order.
  EXPECT_EQ(stove->priceList, (std::vector<int>{0, 500}));
}

TEST_F(CookingSheetTest, ReceiversRebuildFromThePackage) {
  auto* stove = A<CookingStationDataSO>("Stove");
  // If the rebuild kept this level 5 entry, the table would not end up with the single entry
  // checked below.
  stove->AddItemToCookingTable(5, A<MenuData>("Omelette"));  // an old table entry
  A<CookingStationManageSO>("Stations")->AddDataToManage(p);
  auto* stations = A<CookingStationManageSO>("Stations");
  ASSERT_EQ(stations->cookingStationInitList.size(), 1u);
  EXPECT_TRUE(stations->cookingStationList.empty()) << "live lists wait for a new game";
  // One of the three CookingLevel rows survives: Oven is another counter and Pancake is no loaded
  // dish, which leaves Omelette at level 2.
  ASSERT_EQ(stove->cookingLevelTable.size(), 1u);
  EXPECT_EQ(stove->GetUnlockMenuLevel(A<MenuData>("Omelette")), 2);
  EXPECT_EQ(stations->processedStationInitList.size(), 1u);

  // The map is grouped by the station each processed ingredient links to. No row has been read in
  // this test, so the link is made by hand.
  A<ProcessedIngredientData>("Butter")->processedStationData = A<ProcessedStationDataSO>("Butter Churn");
  A<ProcessedIngredientManageSO>("Processed")->AddDataToManage(p);
  const auto* made = A<ProcessedIngredientManageSO>("Processed")->processedStationForIngredient.Find(A<ProcessedStationDataSO>("Butter Churn"));
  ASSERT_NE(made, nullptr);
  ASSERT_EQ(made->size(), 1u);

  A<MenuCollection>("Menu")->AddDataToManage(p);
  EXPECT_EQ(A<MenuCollection>("Menu")->menuList.size(), 1u);
  EXPECT_EQ(A<MenuCollection>("Menu")->foodSubGroupList.size(), 1u);
}

TEST_F(CookingSheetTest, CountersLinkByTheThirdPartOfTheirName) {
  auto* stove = A<CookingStationDataSO>("Stove");
  // Takes the place of the CookingCounterFurniture1 cell, which InitData would store in this
  // string.
  stove->furnitureBaseString = "202_Cooking_Stove";
  auto* churn = A<ProcessedStationDataSO>("Butter Churn");
  churn->furnitureBaseString = "251_Preparation_ButterChurn";
  // Links are made both ways by different rules. A station finds its counter by the full name in
  // furnitureBaseString, while a counter finds its station by the part after the second
  // underscore. Both 201 and 202 thus point to Stove, though Stove points only to 202; no Oven
  // station is loaded, so 203 stays empty.
  A<CookingCounterManageSO>("Counters")->AddDataToManage(p);
  EXPECT_EQ(stove->furnitureBaseSo.name(), "202_Cooking_Stove");
  using Tessarets::FurnitureData::CookingCounterSO;
  EXPECT_EQ(A<CookingCounterSO>("201_Cooking_Stove")->cookingStationDataSo.get(), stove);
  EXPECT_EQ(A<CookingCounterSO>("202_Cooking_Stove")->cookingStationDataSo.get(), stove);
  EXPECT_EQ(A<CookingCounterSO>("203_Cooking_Oven")->cookingStationDataSo.get(), nullptr);
  // "Butter Churn" has to become "ButterChurn" before it can equal the third part of the counter's
  // name.
  EXPECT_EQ(churn->furnitureBaseSo.name(), "251_Preparation_ButterChurn") << "blanks removed from the station's name";
}

}  // namespace
