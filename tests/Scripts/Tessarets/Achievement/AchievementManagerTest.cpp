/*
 * Drives the achievement manager with a small in-memory asset catalogue and checks which
 * achievements become unlocked. AchievementWorld loads the catalogue, builds the managers on one
 * object and files the achievements under event types. Tests then raise an event, change the money
 * or the stations, or call the full check, and read isUnlocked from the achievement asset. Kinds
 * that wait for an event are told apart from kinds that read standing state, which the full check
 * can also reach.
 */
#include "Scripts/Tessarets/Achievement/AchievementManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "support/TestWorld.h"

namespace {

using Tessarets::Achievement::AchievementDataSO;
using Type = AchievementManager::AchievementType;

// The tests count on these numbers: the purse holds 9000 against a threshold of 10000, and both
// stations have a maximum level of 2. NoPurse, NoLand and NoTeam have a minimum of 0, so their
// threshold cannot be what holds them back; the missing reference is.
const char* kAssets = R"({"assets": [
  {"type": "InventorySO", "name": "Inventory", "fields": {"money": 9000}},
  {"type": "FridgeSO", "name": "151_Fridge", "fields": {}},
  {"type": "FloorDecorationSO", "name": "313_Floor_Radio", "fields": {}},
  {"type": "TableSO", "name": "101_Table", "fields": {}},
  {"type": "PlantDataSO", "name": "801_Plant", "fields": {}},
  {"type": "MoneyAchievementDataSO", "name": "Rich", "fields": {"minimumMoney": 10000, "inventorySo": "Inventory", "apiName": "RICH"}},
  {"type": "ClickAndFixObjectAchievementDataSO", "name": "Radio", "fields": {"furnitureBaseSo": "313_Floor_Radio"}},
  {"type": "ClickAndFixObjectAchievementDataSO", "name": "Fridge", "fields": {"furnitureBaseSo": "151_Fridge"}},
  {"type": "WaterPlantAchievementDataSO", "name": "Water", "fields": {}},
  {"type": "CleanTableAchievementDataSO", "name": "Clean", "fields": {}},
  {"type": "NormalAchievemenetDataSO", "name": "FirstGift", "fields": {}},
  {"type": "ExpandPlantAchievemenetDataSO", "name": "Farm0", "fields": {"shopZone": "Farm", "minimumLevel": 0, "inventorySo": "Inventory"}},
  {"type": "CookingStationDataSO", "name": "Oven", "fields": {"maxLevel": 2}},
  {"type": "ProcessedStationDataSO", "name": "Mill", "fields": {"maxLevel": 2}},
  {"type": "CookingStationManageSO", "name": "Stations", "fields": {"cookingStationList": ["Oven"], "processedStationList": ["Mill"]}},
  {"type": "UnlockAllStationAchievementDataSO", "name": "AllStations", "fields": {"cookingStationManageSo": "Stations"}},
  {"type": "UpgradeMaxAllStationAchievementDataSO", "name": "AllMax", "fields": {"cookingStationManageSo": "Stations"}},
  {"type": "UnlockAllStationAchievementDataSO", "name": "NoStations", "fields": {}},
  {"type": "UpgradeMaxAllStationAchievementDataSO", "name": "NoStationsMax", "fields": {}},
  {"type": "MoneyAchievementDataSO", "name": "NoPurse", "fields": {"minimumMoney": 0}},
  {"type": "ExpandPlantAchievemenetDataSO", "name": "NoLand", "fields": {"shopZone": "Farm", "minimumLevel": 0}},
  {"type": "HireAchievementDataSO", "name": "NoTeam", "fields": {"minimumHire": 0}},
  {"type": "UnlockAllDecorationAchievementDataSO", "name": "NoDecorCatalogue", "fields": {"furnitureCategoryBaseList": ["FloorDecoration"]}},
  {"type": "UnlockAllIngredientAchievementDataSO", "name": "NoCropCatalogue", "fields": {"subGroupList": ["PlantCrop"]}},
  {"type": "UnlockAllRecipeAchievementDataSO", "name": "NoMenus", "fields": {}},
  {"type": "QuestAchievementDataSO", "name": "NoQuests", "fields": {"minimumQuest": 1}}
]})";

// State kinds whose data or manager is missing: never reached, however the rest stands.
const char* const kWithoutReference[] = {"NoStations", "NoStationsMax", "NoPurse", "NoLand", "NoTeam",
                                         "NoDecorCatalogue", "NoCropCatalogue", "NoMenus", "NoQuests"};

