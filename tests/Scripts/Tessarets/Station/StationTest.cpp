// Kitchen stations: buying and levelling, the dishes a level grants, counter looks and copy
// prices, and the dish catalogue's load of reached levels.
#include <gtest/gtest.h>

#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "tests/Scripts/Tessarets/FoodData/KitchenWorld.h"

using namespace kitchentest;

namespace {
// Names keep the window's order, so a comparison also checks the order in which dishes are shown.
std::vector<std::string> Shown(const NewMenuUI& window) {
  std::vector<std::string> names;
  for (const MenuData* dish : window.menuDatas) names.push_back(dish->name());
  return names;
}
}  // namespace

TEST(StationTest, UnlockAndUpgradeGrantEachLevelsDishes) {
  KitchenWorld k;
  zeve::LogCapture log;
  auto* stove = A<CookingStationDataSO>("Stove");
  stove->Unlock();
  EXPECT_TRUE(stove->isUnlock && stove->isNewUnlock);
  EXPECT_EQ(stove->level, 1);
  EXPECT_TRUE(A<MenuData>("FriedEgg")->isUnlock);
  EXPECT_EQ(Shown(*k.newMenu), std::vector<std::string>{"FriedEgg"});
  EXPECT_TRUE(log.Contains("Unlock : Stove"));
  EXPECT_EQ(stove->GetNextMenu(), A<MenuData>("Omelette"));

  // The window is closed before the upgrade so that the next list speaks for level 2 alone. The
  // steps before and after give its opening and closing time to finish.
  k.StepSeconds(0.3f, 0.05f);
  k.newMenu->CloseNewMenu();
  k.StepSeconds(0.3f, 0.05f);
  stove->UpgradeLevel();
  EXPECT_EQ(stove->level, 2);
  EXPECT_EQ(Shown(*k.newMenu), (std::vector<std::string>{"Omelette", "EggButter"}));
  EXPECT_TRUE(log.Contains("UpgradeLevel : Stove"));
  // A dish of this station returns the level that brings it; 0 says that no level of the Stove
  // brings the dish.
  EXPECT_EQ(stove->GetUnlockMenuLevel(A<MenuData>("SweetWater")), 3);
  EXPECT_EQ(stove->GetUnlockMenuLevel(A<MenuData>("GheeToast")), 0);
}

TEST(StationTest, NotBuyableOrAtTheMaximumNothingHappens) {
  KitchenWorld k;
  auto* stove = A<CookingStationDataSO>("Stove");
  // Unlock must stop before any change: flag, level, window and log are checked one by one, since
  // work half done would show in one of them.
  stove->isCanUnlock = false;
  zeve::LogCapture log;
  stove->Unlock();
  EXPECT_FALSE(stove->isUnlock);
  EXPECT_EQ(stove->level, 0);
  EXPECT_FALSE(k.newMenu->isOpen);
  EXPECT_FALSE(log.Contains("Unlock : "));

  stove->isCanUnlock = true;
  stove->Unlock();
  // The level is written directly to the maximum. The window that Unlock opened is closed
  // afterwards, which makes isOpen below speak for the upgrade.
  stove->level = 5;
  k.StepSeconds(0.3f, 0.05f);
  k.newMenu->CloseNewMenu();
  k.StepSeconds(0.3f, 0.05f);
  stove->UpgradeLevel();
  EXPECT_EQ(stove->level, 5);
  EXPECT_FALSE(k.newMenu->isOpen) << "the new-dish window does not open again at the maximum";
  EXPECT_EQ(stove->GetNextMenu(), nullptr);

  auto* churn = A<ProcessedStationDataSO>("Churn");
  churn->Unlock();
  EXPECT_FALSE(churn->isUnlock) << "a processing station nobody made buyable";
}

TEST(StationTest, LevelZeroPricesAndDurations) {
  KitchenWorld k;
  auto* stove = A<CookingStationDataSO>("Stove");
  // Price and duration treat level 0 differently: the price falls back to the first level's 100,
  // while the interaction takes 0. An explicit argument reads that level without changing the
  // station.
  EXPECT_EQ(stove->GetUpgradePrice(), 100) << "level 0 reads the first level";
  EXPECT_EQ(stove->GetInteractDuration(), 0.0f);
  EXPECT_EQ(stove->GetInteractDuration(0), 0.0f);
  EXPECT_EQ(stove->GetInteractDuration(2), 3.5f);
  EXPECT_EQ(stove->GetInitDuration(), 4.0f);
  stove->level = 4;
  EXPECT_EQ(stove->GetUpgradePrice(), 400);
  EXPECT_EQ(stove->GetInteractDuration(), 2.5f);
}

