// The purse, the tip jar, the pantry's reservations, the day's tallies and both expansion price
// schemes.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "tests/Scripts/Inventory/EconomyWorld.h"

using namespace econtest;
using Zone::ShopZone;

// An empty bill still counts as a gain of 0 and raises each event once. The totals after it are
// therefore checked on the purse and the tallies.
TEST(InventoryManagerTest, BillsPayDishesAndRaiseEventsEvenWhenEmpty) {
  EconomyWorld w;
  EXPECT_EQ(w.inventory->PayBill(std::vector<MenuData*>{}), 0);
  EXPECT_EQ(w.currencyEvents, 1);
  EXPECT_EQ(w.gained, std::vector<int>{0});
  EXPECT_EQ(w.moneyAchievements, 1) << "each gain, even of 0, reaches the money achievement";

  // 30 + 50 = 80, worked out without touching the purse, the income or the sold list.
  EXPECT_EQ(w.inventory->GetPayBill({w.Dish("FriedEgg"), w.Dish("Omelette")}), 80);
  EXPECT_EQ(w.so().money, 1000) << "the shown bill pays nothing";
  // 30 + 50 + 30 = 110, which takes the purse from 1000 to 1110.
  EXPECT_EQ(w.inventory->PayBill({w.Dish("FriedEgg"), w.Dish("Omelette"), w.Dish("FriedEgg")}), 110);
  EXPECT_EQ(w.so().money, 1110);
  EXPECT_EQ(w.inventory->incomeMoneyAmount, 110);
  // Three dishes give two entries, because a repeated dish raises the amount of its existing
  // entry.
  ASSERT_EQ(w.inventory->menuSoldTotalList.size(), 2u);
  EXPECT_EQ(w.inventory->menuSoldTotalList[0].menuData, w.Dish("FriedEgg"));
  EXPECT_EQ(w.inventory->menuSoldTotalList[0].amount, 2);
}

TEST(InventoryManagerTest, UsingMoneyNeedsEnoughOfIt) {
  EconomyWorld w;
  w.so().money = 50;
  // A refusal must leave no trace: the checks below want the balance, the day's cost and the event
  // count unchanged.
  EXPECT_FALSE(w.inventory->CanUseMoney(100, false));
  EXPECT_FALSE(w.inventory->UseMoney(100));
  EXPECT_EQ(w.so().money, 50);
  EXPECT_EQ(w.inventory->costMoneyAmount, 0);
  EXPECT_EQ(w.currencyEvents, 0);
  // Spending exactly the whole balance is allowed and leaves 0.
  EXPECT_TRUE(w.inventory->UseMoney(50));
  EXPECT_EQ(w.so().money, 0);
  EXPECT_EQ(w.inventory->costMoneyAmount, 50);
  w.inventory->AddMoney(-30);  // a negative balance turns to its absolute value
  EXPECT_EQ(w.so().money, 30);
  w.inventory->AddStarPoint(5, false);
  EXPECT_TRUE(w.inventory->CanUseStarPoint(5, false));
  EXPECT_FALSE(w.inventory->CanUseStarPoint(6, false));
}

TEST(InventoryManagerTest, TipJarStagesAndCollection) {
  struct Case { int jar; int stage; };
  // With stages at 100 and 500, an empty jar is stage 0, anything above it is stage 1, and
  // reaching a threshold counts as passing it: 99 gives 1, 100 gives 2.
  const Case cases[] = {{0, 0}, {1, 1}, {99, 1}, {100, 2}, {499, 2}, {500, 3}, {5000, 3}};
  EconomyWorld w;
  for (const Case& c : cases) {
    w.so().tipMoney = c.jar;
    EXPECT_EQ(w.inventory->GetTipIndex(), c.stage) << c.jar;
  }
  // The loop wrote to the jar directly, which left the day's tips at 0, so emptying it is enough
  // for a clean start.
  w.so().tipMoney = 0;
  w.inventory->GetTipFood(40, true);
  w.inventory->GetTipCustomer(15);
  EXPECT_EQ(w.so().tipMoney, 40);
  EXPECT_EQ(w.so().money, 1015) << "a clicked customer's tip goes straight to the purse";
  // Both tips count for the day, 40 + 15 = 55, though only the 40 went into the jar.
  EXPECT_EQ(w.inventory->tipMoneyAmount, 55);
  w.inventory->CollectTip();
  // 1015 + 40 from the jar = 1055.
  EXPECT_EQ(w.so().money, 1055);
  EXPECT_EQ(w.so().tipMoney, 0);
  EXPECT_EQ(w.inventory->tipMoneyAmount, 55) << "collecting adds nothing to the day's tips";
  EXPECT_EQ(w.tipEvents, 2);
}

