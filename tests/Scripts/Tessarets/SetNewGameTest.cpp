// The new-game reset over the game's own catalogue and starting lists.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/SetNewGame.h"
#include "support/TestWorld.h"

namespace {
using zeve::AssetDatabase;
using Tessarets::FurnitureData::FurnitureBaseSO;

// A missing asset fails the test with its name but does not end it, so the names passed in must
// exist in the shipped catalogue.
template <class T>
T* Need(const std::string& name) {
  T* asset = AssetDatabase::Find<T>(name);
  EXPECT_NE(asset, nullptr) << name;
  return asset;
}

class SetNewGameTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    world.Screen().ShippedCatalogue();
    reset = Need<SetNewGame>("SetNewGame");
    ASSERT_NE(reset, nullptr);
    // A played game: everything the reset has to put back.
    for (MenuData* m : AssetDatabase::All<MenuData>()) m->isUnlock = m->isNew = m->isFavorite = true, m->level = 7;
    // The comma joins the assignments into one loop body, so both happen for each asset. Level 3
    // matches neither value that the reset leaves, 1 or 0.
    for (BaseStationInCookingZone* s : AssetDatabase::All<CookingStationDataSO>()) s->isUnlock = true, s->level = 3;
    for (BaseStationInCookingZone* s : AssetDatabase::All<ProcessedStationDataSO>()) s->isUnlock = s->isCanUnlock = true;
    // Furniture starts the other way round, locked, so the listed table passes only if the reset
    // unlocks it.
    for (FurnitureBaseSO* f : AssetDatabase::All<FurnitureBaseSO>()) f->isUnlock = false, f->furnitureColorIndex = 2;
    for (IngredientData* i : AssetDatabase::All<IngredientData>()) i->isUnlock = i->isNew = true;
  }

  SetNewGame* reset = nullptr;
};

TEST_F(SetNewGameTest, ListedAndUnlistedItemsOfEveryCatalogueGetTheirFlags) {
  // The capture must be open before NewGameInit runs, as the banners are written during the reset.
  zeve::LogCapture log;
  reset->NewGameInit();
  for (const char* banner : {"SetInventory", "SetAllMenu", "SetCookingStation", "SetProcessedStation", "SetEmployeeTeam",
                             "SetFurnitureManageSo", "SetLevelManageSo", "SetEmployeeAppearancePartData"})
    EXPECT_TRUE(log.Contains(std::string("========== ") + banner + " ==========")) << banner;
  EXPECT_TRUE(log.Contains("========== Finish =========="));

  struct Flags {
    const char* name;
    bool unlocked;
  };
  // The first entry spells out Flags so that the loop can deduce its list type; the next can then
  // be plain braces.
  for (Flags f : {Flags{"FriedEgg", true}, {"Pancake", false}}) {
    MenuData* m = Need<MenuData>(f.name);
    EXPECT_EQ(m->isUnlock, f.unlocked) << f.name;
    EXPECT_TRUE(m->isAvailableForSale);
    EXPECT_FALSE(m->isNew || m->isFavorite);
    EXPECT_EQ(m->level, 1);
  }
  for (Flags f : {Flags{"Stove", true}, {"Oven", false}}) {
    auto* s = Need<CookingStationDataSO>(f.name);
    EXPECT_EQ(s->isUnlock, f.unlocked) << f.name;
    // A locked station goes down to level 0, not 1, but stays buyable, as the Oven shows.
    EXPECT_EQ(s->level, f.unlocked ? 1 : 0);
    EXPECT_TRUE(s->isCanUnlock);
  }
  auto* mill = Need<ProcessedStationDataSO>("Mill");
  EXPECT_FALSE(mill->isUnlock || mill->isCanUnlock);  // on no list: neither bought nor buyable
  for (Flags f : {Flags{"101_Table_Round", true}, {"412_Wall_NeonSign", false}}) {
    FurnitureBaseSO* k = Need<FurnitureBaseSO>(f.name);
    EXPECT_EQ(k->isUnlock, f.unlocked) << f.name;
    // isQuest ends as the opposite of isUnlock: false for the table, true for the neon sign.
    EXPECT_EQ(k->isQuest, !f.unlocked) << f.name;
    EXPECT_EQ(k->furnitureColorIndex, 0);
  }
  for (Flags f : {Flags{"FloorPlanks", true}, {"WallStone", false}}) {
    auto* t = Need<Tessarets::LevelData::TileBaseSO>(f.name);
    EXPECT_EQ(t->isUnlock, f.unlocked) << f.name;
    EXPECT_EQ(t->isQuest, !f.unlocked) << f.name;
  }
  using Tessarets::EmployeeData::EmployeeAnimationPartData;
  struct Part {
    const char* name;
    bool unlocked, canUnlock;
  };
  // Three outcomes are covered: unlocked and unlockable, locked but unlockable, and neither.
  for (Part p : {Part{"Body_0", true, true}, {"Cloth_3", false, true}, {"Cloth_5", false, false}, {"Hat_7", false, false}}) {
    auto* part = Need<EmployeeAnimationPartData>(p.name);
    EXPECT_EQ(part->isUnlock, p.unlocked) << p.name;
    EXPECT_EQ(part->isCanUnlock, p.canUnlock) << p.name;
  }
  // Infinite ingredients end unlocked; the rest of the stock is emptied and locked unless listed.
  for (Flags f : {Flags{"Water", true}, {"Egg", true}, {"Tomato", false}}) EXPECT_EQ(Need<IngredientData>(f.name)->isUnlock, f.unlocked) << f.name;
  EXPECT_TRUE(Need<IngredientData>("Water")->isInfiniteIngredient);
  EXPECT_FALSE(Need<IngredientData>("Tomato")->isNew);
  // The two amounts are summed, so stock moved from available to reserve would still be noticed.
  // Infinite ingredients are passed over, and so are entries without an asset.
  for (const IngredientDataGroup& entry : reset->inventorySo->allIngredientData) {
    if (entry.ingredientDataSO && !entry.ingredientDataSO->isInfiniteIngredient) {
      EXPECT_EQ(entry.availableAmount + entry.reserveAmount, 0);
    }
  }
  // These two stop the test because the loop would crash without a team and would prove nothing on
  // an empty list.
  ASSERT_NE(reset->employeeTeam.get(), nullptr);
  ASSERT_FALSE(reset->employeeTeam->activeEmployeeList.empty());
  for (const EmployeeData& e : reset->employeeTeam->activeEmployeeList) EXPECT_EQ(e.taskAmount, reset->refilledTaskAmount);
}

