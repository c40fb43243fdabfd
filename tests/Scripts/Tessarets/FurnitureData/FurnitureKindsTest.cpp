/*
 * Checks the rules that differ between kinds of furniture: what a piece costs, how it is unlocked,
 * where it may stand, how the catalogue finds it and how its unlock is saved. Each test loads only
 * the assets it needs through Load and fetches them with Get. Prices that depend on what is
 * already placed need a registry, and for food passes a grid, so those tests build the components
 * by hand in the test world. The save test uses a different world that can start twice, with the
 * asset database reset in between. Name parsing needs no world and is tested through static
 * functions.
 */
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FurnitureData/ConnectSO.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/FoodDeliverSO.h"
#include "Scripts/Tessarets/FurnitureData/FridgeSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/FurnitureData/TableSO.h"
#include "Scripts/Tessarets/FurnitureData/WallDecorationSO.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"
#include "support/TestWorld.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

using namespace Tessarets::FurnitureData;
using Zone::ShopZone;

namespace {

// Builds one catalogue entry in the form the asset database reads. Without fields it writes an
// empty object, not null, and the asset keeps its default values.
nlohmann::json Kind(const std::string& type, const std::string& name, nlohmann::json fields = nlohmann::json::object()) {
  return {{"type", type}, {"name", name}, {"fields", std::move(fields)}};
}

// The kinds a test loads, over the world it needs: a bare one, or one that saves.
template <class World>
class KindsWorld : public ::testing::Test, public World {
 protected:
  // A result other than 0 from LoadJson fails the test. ASSERT_EQ leaves only this function, not
  // the test body that called it.
  void Load(nlohmann::json assets) { ASSERT_EQ(zeve::AssetDatabase::LoadJson({{"assets", std::move(assets)}}), 0); }
  // Also finds an asset through a base type: Get<FurnitureBaseSO> returns a TableSO or
  // PlantDataSO. EXPECT_NE is used because ASSERT macros need a function that returns void; the
  // name must be among those loaded.
  template <class T>
  T& Get(const std::string& name) {
    T* asset = zeve::AssetDatabase::Find<T>(name);
    EXPECT_NE(asset, nullptr) << name;
    return *asset;
  }
};
using FurnitureKindsTest = KindsWorld<zeve::test::TestWorld>;
using FurnitureKindsSaveTest = KindsWorld<savetest::SaveWorld>;

// The first fridge is free, and after that the price is price * ratio ^ placed. With 100 and the
// default ratio of 20, one placed gives 2,000, two give 40,000 and five give 320,000,000. Six
// would give 6,400,000,000, more than an int holds, so the result stops at INT_MAX. The steep kind
// reaches the cap at three: 7 * 1000 ^ 3 is 7,000,000,000.
TEST_F(FurnitureKindsTest, FridgePricesGrowByTheRatioAndStopAtTheCap) {
  Load({Kind("FridgeSO", "501_Fridge", {{"price", 100}}), Kind("FridgeSO", "502_Fridge_Steep", {{"price", 7}, {"priceRatio", 1000}})});
  const FridgeSO& fridge = Get<FridgeSO>("501_Fridge");
  const FridgeSO& steep = Get<FridgeSO>("502_Fridge_Steep");
  struct Case {
    const FridgeSO* kind;
    int placed;
    int price;
  } cases[] = {
      {&fridge, 0, 0},       {&fridge, 1, 2000},    {&fridge, 2, 40000},   {&fridge, 3, 800000},
      {&fridge, 5, 320000000}, {&fridge, 6, INT_MAX}, {&fridge, 40, INT_MAX}, {&steep, 3, INT_MAX},
  };
  for (const Case& c : cases) EXPECT_EQ(c.kind->GetPriceWithFridges(c.placed), c.price) << c.kind->name() << " " << c.placed;

  // Through the registry of placed pieces.
  auto& placed = world.Create("Furniture").AddComponent<Data::FurnitureDataManager>();
  // The same prices again, this time with the count taken from the registry's fridgeList. The
  // registry exists but is still empty, so the answer is 0.
  EXPECT_EQ(fridge.GetCurrentPrice(), 0);
  placed.fridgeList.push_back(&world.Create("Fridge A").AddComponent<Furniture::MultiInteract::FridgeFurniture>());
  EXPECT_EQ(fridge.GetCurrentPrice(), 2000);
  placed.fridgeList.push_back(&world.Create("Fridge B").AddComponent<Furniture::MultiInteract::FridgeFurniture>());
  EXPECT_EQ(fridge.GetCurrentPrice(), 40000);
}

// Whether a pass counts depends on the zone of the grid cell it stands on, not on the number of
// passes placed. The pass in the diner is in the registry too and leaves the price at 0; the one
// in the kitchen brings it to the full 300.
TEST_F(FurnitureKindsTest, FoodPassesAreFreeUntilOneStandsInTheKitchen) {
  Load({Kind("FoodDeliverSO", "601_FoodDeliver", {{"price", 300}})});
  const FoodDeliverSO& pass = Get<FoodDeliverSO>("601_FoodDeliver");

  auto& grid = world.Create("Grid").AddComponent<Grid::GridSystem>();
  auto& placed = world.Create("Furniture").AddComponent<Data::FurnitureDataManager>();
  // Only these two cells get a zone, so the pieces below have to stand on one of them.
  grid.gridCellDataDictionary[{0, 0}].zoneID = {0, ShopZone::Diner};
  grid.gridCellDataDictionary[{5, 0}].zoneID = {0, ShopZone::Kitchen};
  auto place = [&](const char* name, Grid::GridPosition at) {
    auto& piece = world.Create(name).AddComponent<Furniture::SingleInteract::FoodDeliverFurniture>();
    // The position is set before the piece is listed, because the price rule uses it to find the
    // zone.
    piece.currentGridPosition = at;
    placed.foodDeliverList.push_back(&piece);
  };

  EXPECT_EQ(pass.GetCurrentPrice(), 0) << "the first pass is free";
  place("In the diner", {0, 0});
  EXPECT_EQ(pass.GetCurrentPrice(), 0) << "a pass in the diner does not count";
  place("In the kitchen", {5, 0});
  EXPECT_EQ(pass.GetCurrentPrice(), 300);
}

// A kind switches to stars as soon as its starPrice is set; the money price of 250 on the star
// table does not prevent it. Code that shows or charges a price has to ask IsUseStarPrice first.
TEST_F(FurnitureKindsTest, StarPriceTakesOverFromMoney) {
  Load({Kind("TableSO", "101_Table_Plain", {{"price", 250}}),
        Kind("TableSO", "102_Table_Star", {{"price", 250}, {"starPrice", 3}})});
  const TableSO& plain = Get<TableSO>("101_Table_Plain");
  const TableSO& star = Get<TableSO>("102_Table_Star");
  EXPECT_FALSE(plain.IsUseStarPrice());
  EXPECT_EQ(plain.GetCurrentPrice(), 250);
  EXPECT_TRUE(star.IsUseStarPrice());
  EXPECT_EQ(star.starPrice, 3);
}

// The argument of ClaimReward decides only whether the window is filled. The unlock and its event
// happen either way, and only once: a second claim of the same kind leaves the count at 1.
TEST_F(FurnitureKindsTest, ClaimingUnlocksAndRaisesTheEventWithOrWithoutTheWindow) {
  Load({Kind("TableSO", "103_Table_Quest"), Kind("TableSO", "104_Table_Shown")});
  auto& managers = world.Create("Managers");
  auto& achievements = managers.AddComponent<AchievementManager>();
  auto& phone = world.Create("Phone").AddComponent<UIPhone>();
  auto& window = world.Create("Unlock", &phone.gameObject()).AddComponent<UnlockRewardUI>();
  // The claim reaches the window through the phone, so this link has to be set before the claim
  // that shows it.
  phone.unlockRewardUI = &window;
  int unlockEvents = 0;
  achievements.updateAchievement.Add([&](AchievementManager::AchievementType type, AchievementManager::AchievementObject) {
    if (type == AchievementManager::AchievementType::Unlock) ++unlockEvents;
  });

  TableSO& quiet = Get<TableSO>("103_Table_Quest");
  quiet.ClaimReward(false);
  EXPECT_TRUE(quiet.GetIsUnlock());
  EXPECT_TRUE(window.rewardList.empty()) << "a silent claim shows no window";
  EXPECT_EQ(unlockEvents, 1);
  quiet.ClaimReward(false);
  EXPECT_EQ(unlockEvents, 1) << "claiming an unlocked kind again unlocks nothing";

  TableSO& shown = Get<TableSO>("104_Table_Shown");
  shown.ClaimReward(true);
  ASSERT_EQ(window.rewardList.size(), 1u);
  // The window keeps rewards as IReward pointers. The cast gives the address of that base within
  // the table, which may differ from the address of the table itself.
  EXPECT_EQ(window.rewardList[0], static_cast<IReward*>(&shown));
  EXPECT_EQ(unlockEvents, 2);
}

// OnValidate takes the furniture number from the digits at the start of the name, so "001_Table"
// becomes 1. Kinds with a fixed place overwrite the zones from the data: the table asked for Farm
// and gets Diner. Fridge and Wheat list no zones and receive Kitchen and Farm.
TEST_F(FurnitureKindsTest, ValidationSetsZonesAndNumbersPerKind) {
  Load({Kind("TableSO", "001_Table", {{"zoneCanPlace", {"Farm"}}}),
        Kind("FoodDeliverSO", "602_FoodDeliver", {{"zoneCanPlace", {"Farm"}}}),
        Kind("FridgeSO", "503_Fridge"),
        Kind("WallDecorationSO", "701_Wall_Clock", {{"zoneCanPlace", {"Kitchen"}}}),
        Kind("ConnectSO", "901_Connect", {{"furnitureID", 42}, {"zoneCanPlace", {"Farm"}}}),
        Kind("PlantDataSO", "Wheat", {{"furnitureID", 7}})});
  struct Case {
    const char* name;
    std::vector<ShopZone> zones;
    int id;
  } cases[] = {
      {"001_Table", {ShopZone::Diner}, 1},
      {"602_FoodDeliver", {ShopZone::Diner, ShopZone::Kitchen}, 602},
      {"503_Fridge", {ShopZone::Kitchen}, 503},
      {"701_Wall_Clock", {ShopZone::Kitchen}, 701},  // the designer's list stays
      {"901_Connect", {ShopZone::Farm}, 42},         // left alone entirely
      {"Wheat", {ShopZone::Farm}, 7},                // farm kinds keep their number
  };
  for (const Case& c : cases) {
    // Fetched through the base type, so the call runs the override of each kind.
    FurnitureBaseSO& kind = Get<FurnitureBaseSO>(c.name);
    kind.OnValidate();
    EXPECT_EQ(kind.zoneCanPlace, c.zones) << c.name;
    EXPECT_EQ(kind.furnitureID, c.id) << c.name;
  }
}

// The answer has a different source per kind: a floor decoration returns the field from its data,
// a wall decoration derives it from isAnimation, and kinds without a say in it answer Furniture.
TEST_F(FurnitureKindsTest, DecorationsAnswerTheirSubType) {
  Load({Kind("FloorDecorationSO", "301_Lamp", {{"subFurnitureType", "Light"}}),
        Kind("WallDecorationSO", "702_Wall_Cuckoo", {{"isAnimation", true}}),
        Kind("WallDecorationSO", "703_Wall_Frame"), Kind("TableSO", "105_Table")});
  EXPECT_EQ(Get<FurnitureBaseSO>("301_Lamp").GetSubFurnitureType(), SubFurnitureType::Light);
  EXPECT_EQ(Get<FurnitureBaseSO>("702_Wall_Cuckoo").GetSubFurnitureType(), SubFurnitureType::Animation);
  EXPECT_EQ(Get<FurnitureBaseSO>("703_Wall_Frame").GetSubFurnitureType(), SubFurnitureType::Furniture);
  EXPECT_EQ(Get<FurnitureBaseSO>("105_Table").GetSubFurnitureType(), SubFurnitureType::Furniture);
}

// The dictionaries are written as lists of key and value, with enum names as keys. In a category,
// furnitureList holds template paths as plain text, while furnitureSoList holds references to
// assets.
TEST_F(FurnitureKindsTest, CatalogueFindsCategoriesAndLogsAMissingOne) {
  Load({Kind("TableSO", "106_Table"),
        {{"type", "FurnitureManageSo"},
         {"name", "Furniture"},
         {"fields",
          {{"allFurnitureBaseSo", {"106_Table"}},
           {"allFurnitureDictionary", {{{"key", "Table"}, {"value", {{"furnitureList", {"Furniture/Table"}}, {"furnitureSoList", {"106_Table"}}}}}}},
           {"allFurnitureAnimalType", {{{"key", "Walk4"}, {"value", "Furniture/StableWalk4"}}}}}}}});
  FurnitureManageSo& catalogue = Get<FurnitureManageSo>("Furniture");
  FurnitureData* tables = catalogue.GetFurnitureData(FurnitureCategoryBase::Table);
  ASSERT_NE(tables, nullptr);
  EXPECT_EQ(tables->furnitureList, std::vector<std::string>{"Furniture/Table"});
  ASSERT_EQ(tables->furnitureSoList.size(), 1u);
  // Compares addresses: the entry has to lead to the loaded asset itself, since an unlock set on a
  // copy would not be seen elsewhere.
  EXPECT_EQ(tables->furnitureSoList[0].get(), &Get<FurnitureBaseSO>("106_Table"));
  EXPECT_EQ(catalogue.GetAnimalTemplate(Furniture::SingleInteract::AnimalType::Walk4), "Furniture/StableWalk4");

  zeve::LogCapture log;
  // A category without an entry gives null and a log line, so callers have to check the pointer.
  EXPECT_EQ(catalogue.GetFurnitureData(FurnitureCategoryBase::Window), nullptr);
  EXPECT_TRUE(log.Contains("No furniture data of category Window")) << log.Text();
}

// One kind from each of five classes is claimed, saved and read back, and a sixth stays locked to
// show that the file restores the flag per piece and does not open the whole list.
TEST_F(FurnitureKindsSaveTest, UnlocksOfEveryKindSurviveARestart) {
  Load({Kind("TableSO", "107_Table"), Kind("CookingCounterSO", "201_Cooking_Stove"),
        Kind("FoodDeliverSO", "603_FoodDeliver"), Kind("PlantDataSO", "Carrot"), Kind("AnimalDataSO", "Duck"),
        Kind("TableSO", "108_Table_Locked"),
        {{"type", "FurnitureManageSo"},
         {"name", "Furniture"},
         {"fields", {{"allFurnitureBaseSo", {"107_Table", "201_Cooking_Stove", "603_FoodDeliver", "Carrot", "Duck",
                                             "108_Table_Locked"}}}}}});
  const std::vector<std::string> claimed = {"107_Table", "201_Cooking_Stove", "603_FoodDeliver", "Carrot", "Duck"};
  FurnitureManageSo& catalogue = Get<FurnitureManageSo>("Furniture");
  // Passed to both starts, because each run has to register the catalogue as a save section. The
  // member saves is read when the lambda runs, not when it is created, so it refers to the current
  // run.
  auto withCatalogue = [&] {
    saves->saveDic.emplace_back(Save::SaveName::FurnitureManageSo, Save::SaveSectionRef(&catalogue));
  };

  Start(withCatalogue);
  for (const std::string& name : claimed) Get<FurnitureBaseSO>(name).ClaimReward(false);
  saves->Save(false);
  // The unlocks share one key, made of the class name and the field name. Renaming either would
  // change the key and cut existing save files off from their unlocks.
  EXPECT_EQ(Save::SaveKeys::KeysOf(Save::SaveName::FurnitureManageSo),
            std::vector<std::string>{"Tessarets.FurnitureData.FurnitureManageSo-allFurnitureBaseSo"});

  // The next run starts from the designer's values and reads the file from disk.
  zeve::AssetDatabase::ResetAllToDesigner();
  // Makes sure that the reset really cleared the flag. Without it, the checks after the second
  // start could pass on values left in memory and not on those from the file.
  ASSERT_FALSE(Get<FurnitureBaseSO>("Duck").isUnlock);
  // The catalogue reference taken before the reset is used again here, so the reset has to restore
  // assets in place and not recreate them.
  Start(withCatalogue);
  for (const std::string& name : claimed) EXPECT_TRUE(Get<FurnitureBaseSO>(name).isUnlock) << name;
  EXPECT_FALSE(Get<FurnitureBaseSO>("108_Table_Locked").isUnlock);
}

// Size names are matched exactly, including upper case: "x2y3" falls back to X1Y1, as do an empty
// and an unknown text. Colour codes accept both cases but need six digits.
TEST(FurnitureBaseSOImport, FootprintsAndColoursFromNames) {
  struct SizeCase {
    const char* text;
    FurnitureSize size;
  } sizes[] = {{"X2Y3", FurnitureSize::X2Y3}, {"X6Y4", FurnitureSize::X6Y4}, {"X1Y1", FurnitureSize::X1Y1},
               {"x2y3", FurnitureSize::X1Y1}, {"", FurnitureSize::X1Y1},     {"Big", FurnitureSize::X1Y1}};
  for (const SizeCase& c : sizes) EXPECT_EQ(FurnitureBaseSO::GetFurnitureSize(c.text), c.size) << c.text;

  EXPECT_TRUE(FurnitureBaseSO::GetColorListFromFileName("Table_Oak.png").empty());
  auto colors = FurnitureBaseSO::GetColorListFromFileName("Chair_#FF0000_#00ff80_#12345.png");
  // The bad code is dropped without discarding the two good ones before it. The size is asserted
  // because the next lines index into the list.
  ASSERT_EQ(colors.size(), 2u) << "a five-digit code is not a colour";
  EXPECT_EQ(colors[0], (zeve::Color{1.f, 0.f, 0.f, 1.f}));
  EXPECT_FLOAT_EQ(colors[1].g, 1.f);
  // Each pair of hex digits is divided by 255: "ff" is 255 and gives 1, "80" is 128 and gives
  // about 0.502.
  EXPECT_FLOAT_EQ(colors[1].b, 128.f / 255.f);
}

}  // namespace
