// Dishes: prices, the gem table, whether a dish has enough ingredients and can be sold, and
// the unlock of a dish with its ingredients.
#include <gtest/gtest.h>

#include "tests/Scripts/Tessarets/FoodData/KitchenWorld.h"

using namespace kitchentest;

// The rows fit price = base + ceil(base * (level - 1) / 10) and upgrade = base * level * 10. For
// base 15 at level 2 that is 15 + ceil(1.5) = 17, next 15 + ceil(3.0) = 18, upgrade 300. The
// rounding applies to the whole increase, not to each level's share, which is why base 7 costs 10
// at both level 4 and level 5. The row at level 100 shows that the next price is still computed at
// the maximum level.
TEST(MenuDataTest, PriceTable) {
  KitchenWorld k;
  MenuData* dish = A<MenuData>("FriedEgg");
  struct Row {
    int basePrice, level, current, next, upgrade;
  };
  const Row rows[] = {
      {10, 1, 10, 11, 100}, {10, 2, 11, 12, 200}, {10, 11, 20, 21, 1100}, {10, 100, 109, 110, 10000},
      {15, 2, 17, 18, 300},  // a tenth of 15 is 1.5, rounded up
      {7, 4, 10, 10, 280},   // ceil(2.1) = 3, then ceil(2.8) = 3
  };
  for (const Row& r : rows) {
    dish->basePrice = r.basePrice;
    dish->level = r.level;
    SCOPED_TRACE("base " + std::to_string(r.basePrice) + " level " + std::to_string(r.level));
    EXPECT_EQ(dish->GetCurrentPrice(), r.current);
    EXPECT_EQ(dish->GetNextLevelPrice(), r.next);
    EXPECT_EQ(dish->GetUpgradePrice(), r.upgrade);
  }
}

// The limit is read from the menu collection at the time of the call: lowering maxMenuLevel to 20
// closes upgrades for a dish already at 20. At the limit UpgradeMenu leaves the level alone, so
// calling it again is harmless.
TEST(MenuDataTest, LevelStopsAtTheCataloguesMaximum) {
  KitchenWorld k;
  MenuData* dish = A<MenuData>("FriedEgg");
  dish->level = 99;
  EXPECT_TRUE(dish->IsCanUpgrade());
  dish->UpgradeMenu();
  EXPECT_EQ(dish->level, 100);
  EXPECT_FALSE(dish->IsCanUpgrade());
  dish->UpgradeMenu();
  EXPECT_EQ(dish->level, 100);
  A<MenuCollection>("Menu")->maxMenuLevel = 20;
  dish->level = 20;
  EXPECT_FALSE(dish->IsCanUpgrade());
}

// A gem is due at multiples of five, and the kinds repeat every 25 levels. The amounts fit
// defaultAmount + (level - 1) / 25 in whole numbers: Stone starts at 3, so level 30 asks 3 + 1 = 4
// and level 80 asks 3 + 3 = 6. Level 25 still belongs to the first round, hence one Emerald, while
// level 50 asks two.
TEST(MenuDataTest, GemTable) {
  KitchenWorld k;
  const MenuCollection* menu = A<MenuCollection>("Menu");
  struct Row {
    int level;
    const char* gem;  // nullptr: none
    int amount;
  };
  const Row rows[] = {{4, nullptr, 0}, {5, "Stone", 3}, {10, "Amethyst", 2}, {25, "Emerald", 1}, {30, "Stone", 4},
                      {50, "Emerald", 2}, {80, "Stone", 6}, {95, "Ruby", 4}, {100, "Emerald", 4}};
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.level));
    const IngredientData* gem = menu->GetUsedIngredientData(r.level);
    // Both sides turn a null into "none", so a level without a gem compares as text and no string
    // is built from a null pointer.
    EXPECT_EQ(gem ? gem->name() : std::string("none"), r.gem ? r.gem : "none");
    EXPECT_EQ(menu->GetUsedIngredientAmount(r.level), r.amount);
  }
  EXPECT_TRUE(menu->IsUseIngredientToUpgrade(5));
  EXPECT_FALSE(menu->IsUseIngredientToUpgrade(7));
}