TEST(StationTest, LookIndexByLevel) {
  KitchenWorld k;
  auto* stove = A<CookingStationDataSO>("Stove");  // upgradeKitchen [3, 5], three looks
  const auto& looks = stove->furnitureBaseSo->furnitureSpriteList;
  auto& counter = k.PlaceCooking("Stove");
  // The look goes up by one on reaching level 3 and again on reaching 5, hence index 0 for levels
  // 1 and 2, 1 for 3 and 4, and 2 from 5.
  const int expected[] = {0, 0, 1, 1, 2, 2};  // levels 1..6
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    stove->level = level;
    EXPECT_EQ(stove->GetImageFormFurniture(false), looks[expected[level - 1]]);
    // Passing true asks for the look of the next level, at level 2 the one with index 1. Level 6
    // is skipped because the table ends there.
    if (level < 6) {
      EXPECT_EQ(stove->GetImageFormFurniture(true), looks[expected[level]]);
    }
    // Outside levels 3 and 5 the counter must keep the index it had: at level 4 it is still the 1
    // set at level 3.
    int before = counter.colorIndex;
    stove->CheckToKitchenToOpenChangeFurniture();
    int placed = (level == 3) ? 1 : (level == 5) ? 2 : before;  // only look levels change placed counters
    EXPECT_EQ(counter.colorIndex, placed);
  }
  stove->level = 2;
  EXPECT_TRUE(stove->CheckNextLevelIsUpgrade());
  stove->level = 3;
  EXPECT_FALSE(stove->CheckNextLevelIsUpgrade());
}

TEST(StationTest, MissingLooksAreLoggedNotWrapped) {
  KitchenWorld k;
  auto* stove = A<CookingStationDataSO>("Stove");
  // This is a reference, so removing looks changes the asset itself. Level 5 wants index 2, and
  // with two looks left the result is the last one, index 1.
  auto& list = stove->furnitureBaseSo->furnitureSpriteList;
  const zeve::Sprite* second = list[1];
  list.pop_back();
  stove->level = 5;
  zeve::LogCapture log;
  EXPECT_EQ(stove->GetImageFormFurniture(false), second) << "too few looks: the last one";
  EXPECT_TRUE(log.Contains("fewer counter looks"));
  list.clear();
  EXPECT_EQ(stove->GetImageFormFurniture(false), nullptr);
  EXPECT_TRUE(log.Contains("has no counter looks"));
}

TEST(StationTest, CopyPricesAndLimit) {
  KitchenWorld k;
  auto* stove = A<CookingStationDataSO>("Stove");  // priceList [0, 500, 2000]
  const int prices[] = {0, 500, 2000};
  for (int placed = 0; placed < 3; ++placed) {
    // True means that another copy may be placed. The number already placed picks the price: with
    // one counter standing the next costs 500. Three prices make three the limit.
    EXPECT_TRUE(stove->GetIsLimit(false));
    EXPECT_EQ(stove->GetCurrentPrice(), prices[placed]);
    k.PlaceCooking("Stove");
  }
  zeve::LogCapture log;
  EXPECT_FALSE(stove->GetIsLimit(false));
  // The argument decides whether a refusal is announced; the answer stays the same.
  EXPECT_FALSE(log.Contains("KitchenStationLimit"));
  EXPECT_FALSE(stove->GetIsLimit(true));
  EXPECT_TRUE(log.Contains("KitchenStationLimit"));
}

TEST(StationTest, LoadUnlocksTheDishesOfReachedLevelsOnce) {
  KitchenWorld k;
  auto* stove = A<CookingStationDataSO>("Stove");
  // The fields are set by hand instead of through Unlock, so no dish has been granted yet when
  // Load runs.
  stove->isUnlock = true;
  stove->level = 3;
  A<MenuData>("FriedEgg")->isUnlock = true;  // already known: stays without the new mark
  A<MenuCollection>("Menu")->Load();
  for (const char* name : {"Omelette", "EggButter", "SweetWater"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(A<MenuData>(name)->isUnlock);
    EXPECT_TRUE(A<MenuData>(name)->isNew);
  }
  EXPECT_FALSE(A<MenuData>("FriedEgg")->isNew);
  EXPECT_FALSE(A<MenuData>("GheeToast")->isUnlock);
  // Three events for three newly unlocked dishes: FriedEgg's level is reached too, but it was
  // known already and is not counted.
  EXPECT_EQ(k.unlockEvents, 3);
  A<MenuCollection>("Menu")->Load();
  EXPECT_EQ(k.unlockEvents, 3) << "a second load unlocks nothing again";
}