class AchievementWorld {
 public:
  AchievementWorld() {
    EXPECT_EQ(zeve::AssetDatabase::LoadJson(nlohmann::json::parse(kAssets)), 0);
    zeve::GameObject& go = world.Create("Managers");
    // The object stays inactive until its components have their slot, inventory and table, so
    // activation finds them complete.
    go.SetActive(false);
    saves = &go.AddComponent<Save::SaveSystem>();
    saves->saveSettings = zeve::zsv::SaveSettings("AchievementTest.zsv", "tulipbox");
    phone = &go.AddComponent<UIPhone>();
    inventory = &go.AddComponent<InventoryManager>();
    inventory->inventorySO = zeve::AssetDatabase::Get<InventorySO>("Inventory");
    achievements = &go.AddComponent<AchievementManager>();
    auto list = [](std::initializer_list<const char*> names) {
      AchievementManager::AchievementList out;
      for (const char* n : names) out.emplace_back(std::string(n));
      return out;
    };
    // The table decides which achievements an event is tested on. The kinds without a reference
    // sit under Unlock and Upgrade whatever their own subject, so raising those two events
    // confronts all nine of them.
    achievements->achievementDataTable = {{Type::Money, list({"Rich"})},
                                          {Type::Click, list({"Radio", "Fridge", "Water", "Clean"})},
                                          {Type::Sent, list({"FirstGift"})},
                                          {Type::Expand, list({"Farm0"})},
                                          {Type::Unlock, list({"AllStations", "NoStations", "NoPurse", "NoLand", "NoTeam",
                                                               "NoDecorCatalogue", "NoCropCatalogue", "NoMenus", "NoQuests"})},
                                          {Type::Upgrade, list({"AllMax", "NoStationsMax"})}};
    go.SetActive(true);
    world.Step();
  }
  // The name must be one from kAssets, since the pointer is dereferenced at once.
  AchievementDataSO& A(const char* name) { return *zeve::AssetDatabase::Get<AchievementDataSO>(name); }
  // Without an asset name the payload is null, which is how Sent, Unlock and Upgrade are raised
  // here; clicks name the furniture or plant clicked.
  void Raise(Type type, const char* asset = nullptr) {
    achievements->updateAchievement.Invoke(type, {asset ? zeve::AssetDatabase::FindAny(asset) : nullptr, nullptr});
  }

  zeve::test::TestWorld world;
  Save::SaveSystem* saves = nullptr;
  UIPhone* phone = nullptr;
  InventoryManager* inventory = nullptr;
  AchievementManager* achievements = nullptr;
};

TEST(AchievementManagerTest, EventsReachOnlyTheMatchingKindsOfTheirType) {
  AchievementWorld w;
  struct Row { Type type; const char* asset; const char* reached; };
  const Row rows[] = {
      {Type::Click, "313_Floor_Radio", "Radio"},
      {Type::Click, "101_Table", "Clean"},
      {Type::Sent, nullptr, "FirstGift"},
  };
  for (const Row& r : rows) {
    w.Raise(r.type, r.asset);
    EXPECT_TRUE(w.A(r.reached).isUnlocked) << r.reached;
  }
  EXPECT_FALSE(w.A("Fridge").isUnlocked) << "a radio click is not a fridge click";
  EXPECT_FALSE(w.A("Water").isUnlocked);
  EXPECT_FALSE(w.A("Rich").isUnlocked) << "Money is not tested on clicks";
}

TEST(AchievementManagerTest, WaterPlantGivenATableWarnsAndStaysOpen) {
  AchievementWorld w;
  zeve::LogCapture log;
  // The click goes to the whole Click list. Water expects a plant, so it logs the mismatch and
  // remains available for the plant click that follows.
  w.Raise(Type::Click, "101_Table");
  EXPECT_TRUE(log.Contains("Water plant data is not a PlantDataSO"));
  EXPECT_FALSE(w.A("Water").isUnlocked);
  w.Raise(Type::Click, "801_Plant");
  EXPECT_TRUE(w.A("Water").isUnlocked);
}

TEST(AchievementManagerTest, NothingIsReachedDuringAVisit) {
  AchievementWorld w;
  w.phone->isVisitZeve = true;
  // 9000 + 5000 would pass the 10000 threshold, so the visit flag is what must keep Rich locked.
  // Farm0, with minimum level 0, plays the same part for the full check.
  w.inventory->AddMoney(5000);
  w.Raise(Type::Click, "313_Floor_Radio");
  w.Raise(Type::Sent);
  w.achievements->CheckAchievement();
  for (const char* n : {"Rich", "Radio", "FirstGift", "Farm0"}) EXPECT_FALSE(w.A(n).isUnlocked) << n;
}