// Needs are added up per raw ingredient, not checked one by one. EggButter takes Milk directly and
// again through Butter, so one unit of milk fails although it would cover either ingredient alone.
// With the churn locked, even nine units are not enough. Infinite ingredients pass with nothing in
// stock.
TEST(MenuDataTest, EnoughIngredients) {
  struct Case {
    const char* name;
    const char* dish;
    int egg, milk;
    bool churnBought;
    bool enough;
  };
  const Case cases[] = {
      {"raw twice, one unit", "Omelette", 1, 0, false, false},
      {"raw twice, two units", "Omelette", 2, 0, false, true},
      {"raw and its processed form, one unit", "EggButter", 0, 1, true, false},
      {"raw and its processed form, two units", "EggButter", 0, 2, true, true},
      {"processed at a locked station", "EggButter", 0, 9, false, false},
      {"all infinite, nothing stocked", "SweetWater", 0, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case, because a bought churn would otherwise stay unlocked for the
    // later case that expects it locked.
    KitchenWorld k;
    k.Stock("Egg", c.egg);
    k.Stock("Milk", c.milk);
    if (c.churnBought) k.Buy("Churn");
    EXPECT_EQ(A<MenuData>(c.dish)->IsEnoughIngredient(), c.enough);
  }
}

// Ghee has no stock of its own: its available amount is that of the milk two steps down, and
// reserving the dish takes the unit from milk. Stock and reservation have to use the same root, or
// a dish could be offered again after its milk was spent.
TEST(MenuDataTest, AvailabilityAndReservationBothDrawOnTheChainsRoot) {
  KitchenWorld k;
  k.Buy("Churn");
  k.Buy("Pot");
  k.Stock("Milk", 1);
  MenuData* toast = A<MenuData>("GheeToast");  // ghee <- butter <- milk
  EXPECT_TRUE(toast->IsEnoughIngredient());
  EXPECT_EQ(k.inventory->GetAvailableIngredientAmount(A<ProcessedIngredientData>("Ghee")), 1);
  k.inventory->ReserveIngredient(toast);
  EXPECT_EQ(k.Stocked("Milk"), 0);
  EXPECT_FALSE(toast->IsEnoughIngredient());
  // The refund puts the milk back before the pot is locked, so the last check can fail only
  // because of the station.
  k.inventory->RefundReserveIngredient();
  EXPECT_EQ(k.Stocked("Milk"), 1);
  A<ProcessedStationDataSO>("Pot")->isUnlock = false;  // any station down the chain locks it
  EXPECT_FALSE(toast->IsEnoughIngredient());
}

// Each expectation adds one missing condition, with stock, churn and dish unlocked from the start.
// The method IsAvailableForSale combines these conditions with the field isAvailableForSale, the
// switch that takes a dish off sale even when everything else is met.
TEST(MenuDataTest, SaleNeedsTheStationsCountersInTheCafe) {
  KitchenWorld k;
  k.Stock("Milk", 2);
  k.Buy("Churn");
  MenuData* dish = A<MenuData>("EggButter");
  dish->isUnlock = true;
  EXPECT_FALSE(dish->IsAvailableForSale()) << "no stove placed";
  k.PlaceCooking("Stove");
  EXPECT_FALSE(dish->IsAvailableForSale()) << "no churn placed";
  k.PlaceProcessing("Churn");
  EXPECT_TRUE(dish->IsAvailableForSale());
  dish->isAvailableForSale = false;
  EXPECT_FALSE(dish->IsAvailableForSale());
  dish->isAvailableForSale = true;
  k.menus->SetAllMenu();
  // SweetWater needs only infinite ingredients and its stove stands, yet it is not listed: it was
  // never unlocked.
  ASSERT_EQ(k.menus->GetMenuAvailableList().size(), 1u);
  EXPECT_EQ(k.menus->GetMenuAvailableList()[0], dish);
}

// Unlocking a dish reaches down to Milk and to the Churn, but the churn only becomes available to
// buy; its isUnlock stays false. The whole cascade raises one achievement event. Clearing isNew
// before the second call shows that an unlocked dish is not marked new again.
TEST(MenuDataTest, UnlockOpensTheDishItsIngredientsAndTheirStationsOnce) {
  KitchenWorld k;
  zeve::LogCapture log;
  MenuData* dish = A<MenuData>("EggButter");
  dish->UnlockIngredient();
  EXPECT_TRUE(dish->isUnlock && dish->isNew);
  EXPECT_TRUE(A<IngredientData>("Milk")->isUnlock && A<IngredientData>("Milk")->isNew);
  auto* churn = A<ProcessedStationDataSO>("Churn");
  EXPECT_TRUE(churn->isCanUnlock && churn->isNewCanUnlock);
  EXPECT_FALSE(churn->isUnlock);
  EXPECT_TRUE(log.Contains("UnlockMenu : EggButter"));
  EXPECT_EQ(k.unlockEvents, 1);

  dish->isNew = false;
  dish->UnlockIngredient();
  EXPECT_FALSE(dish->isNew);
  EXPECT_EQ(k.unlockEvents, 1) << "a second unlock raises nothing";

  MenuData* reward = A<MenuData>("FriedEgg");
  reward->ClaimReward(true);
  // A size of one also shows that the plain UnlockIngredient calls above put nothing in the
  // window; only the claim did.
  ASSERT_EQ(k.newMenu->menuDatas.size(), 1u);
  EXPECT_EQ(k.newMenu->menuDatas[0], reward);
}

// True here means that no finite ingredient was found. A raw ingredient is checked itself and a
// processed one by its direct base, so EggButter is false while Milk is finite. Ghee's base is
// Butter, itself processed, and the search does not go on to Milk.
TEST(MenuDataTest, IsFiniteIngredientLooksOneStepDown) {
  KitchenWorld k;
  EXPECT_TRUE(A<MenuData>("SweetWater")->IsFiniteIngredient());
  EXPECT_FALSE(A<MenuData>("EggButter")->IsFiniteIngredient());
  EXPECT_TRUE(A<MenuData>("GheeToast")->IsFiniteIngredient()) << "ghee's base is processed: skipped";
  A<IngredientData>("Milk")->isInfiniteIngredient = true;
  EXPECT_TRUE(A<MenuData>("EggButter")->IsFiniteIngredient());
}