TEST_F(SetNewGameTest, SkippingTheTutorialLeavesTheStationAtLevelTwoAndAddsTheMoney) {
  // The manager gets the same inventory asset as the reset, so both work on one money value. Step
  // then runs a frame, which lets the new component start.
  InventoryManager& inventory = world.Create("Inventory").AddComponent<InventoryManager>();
  inventory.inventorySO = reset->inventorySo.get();
  world.Step();
  reset->NewGameInit();
  // The money is read after the reset and before the skip, so the difference is the skip's amount
  // alone.
  const int before = reset->inventorySo->money;
  reset->SkipTutorial();
  auto* stove = Need<CookingStationDataSO>("Stove");
  // NewGameInit leaves the Stove at level 1, so the skip has to raise it by one.
  EXPECT_EQ(stove->level, 2);
  EXPECT_TRUE(stove->isUnlock && stove->isCanUnlock);
  EXPECT_EQ(Need<ProcessedStationDataSO>("Mill")->level, 1);
  EXPECT_TRUE(Need<ProcessedStationDataSO>("Churn")->isCanUnlock);
  EXPECT_TRUE(Need<ProcessedStationDataSO>("Churn")->isNewCanUnlock);
  EXPECT_TRUE(Need<IngredientData>("Wheat")->isUnlock && Need<IngredientData>("Wheat")->isNew);
  // The plain reset leaves Pancake locked and without the new mark, so both flags come from the
  // skip.
  EXPECT_TRUE(Need<MenuData>("Pancake")->isUnlock && Need<MenuData>("Pancake")->isNew);
  EXPECT_EQ(reset->inventorySo->money, before + reset->skipTutorialMoneyAmount);
}

TEST_F(SetNewGameTest, AnUnsetEntryIsLoggedAndTheResetCompletes) {
  // The added reference names no asset. The log is expected to give index 1, which holds while the
  // shipped list has one entry; a longer starting list changes this number.
  reset->unlockMenuList.emplace_back(zeve::DataAssetRef<MenuData>("NoSuchDish"));
  reset->employeeTeam = nullptr;
  zeve::LogCapture log;
  reset->NewGameInit();
  EXPECT_TRUE(log.Contains("unlockMenuList[1] is not set"));
  EXPECT_TRUE(log.Contains("employeeTeam is not set"));
  EXPECT_TRUE(log.Contains("========== Finish =========="));
  // FriedEgg is the entry at index 0, so a bad neighbour must not cost a good entry its unlock.
  EXPECT_TRUE(Need<MenuData>("FriedEgg")->isUnlock);
}

}  // namespace