TEST(AchievementManagerTest, FullCheckReachesStateKindsOnly) {
  AchievementWorld w;
  w.A("Rich").isUnlocked = false;
  // Writing the field directly goes round AddMoney, so the full check has to find the amount
  // itself. Exactly 10000 counts as reached.
  zeve::AssetDatabase::Get<InventorySO>("Inventory")->money = 10000;
  w.achievements->CheckAchievement();
  EXPECT_TRUE(w.A("Rich").isUnlocked);
  EXPECT_TRUE(w.A("Farm0").isUnlocked);
  for (const char* n : {"Radio", "Fridge", "Water", "Clean", "FirstGift"})
    EXPECT_FALSE(w.A(n).isUnlocked) << n << " waits for its event";
}

TEST(AchievementManagerTest, MoneyThresholdReachedOnAGainAndOnLoad) {
  {
    AchievementWorld w;
    // 9000 + 999 = 9999 stays short and one more makes 10000, so the threshold is inclusive, and
    // AddMoney brings about the test without a raised event.
    w.inventory->AddMoney(999);
    EXPECT_FALSE(w.A("Rich").isUnlocked) << "9999 is short of 10000";
    w.inventory->AddMoney(1);
    EXPECT_TRUE(w.A("Rich").isUnlocked);
  }
  AchievementWorld w;
  w.A("Rich").isUnlocked = false;
  zeve::AssetDatabase::Get<InventorySO>("Inventory")->money = 12000;  // as a loaded save holds it
  // Load comes first because it sets the flags from the slot, and could overwrite what the check
  // had just unlocked.
  w.achievements->Load();
  w.achievements->CheckAchievement();
  EXPECT_TRUE(w.A("Rich").isUnlocked);
}

TEST(AchievementManagerTest, ReachedKindsBelongToTheSlot) {
  AchievementWorld w;
  w.Raise(Type::Sent);
  w.achievements->Save(false);
  // Clears the live flags but not the slot, as the Load below brings FirstGift back.
  w.achievements->NewGameInitData();
  EXPECT_FALSE(w.A("FirstGift").isUnlocked) << "a new game starts with nothing reached";
  w.achievements->Load();
  EXPECT_TRUE(w.A("FirstGift").isUnlocked) << "the slot remembers it";
  zeve::ZSV::RemoveCachedFile(w.saves->saveSettings);  // another slot, which never reached it
  // The live flag is true at this point, so the false expected afterwards shows that Load also
  // clears flags the slot does not hold.
  w.achievements->Load();
  EXPECT_FALSE(w.A("FirstGift").isUnlocked);
}

TEST(AchievementManagerTest, StationKindsWantEveryStationOfTheirCatalogue) {
  AchievementWorld w;
  auto* oven = zeve::AssetDatabase::Get<CookingStationDataSO>("Oven");
  auto* mill = zeve::AssetDatabase::Get<ProcessedStationDataSO>("Mill");
  struct Row {
    bool ovenBought;
    int ovenLevel;
    bool millBought;
    int millLevel;
    bool all, max;
    const char* locked;  // the station named as still locked, if any
  };
  // Columns are oven bought and level, mill bought and level, then the two results. With the oven
  // at 1 and the mill at 2, AllStations is reached but AllMax is not, as it needs both at level 2.
  // A station not bought blocks both.
  const Row rows[] = {
      {true, 2, true, 2, true, true, nullptr},   {true, 1, true, 2, true, false, nullptr},
      {true, 2, true, 1, true, false, nullptr},  {false, 0, true, 2, false, false, "Oven"},
      {true, 2, false, 0, false, false, "Mill"},
  };
  Save::SaveSystem::IsShowDebug = true;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "oven " << r.ovenBought << r.ovenLevel << " mill " << r.millBought << r.millLevel);
    // The rows share one world, so flags unlocked by the first row would otherwise carry into rows
    // that expect false.
    for (AchievementDataSO* a : w.achievements->AllAchievements()) a->isUnlocked = false;
    oven->isUnlock = r.ovenBought;
    oven->level = r.ovenLevel;
    mill->isUnlock = r.millBought;
    mill->level = r.millLevel;
    zeve::LogCapture log;
    // Two events are needed, as AllStations is filed under Unlock and AllMax under Upgrade.
    w.Raise(Type::Unlock);
    w.Raise(Type::Upgrade);
    EXPECT_EQ(w.A("AllStations").isUnlocked, r.all);
    EXPECT_EQ(w.A("AllMax").isUnlocked, r.max);
    if (r.locked) {
      EXPECT_TRUE(log.Contains(std::string("Station still locked: ") + r.locked));
    }
    // The flags are not cleared in between, so this shows that the full check neither withdraws
    // what the events reached nor adds what they refused.
    w.achievements->CheckAchievement();
    EXPECT_EQ(w.A("AllStations").isUnlocked, r.all) << "the full check agrees";
    EXPECT_EQ(w.A("AllMax").isUnlocked, r.max) << "the full check agrees";
    for (const char* name : kWithoutReference) EXPECT_FALSE(w.A(name).isUnlocked) << name;
  }
}

}  // namespace
