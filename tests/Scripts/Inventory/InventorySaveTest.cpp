// The purse and pantry through the real save system: a manual save during opening hours, clamped
// stock on load, and the end-of-day tallies.
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "Scripts/Save/PlayLimits.h"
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
  EXPECT_EQ(zeve::AssetDatabase::LoadJson(nlohmann::json::parse(econtest::kEconomyAssets)), 0);
  GameRun run;
  w.Start([&] {
    run.so = A<InventorySO>("Inventory");
    run.inventory = &w.world.Create("Inventory").AddComponent<InventoryManager>();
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

// Every number of the two sections at the limits a hostile slot can carry: each loads within
// what play can hold (one warning naming the key), and a day of earning, spending, tips, stock
// and its end-of-day and full saves runs without an overflow.
TEST(InventorySaveTest, HostileNumbersLoadWithinPlayAndADayRunsOnThem) {
  const std::vector<std::string> counters = {
      "InventorySO-money", "InventorySO-tipMoney", "InventorySO-starPoint", "InventorySO-expandFarmLevel",
      "InventorySO-expandKitchenLevel", "InventorySO-expandDinerLevel", "InventoryManager-incomeMoneyAmount",
      "InventoryManager-tipMoneyAmount", "InventoryManager-costMoneyAmount", "InventoryManager-customerInDayAmount"};
  for (int64_t v : {int64_t{INT_MIN}, int64_t{-1}, int64_t{0}, int64_t{INT_MAX}, int64_t{INT_MAX} + 1}) {
    SCOPED_TRACE(v);
    SaveWorld w;
    StartRun(w);
    const zeve::zsv::SaveSettings& file = w.saves->saveSettings;
    for (const std::string& key : counters) zeve::ZSV::SetEntry(key, zeve::zsv::Json{{"type", "int"}, {"value", v}}, file);
    zeve::ZSV::SetEntry("InventoryManager-profitAmount", zeve::zsv::Json{{"type", "list<int>"}, {"value", {v, v}}}, file);
    zeve::zsv::Json stock = zeve::zsv::Json::array();
    for (const char* name : {"Egg", "Milk"})
      stock.push_back({{"ingredientDataSO", name}, {"availableAmount", v}, {"reserveAmount", v}});
    zeve::ZSV::SetEntry("InventorySO-allIngredientData", zeve::zsv::Json{{"type", "list<record:IngredientDataGroup>"}, {"value", stock}}, file);
    zeve::ZSV::StoreCachedFile(file);
    zeve::ZSV::RemoveCachedFile(file);

    zeve::LogCapture log;
    GameRun run = StartRun(w);
    ASSERT_EQ(log.Count("[SaveSystem]Load failed"), 0) << log.Text();
    // A negative balance within the limits follows the sign rule; a negative tally is outside.
    EXPECT_EQ(log.Count("[SaveSystem]\"InventorySO-money\" held"), v < -PlayLimits::kMaxMoney || v > PlayLimits::kMaxMoney ? 1 : 0);
    EXPECT_EQ(log.Count("[SaveSystem]\"InventoryManager-costMoneyAmount\" held"), v < 0 || v > PlayLimits::kMaxMoney ? 1 : 0);
    for (int value : {run.so->money, run.so->tipMoney, run.so->starPoint, run.inventory->incomeMoneyAmount,
                      run.inventory->tipMoneyAmount, run.inventory->costMoneyAmount}) {
      EXPECT_GE(value, 0);
      EXPECT_LE(value, PlayLimits::kMaxMoney);
    }
    EXPECT_LE(run.inventory->customerInDayAmount, PlayLimits::kMaxCustomersInDay);
    EXPECT_LE(run.so->expandDinerLevel, run.so->maxLevelDinnerExpand);
    EXPECT_LE(run.Entry("Egg").reserveAmount, PlayLimits::kMaxStock);

    // A day on those numbers: every sum must stop at its limit.
    run.inventory->ReserveIngredient(A<MenuData>("Omelette"));
    run.inventory->PayBill({A<MenuData>("Omelette")});
    run.inventory->GetTipFood(INT_MAX, false);
    run.inventory->GetTipCustomer(INT_MAX);
    run.inventory->CollectTip();
    run.inventory->AddMoney(INT_MAX);
    run.inventory->AddStarPoint(INT_MAX, false);
    run.inventory->UseStarPoint(INT_MIN);
    run.inventory->UseMoney(INT_MIN);
    run.inventory->UseMoney(run.so->money);
    w.saves->Save(false);
    w.saves->Save({SaveName::InventorySo, SaveName::InventoryManager}, true);
    EXPECT_LE(run.so->money, PlayLimits::kMaxMoney);
    EXPECT_GE(run.so->money, 0);
    EXPECT_EQ(run.inventory->profitAmount.size(), 3u);
    for (int profit : run.inventory->profitAmount) EXPECT_GE(profit, -PlayLimits::kMaxMoney);
  }
}
