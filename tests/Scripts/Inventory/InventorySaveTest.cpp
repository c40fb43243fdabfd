// The purse and pantry through the real save system: a manual save during opening hours, clamped
// stock on load, and the end-of-day tallies.
#include <gtest/gtest.h>

#include "tests/Scripts/Inventory/EconomyWorld.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

using namespace savetest;
using econtest::A;
using Save::SaveName;
using Save::SaveSectionRef;

namespace {

struct GameRun {
  InventoryManager* inventory = nullptr;
  InventorySO* so = nullptr;
  IngredientDataGroup& Entry(const std::string& name) { return *so->GetIngredientDataGroup(A<IngredientData>(name)); }
};

// A run of the game: fresh assets, the two inventory sections registered, the slot loaded.
GameRun StartRun(SaveWorld& w) {
  zeve::AssetDatabase::Clear();
  EXPECT_EQ(zeve::AssetDatabase::LoadJson(nlohmann::json::parse(econtest::kEconomyAssets)), 0);
  GameRun run;
  w.Start([&] {
    run.so = A<InventorySO>("Inventory");
    run.inventory = &w.world->Create("Inventory").AddComponent<InventoryManager>();
    run.inventory->inventorySO = run.so;
    w.saves->saveDic = {{SaveName::InventorySo, SaveSectionRef(run.so)},
                        {SaveName::InventoryManager, SaveSectionRef(run.inventory)}};
  });
  return run;
}

}  // namespace

TEST(InventorySaveTest, ManualSaveDuringOpeningHoursConservesStock) {
  SaveWorld w;
  GameRun run = StartRun(w);
  run.Entry("Egg").availableAmount = 3;
  run.Entry("Milk").availableAmount = 2;
  run.inventory->ReserveIngredient(A<MenuData>("Omelette"));
  w.saves->Save(false);
  EXPECT_EQ(run.Entry("Egg").availableAmount, 2) << "the live promise stays";
  EXPECT_EQ(run.Entry("Egg").reserveAmount, 1);
  run.inventory->PayBill({A<MenuData>("Omelette")});  // the dish already cooking is paid
  EXPECT_EQ(run.Entry("Egg").availableAmount, 2) << "the paid dish used its egg";
  EXPECT_EQ(run.Entry("Egg").reserveAmount, 0);
  EXPECT_EQ(run.so->money, 1050);
  w.saves->Save(false);

  GameRun before = StartRun(w);
  EXPECT_EQ(before.Entry("Egg").availableAmount, 2) << "no egg was made out of nothing";
  EXPECT_EQ(before.Entry("Milk").availableAmount, 1);
  EXPECT_EQ(before.Entry("Egg").reserveAmount, 0);
}

TEST(InventorySaveTest, LoadClampsStockAndKeepsTheRest) {
  SaveWorld w;
  GameRun run = StartRun(w);
  run.so->money = 4321;
  run.so->tipMoney = 12;
  run.so->starPoint = 7;
  run.so->expandDinerLevel = 2;
  run.so->expandKitchenLevel = 1;
  run.Entry("Egg").availableAmount = 12000;  // stock can only reach here by a damaged file
  run.Entry("Milk").availableAmount = -5;
  run.Entry("Water").availableAmount = 40;
  run.inventory->incomeMoneyAmount = 300;
  run.inventory->costMoneyAmount = 100;
  run.inventory->customerInDayAmount = 4;
  w.saves->Save({SaveName::InventorySo, SaveName::InventoryManager}, true);  // the end-of-day save

  GameRun loaded = StartRun(w);
  EXPECT_EQ(loaded.so->money, 4321);
  EXPECT_EQ(loaded.so->tipMoney, 12);
  EXPECT_EQ(loaded.so->starPoint, 7);
  EXPECT_EQ(loaded.so->expandDinerLevel, 2);
  EXPECT_EQ(loaded.so->expandKitchenLevel, 1);
  EXPECT_EQ(loaded.Entry("Egg").availableAmount, 9999);
  EXPECT_EQ(loaded.Entry("Milk").availableAmount, 0);
  EXPECT_EQ(loaded.Entry("Water").availableAmount, 40);
  EXPECT_TRUE(A<IngredientData>("Stone")->isUnlock) << "valuable ingredients count as unlocked";
  EXPECT_FALSE(A<IngredientData>("Egg")->isUnlock);
  EXPECT_EQ(loaded.inventory->incomeMoneyAmount, 300);
  EXPECT_EQ(loaded.inventory->customerInDayAmount, 4);
  EXPECT_EQ(loaded.inventory->profitAmount, std::vector<int>{200});
}

// A scripted week: each day some customers order, cook and pay, a few tip, the café buys stock;
// the end-of-day save and summary run as the day cycle runs them. The books add up, and a
// restart after each day gives back the same purse, pantry and history.
TEST(InventorySaveTest, AWeekOfScriptedDaysAddsUpAndSurvivesRestarts) {
  SaveWorld w;
  GameRun run = StartRun(w);
  run.so->money = 1000;
  run.Entry("Egg").availableAmount = 40;
  run.Entry("Milk").availableAmount = 40;
  std::vector<int> expectedProfit;
  int expectedMoney = 1000, expectedEgg = 40, expectedMilk = 40;
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE(day);
    const int customers = day % 3 + 1;
    int income = 0, tips = 0;
    for (int c = 0; c < customers; ++c) {
      MenuData* dish = A<MenuData>(c % 2 ? "Omelette" : "FriedEgg");
      run.inventory->ReserveIngredient(dish);
      income += run.inventory->PayBill({dish});
      ++run.inventory->customerInDayAmount;
      run.inventory->GetTipFood(5, false);
      tips += 5;
      --expectedEgg;
      if (c % 2) --expectedMilk;
    }
    expectedEgg += 2;
    ASSERT_TRUE(run.inventory->UseMoney(20));
    run.inventory->ChangeIngredientData(A<IngredientData>("Egg"), 2);
    run.inventory->CollectTip();
    expectedMoney += income + tips - 20;
    expectedProfit.push_back(income + tips - 20);
    if (expectedProfit.size() > 7) expectedProfit.erase(expectedProfit.begin());
    EXPECT_EQ(run.so->money, expectedMoney);
    EXPECT_EQ(run.Entry("Egg").availableAmount, expectedEgg);
    EXPECT_EQ(run.Entry("Milk").availableAmount, expectedMilk);

    const int egg = run.Entry("Egg").availableAmount, milk = run.Entry("Milk").availableAmount;
    w.saves->Save({SaveName::InventorySo, SaveName::InventoryManager}, true);
    EXPECT_EQ(run.inventory->profitAmount, expectedProfit);
    EXPECT_EQ(run.inventory->customerInDayAmount, customers);
    run.inventory->SetDailySummary();
    EXPECT_EQ(run.inventory->incomeMoneyAmount, 0);
    EXPECT_TRUE(run.inventory->menuSoldTotalList.empty());

    run = StartRun(w);
    EXPECT_EQ(run.so->money, expectedMoney);
    EXPECT_EQ(run.Entry("Egg").availableAmount, egg);
    EXPECT_EQ(run.Entry("Milk").availableAmount, milk);
    EXPECT_EQ(run.Entry("Egg").reserveAmount, 0);
    EXPECT_EQ(run.inventory->profitAmount, expectedProfit);
    EXPECT_EQ(run.inventory->customerInDayAmount, customers) << "the saved tallies are the finished day's";
    run.inventory->ResetValuePerDay();  // what continuing from the title screen does after its summary
  }
  EXPECT_EQ(run.inventory->profitAmount.size(), 7u);
}
