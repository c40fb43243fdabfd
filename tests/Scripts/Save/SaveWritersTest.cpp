// Game data in save files: data assets by name through the asset database, references, and the
// writers of the game's saved types.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveWriters.h"
#include "support/TestWorld.h"

namespace savewriters {

// basePrice is an asset field but is left out of ZSV_ASSET below, so it is read from the asset
// JSON and not written to a save; the first test uses this difference to show what a load may
// touch.
class DishAsset : public zeve::DataAsset {
 public:
  int level = 1;
  bool isUnlock = false;
  int basePrice = 10;
  ZEVE_ASSET_FIELDS(level, isUnlock, basePrice)
};
ZEVE_REGISTER_ASSET(DishAsset);
ZSV_ASSET(DishAsset, level, isUnlock)

struct StockEntry {
  // dish holds its asset through a DataAssetRef and favourite through a plain pointer; both are
  // saved as references, and a default entry reads back with dish empty and favourite null.
  zeve::DataAssetRef<DishAsset> dish;
  DishAsset* favourite = nullptr;
  int amount = 0;
};
ZSV_RECORD(StockEntry, dish, favourite, amount)

class SaveWritersTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    DataFolder();
    ASSERT_EQ(zeve::AssetDatabase::LoadJson(nlohmann::json::parse(R"({"assets":[
      {"type":"DishAsset","name":"Pancake","fields":{"level":1,"basePrice":12}},
      {"type":"DishAsset","name":"Omelette","fields":{"level":1,"basePrice":15}}]})")),
              0);
  }
  // Storing comes first so that the saves made so far are in the file before it is cached again;
  // the loads that follow then read the stored form instead of the values the test just passed in.
  void Reopen() {
    zeve::ZSV::StoreCachedFile(file);
    zeve::ZSV::CacheFile(file);
  }
  DishAsset* Dish(const char* name) { return zeve::AssetDatabase::Find<DishAsset>(name); }
  zeve::zsv::SaveSettings file{"SaveFile_0.zsv", "tulipbox"};
};

TEST_F(SaveWritersTest, DataAssetsComeBackAsTheLiveAssetsWithTheirSavedMembers) {
  Dish("Pancake")->level = 7;
  Dish("Pancake")->isUnlock = true;
  zeve::ZSV::Save("MenuCollection-menuList", std::vector<DishAsset*>{Dish("Pancake"), Dish("Omelette")}, file);
  Reopen();
  zeve::AssetDatabase::ResetAllToDesigner();  // the reset before every load
  Dish("Pancake")->basePrice = 20;            // not a saved member
  auto dishes = zeve::ZSV::Load("MenuCollection-menuList", std::vector<DishAsset*>{}, file);
  ASSERT_EQ(dishes.size(), 2u);
  // Pointer equality: the load fills in the asset that the database already holds, so other
  // pointers to it see level 7 too.
  EXPECT_EQ(dishes[0], Dish("Pancake"));
  EXPECT_EQ(Dish("Pancake")->level, 7);
  EXPECT_TRUE(Dish("Pancake")->isUnlock);
  EXPECT_EQ(Dish("Pancake")->basePrice, 20);
}

TEST_F(SaveWritersTest, RecordsReferToAssetsByNameAndReadBackNewRecords) {
  Dish("Omelette")->level = 3;
  zeve::ZSV::Save("InventorySO-allIngredientData", std::vector<StockEntry>{{Dish("Pancake"), Dish("Omelette"), 40}, {}}, file);
  zeve::ZSV::Save("Tiles", std::map<Grid::GridPosition, int>{{{2, 1}, 5}, {{0, 3}, 6}}, file);
  Reopen();
  // The dish had level 3 when the record was written. Setting 1 here makes a stray write visible,
  // since loading saved members through favourite would bring the 3 back.
  Dish("Omelette")->level = 1;
  auto stock = zeve::ZSV::Load("InventorySO-allIngredientData", std::vector<StockEntry>{}, file);
  ASSERT_EQ(stock.size(), 2u);
  EXPECT_EQ(stock[0].dish.get(), Dish("Pancake"));
  EXPECT_EQ(stock[0].favourite, Dish("Omelette"));
  EXPECT_EQ(stock[0].amount, 40);
  EXPECT_EQ(Dish("Omelette")->level, 1) << "a reference writes no members";
  EXPECT_TRUE(stock[1].dish.empty());
  EXPECT_EQ(stock[1].favourite, nullptr);
  auto tiles = zeve::ZSV::Load("Tiles", std::map<Grid::GridPosition, int>{}, file);
  EXPECT_EQ(tiles, (std::map<Grid::GridPosition, int>{{{2, 1}, 5}, {{0, 3}, 6}}));
  EXPECT_EQ(zeve::ZSV::GetEntry("Tiles", file)["type"], "map<record:GridPosition,int>");
}

TEST_F(SaveWritersTest, AnAssetRemovedFromTheGameIsSkipped) {
  zeve::ZSV::Save("list", std::vector<DishAsset*>{Dish("Pancake"), Dish("Omelette")}, file);
  // With the omelette first, the one surviving record moves to index 0 and has amount 2. The whole
  // record goes, unlike the default entry in the test above, whose null references are kept.
  zeve::ZSV::Save("stock", std::vector<StockEntry>{{Dish("Omelette"), nullptr, 1}, {Dish("Pancake"), nullptr, 2}}, file);
  Reopen();
  // A later version of the game without the omelette: its catalogue replaces the one loaded.
  ASSERT_EQ(zeve::AssetDatabase::LoadJson(nlohmann::json::parse(R"({"type":"DishAsset","name":"Pancake"})")), 0);
  EXPECT_EQ(zeve::ZSV::Load("list", std::vector<DishAsset*>{}, file), std::vector<DishAsset*>{Dish("Pancake")});
  auto stock = zeve::ZSV::Load("stock", std::vector<StockEntry>{}, file);
  ASSERT_EQ(stock.size(), 1u);
  EXPECT_EQ(stock[0].amount, 2);
}

}  // namespace savewriters