TEST(InventoryManagerTest, ReservationsTakeStockAndPaymentKeepsIt) {
  EconomyWorld w;
  // Stock is set directly so that each ingredient shows a different case: enough, empty and
  // infinite.
  w.Entry("Egg").availableAmount = 2;
  w.Entry("Milk").availableAmount = 0;
  w.Entry("Water").availableAmount = 5;
  w.inventory->ReserveIngredient(w.Dish("Omelette"));  // egg reserved; milk empty, nothing recorded
  EXPECT_EQ(w.Entry("Egg").availableAmount, 1);
  EXPECT_EQ(w.Entry("Egg").reserveAmount, 1);
  EXPECT_EQ(w.Entry("Milk").reserveAmount, 0);
  // Three reservations of an infinite ingredient are recorded as reserved units while the stock
  // stays at 5.
  for (int i = 0; i < 3; ++i) w.inventory->ReserveIngredient(w.Dish("Tea"));
  EXPECT_EQ(w.Entry("Water").availableAmount, 5) << "infinite units never leave stock";
  EXPECT_EQ(w.inventory->GetAvailableIngredientAmount(A<IngredientData>("Water")), 999);
  // Paying uses up the egg's reservation: reserveAmount drops to 0 and the unit does not return to
  // stock, so 1 stays available. It comes before the refund so that only the water is still
  // reserved.
  w.inventory->PayBill({w.Dish("Omelette")});
  EXPECT_EQ(w.Entry("Egg").availableAmount, 1);
  EXPECT_EQ(w.Entry("Egg").reserveAmount, 0);
  w.inventory->RefundReserveIngredient();
  // The refund adds the three reserved units, 5 + 3 = 8, but the amount reported for an infinite
  // ingredient remains 999.
  EXPECT_EQ(w.Entry("Water").availableAmount, 8);
  EXPECT_EQ(w.Entry("Water").reserveAmount, 0);
  EXPECT_EQ(w.inventory->GetAvailableIngredientAmount(A<IngredientData>("Water")), 999);
  // Stock is held between 0 and 9999: 1 + 20000 is cut to 9999, and taking 20000 away then stops
  // at 0.
  w.inventory->ChangeIngredientData(A<IngredientData>("Egg"), 20000);
  EXPECT_EQ(w.Entry("Egg").availableAmount, 9999);
  w.inventory->ChangeIngredientDataBySOName("Egg", -20000);
  EXPECT_EQ(w.Entry("Egg").availableAmount, 0);
}

TEST(InventoryManagerTest, OutsideAmountsAreChecked) {
  struct Case { int amount; bool accepted; };
  // The cases sit at the edges: 0 is accepted, while -1 and one above the limit are refused.
  const Case cases[] = {{0, true}, {250, true}, {-1, false}, {InventoryManager::kMaxOutsideMoney + 1, false}};
  for (const Case& c : cases) {
    // A new world for each case, so every balance is measured from 1000.
    EconomyWorld w;
    zeve::LogCapture log;
    EXPECT_EQ(w.inventory->AddMoneyFromOutside(c.amount, "mail"), c.accepted) << c.amount;
    EXPECT_EQ(w.so().money, c.accepted ? 1000 + c.amount : 1000);
    EXPECT_EQ(log.Contains("refused"), !c.accepted);
  }
  EconomyWorld w;
  zeve::LogCapture log;
  EXPECT_TRUE(w.inventory->ChangeIngredientFromOutside("Egg", 3, "mail"));
  EXPECT_FALSE(w.inventory->ChangeIngredientFromOutside("Egg", -3, "mail"));
  EXPECT_FALSE(w.inventory->ChangeIngredientFromOutside("Nothing", 3, "mail"));
  // Only the first call counted; the negative amount and the unknown name changed nothing.
  EXPECT_EQ(w.Entry("Egg").availableAmount, 3);
}

TEST(InventoryManagerTest, SoldDishesStayInStableOrder) {
  EconomyWorld w;
  MenuData* egg = w.Dish("FriedEgg");
  MenuData* omelette = w.Dish("Omelette");
  for (int i = 0; i < 3; ++i) w.inventory->RecordMenu(egg);
  for (int i = 0; i < 2; ++i) w.inventory->RecordMenu(omelette);
  w.inventory->RecordMenu(omelette);  // equal counts keep the earlier order
  EXPECT_EQ(w.inventory->menuSoldTotalList[0].menuData, egg);
  // The omelette's fourth sale beats the egg's three, so it moves to the front; at 3 to 3 it had
  // to wait.
  w.inventory->RecordMenu(omelette);
  EXPECT_EQ(w.inventory->menuSoldTotalList[0].menuData, omelette);

  // A dish sold last climbs past every dish it now outsells, and no further.
  MenuData* tea = w.Dish("Tea");
  // Takes a snapshot of dishes and amounts together, so one comparison covers both the order and
  // the counts.
  auto order = [&] {
    std::vector<std::pair<MenuData*, int>> out;
    for (const MenuSoldTotal& sold : w.inventory->menuSoldTotalList) out.emplace_back(sold.menuData, sold.amount);
    return out;
  };
  // The egg reaches 4 as well but stays behind the omelette, because a tie moves nothing. Tea's
  // four sales then leave it last for the same reason.
  w.inventory->RecordMenu(egg);
  for (int i = 0; i < 4; ++i) w.inventory->RecordMenu(tea);
  EXPECT_EQ(order(), (std::vector<std::pair<MenuData*, int>>{{omelette, 4}, {egg, 4}, {tea, 4}}));
  // The fifth tea outsells both dishes at once and climbs two places, while omelette and egg keep
  // their order.
  w.inventory->RecordMenu(tea);
  EXPECT_EQ(order(), (std::vector<std::pair<MenuData*, int>>{{tea, 5}, {omelette, 4}, {egg, 4}}));
}

TEST(InventoryManagerTest, ProfitHistoryKeepsSevenDays) {
  EconomyWorld w;
  EXPECT_EQ(w.inventory->GetProfit(), 0);
  for (int day = 1; day <= 9; ++day) {
    // Profit is income plus tips minus cost, so day 1 gives 100 + 10 - 30 = 80. Of nine days the
    // last seven remain, from day 3 with 280 to day 9 with 880; 80 and 180 drop out.
    w.inventory->incomeMoneyAmount = day * 100;
    w.inventory->tipMoneyAmount = 10;
    w.inventory->costMoneyAmount = 30;
    w.inventory->Save(false);  // only the end-of-day save appends
    w.inventory->Save(true);
    // Comes after the saves, since it clears the tallies they read.
    w.inventory->ResetValuePerDay();
  }
  EXPECT_EQ(w.inventory->profitAmount, (std::vector<int>{280, 380, 480, 580, 680, 780, 880}));
  EXPECT_EQ(w.inventory->GetProfit(), 880);
  EXPECT_EQ(w.inventory->incomeMoneyAmount, 0);
}

// The expected prices fit 1000 times 1.5 to the power of the level, rounded up, and halved with
// the remainder dropped from level 6 of 10 or level 3 of 5. Level 4 gives 5062.5, so 5063; level 6
// gives 11391 / 2 = 5695; level 3 of 5 gives 3375 / 2 = 1687.
TEST(InventoryManagerTest, FormulaExpansionPrices) {
  struct Case { int maxLevel; std::vector<int> prices; };
  const Case cases[] = {
      {10, {1000, 1500, 2250, 3375, 5063, 7594, 5695, 8543, 12814, 19222}},
      {5, {1000, 1500, 2250, 1687, 2531}},  // halved from level 3
  };
  for (const Case& c : cases) {
    EconomyWorld w;
    w.so().priceToExpand = 1000;
    w.so().maxLevelDinnerExpand = c.maxLevel;
    // Far more than all steps together cost, so only the maximum level can end the loop.
    w.so().money = 1000000;
    std::vector<int> prices;
    // The price is asked for again before each purchase, as it depends on the level just bought.
    // At the maximum there is no price, which ends the loop.
    while (auto price = w.so().GetExpandPrice(ShopZone::Diner, 1.5f)) {
      prices.push_back(*price);
      // Stops the test on a failed purchase; otherwise the level would stay put and the loop would
      // go on forever.
      ASSERT_TRUE(w.inventory->BuyExpansionStep(ShopZone::Diner, 1.5f));
    }
    EXPECT_EQ(prices, c.prices);
    EXPECT_FALSE(w.inventory->BuyExpansionStep(ShopZone::Diner, 1.5f)) << "no step past the maximum";
    EXPECT_EQ(w.so().expandDinerLevel, c.maxLevel);
    EXPECT_EQ(w.expandAchievements, c.maxLevel);
  }
}

// Buying by price list and buying by formula raise the same level, so each has to cope with steps
// the other one took.
TEST(InventoryManagerTest, ExpansionSchemesShareTheirLevelsSafely) {
  EconomyWorld w;
  const std::vector<int> priceList = {100, 200, 300};
  w.so().money = 100000;
  EXPECT_FALSE(w.inventory->IsMaxLevel(ShopZone::Diner, 3));
  ASSERT_TRUE(w.inventory->UseMoneyExpandZone(ShopZone::Diner, priceList));
  EXPECT_EQ(w.so().money, 99900);
  EXPECT_FALSE(w.inventory->IsMaxLevel(ShopZone::Diner, 3));
  ASSERT_TRUE(w.inventory->BuyExpansionStep(ShopZone::Diner, 1.5f));  // the other scheme raises it
  // With a count of 3 the maximum is reached at level 2: level 1 still answered false, and this
  // purchase brings the second level.
  EXPECT_TRUE(w.inventory->IsMaxLevel(ShopZone::Diner, 3));
  ASSERT_TRUE(w.inventory->BuyExpansionStep(ShopZone::Diner, 1.5f));
  EXPECT_TRUE(w.inventory->IsMaxLevel(ShopZone::Diner, 3)) << "past the maximum is still the maximum";
  // Remembered here because the formula's prices are not fixed in this test; only the lack of
  // change matters.
  const int money = w.so().money;
  zeve::LogCapture log;
  EXPECT_FALSE(w.inventory->UseMoneyExpandZone(ShopZone::Diner, priceList)) << "no price past the list";
  EXPECT_EQ(w.so().money, money);
  EXPECT_EQ(w.so().expandDinerLevel, 3);
  // The kitchen cannot be expanded through a price list, and it is not reported as being at its
  // maximum either, even with a count of 1.
  EXPECT_FALSE(w.inventory->UseMoneyExpandZone(ShopZone::Kitchen, priceList));
  EXPECT_FALSE(w.inventory->IsMaxLevel(ShopZone::Kitchen, 1));
  // 10 is less than the farm's first price of 100, so the level must stay at 0.
  w.so().money = 10;
  EXPECT_FALSE(w.inventory->UseMoneyExpandZone(ShopZone::Farm, priceList)) << "short of money";
  EXPECT_EQ(w.so().expandFarmLevel, 0);
  EXPECT_FALSE(w.so().CheckIsMaxExpansion());
  // A zone outside the enum has to throw and not be quietly ignored.
  EXPECT_THROW(w.so().ExpandZoneLevel(static_cast<ShopZone>(7)), std::out_of_range);
}

TEST(InventoryManagerTest, ExpansionOnlyInAReallyClosedCafe) {
  struct Case {
    bool withDayCycle, reallyClosed, paid;
  };
  // Without a day cycle in the world expansion is allowed; with one, it depends on the café being
  // really closed.
  const Case cases[] = {{false, false, true}, {true, true, true}, {true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "day cycle " << c.withDayCycle << ", really closed " << c.reallyClosed);
    EconomyWorld w;
    if (c.withDayCycle) {
      auto& circle = w.world.Create("TimeCircle").AddComponent<TimeCircleManager>();
      // Steps once before the flag is set, so nothing the component does on its first step can
      // overwrite it.
      w.world.Step();
      circle.isRealClose = c.reallyClosed;
    }
    w.so().money = 100000;
    zeve::LogCapture log;
    // Both ways of buying are tried, since each needs the same check; the farm takes the list and
    // the diner the formula.
    EXPECT_EQ(w.inventory->UseMoneyExpandZone(ShopZone::Farm, {100, 200}), c.paid);
    EXPECT_EQ(w.inventory->BuyExpansionStep(ShopZone::Diner, 1.5f), c.paid);
    EXPECT_EQ(w.so().expandFarmLevel, c.paid ? 1 : 0);
    EXPECT_EQ(w.so().expandDinerLevel, c.paid ? 1 : 0);
    EXPECT_EQ(w.so().money == 100000, !c.paid) << "an open café pays nothing";
    EXPECT_EQ(log.Contains("really closed"), !c.paid);
  }
}
