// The game started through its start-up scene with short days and run for more than a week,
// with a scripted stand-in for customers: groups order dishes (reserving their ingredients),
// wait, pay their bills and food tips a moment later, now and then tip for a click, and a
// viewer reviews from chat; each morning the café buys stock. Every end of day must leave in
// the slot file tallies, stock, profit history and reviews that add up, a week of reviews must
// never repeat a text, and a restart must give the café back unchanged.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Twitch/ChatMessageLab.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/Save/SaveSystem.h"
#include "support/TestWorld.h"

using namespace zeve;
using nlohmann::json;
using DailyTotalSummary::DailyTotalSummaryManager;

namespace {

json ReadJson(const std::filesystem::path& p) {
  std::ifstream in(p);
  return json::parse(in);
}

// The game's own data, with three guests coming to the starting location.
void WriteGame(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  const fs::path repo = Paths::ResourceRoot();
  fs::create_directories(root / "Data/Assets/Location");
  for (const auto& entry : fs::directory_iterator(repo / "Data"))
    if (entry.is_directory() && entry.path().filename() != "Assets")
      fs::create_directory_symlink(entry.path(), root / "Data" / entry.path().filename());
  // The asset reader does not follow links inside its folder: the designer files are copied.
  for (const auto& entry : fs::directory_iterator(repo / "Data/Assets"))
    if (entry.path().filename() != "Location")
      fs::copy(entry.path(), root / "Data/Assets" / entry.path().filename(), fs::copy_options::recursive);
  for (const auto& entry : fs::directory_iterator(repo / "Data/Assets/Location")) {
    json asset = ReadJson(entry.path());
    if (asset.value("name", "") == "Hillside") asset["fields"]["customerSetSO"] = "WeekGuests";
    std::ofstream(root / "Data/Assets/Location" / entry.path().filename()) << asset.dump(1);
  }
  fs::create_directories(root / "Data/Assets/WeekGuests");
  std::ofstream(root / "Data/Assets/WeekGuests/Guests.json") << R"({"assets": [
    {"type": "CharacterDataSO", "name": "WeekGuestWren", "fields": {}},
    {"type": "CharacterDataSO", "name": "WeekGuestOtter", "fields": {}},
    {"type": "CharacterDataSO", "name": "WeekGuestMole", "fields": {}},
    {"type": "CustomerSetSO", "name": "WeekGuests", "fields": {"customerList": [
      {"characterData": "WeekGuestWren", "rate": 1}, {"characterData": "WeekGuestOtter", "rate": 1},
      {"characterData": "WeekGuestMole", "rate": 1}]}}
  ]})";
  if (fs::exists(repo / "Assets")) fs::create_directory_symlink(repo / "Assets", root / "Assets");
}

// Starts the game as `zeve --headless --set ... --continue` does.
// A fresh café gets a door, a table with its chair and a dish return, so its days can open; a
// restart finds them in the slot's layout.
void StartGame(test::TestWorld& world, bool furnish) {
  ComponentFactory::ClearOverrides();
  for (const char* set : {"TimeCircleManager.preparationDuration=1", "TimeCircleManager.openDuration=6"})
    ASSERT_TRUE(ComponentFactory::ParseOverride(set));
  if (furnish) {
    ASSERT_TRUE(ComponentFactory::ParseOverride("InitializationLoader.isDebug=true"));  // placeOnStart is a debug tool
    ASSERT_TRUE(ComponentFactory::ParseOverride(
        R"(BuildingDebug.placeOnStart=["121_Door_Wood@2,3","101_Table_Round@5,1","111_Chair_Wood@6,1","141_DishDeliver@8,1"])"));
  }
  ScenesLoader::InitializationLoader::ResetStatus();
  SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
  for (int i = 0; i < 60 && !ScenesLoader::InitializationLoader::Finished(); ++i) world.Step();
  ASSERT_TRUE(ScenesLoader::InitializationLoader::Finished());
  ASSERT_NE(MainMenuUI::Instance, nullptr);
  MainMenuUI::Instance->Continue();
}

// What one stock entry holds, promised units included.
int Held(const IngredientDataGroup& e) { return e.availableAmount + e.reserveAmount; }

struct Order {
  std::vector<MenuData*> dishes;
  std::vector<float> impressions;
  float payAt = 0;
  bool clicked = false;
};

// The stand-in for the customers, driving the real managers.
class ScriptedCustomers {
 public:
  ScriptedCustomers() {
    for (const char* name : {"FriedEgg", "PotatoSoup", "Pancake"}) dishes.push_back(AssetDatabase::Get<MenuData>(name));
  }

  InventoryManager& inventory() { return *InventoryManager::Instance; }
  ImpressionRecordManager& impressions() { return *ImpressionRecordManager::Instance; }

  // The morning's shopping: twenty of every ingredient the dishes draw on, five coins each.
  void BuyStock() {
    std::set<IngredientDataGroup*> entries;
    for (MenuData* dish : dishes)
      for (const auto& ref : dish->ingredients)
        if (IngredientDataGroup* e = inventory().GetIngredientDataGroup(ref.get()); e && !e->IsInfinite()) entries.insert(e);
    for (IngredientDataGroup* e : entries) {
      ASSERT_TRUE(inventory().UseMoney(100));
      inventory().ChangeIngredientData(e->ingredientDataSO.get(), 20);
      bought[e] += 20;
      cost += 100;
    }
  }

  bool CanCook(MenuData* dish) {
    for (const auto& ref : dish->ingredients) {
      IngredientDataGroup* e = inventory().GetIngredientDataGroup(ref.get());
      if (!e || (!e->IsInfinite() && e->availableAmount < 3)) return false;
    }
    return true;
  }

  void Frame(int day) {
    TimeCircleManager* circle = TimeCircleManager::Instance;
    if (circle->timeType != TimeType::Open) {
      waiting.clear();  // a close sent them home; their promises went back to stock
      return;
    }
    if (day != lastShoppingDay) {
      lastShoppingDay = day;
      BuyStock();
      ChatMessageLab viewer{.username = "Viewer" + std::to_string(day % 3), .message = "", .platform = "Twitch"};
      if (impressions().RecordReviewReviewer(viewer, day % 5 + 1, "Lovely!", "12:00")) viewerStars += day % 5 + 1;
      EXPECT_FALSE(impressions().RecordReviewReviewer(viewer, 5, "Again!", "12:01")) << "one review a viewer a day";
    }
    const float now = Time::time;
    if (now >= nextGroupAt) {
      nextGroupAt = now + 0.4f;
      ++groups;
      Order order;
      order.payAt = now + 0.5f;
      order.clicked = groups % 3 == 0;
      for (int member = 0; member < groups % 3 + 1; ++member) {
        MenuData* dish = dishes[static_cast<size_t>(groups + member) % dishes.size()];
        if (!CanCook(dish)) continue;
        inventory().ReserveIngredient(dish);
        const std::vector<float> thresholds =
            impressions().GetWaitFoodDurationList(dish, member % 2 ? CustomerType::Starving : CustomerType::Chilling);
        const float wait = static_cast<float>((groups * 37 + member * 11) % 180);
        order.dishes.push_back(dish);
        order.impressions.push_back(
            impressions().GetCustomerImpression(ImpressionRecordManager::GetWaitPoint(wait, thresholds), dish->level));
      }
      if (!order.dishes.empty()) waiting.push_back(order);
    }
    for (auto it = waiting.begin(); it != waiting.end();) {
      if (it->payAt > now) {
        ++it;
        continue;
      }
      Pay(*it);
      it = waiting.erase(it);
    }
    if (groups % 10 == 0 && inventory().inventorySO->tipMoney > 0) {
      collected += inventory().inventorySO->tipMoney;
      inventory().CollectTip();
    }
  }

  // Units the groups still waiting were promised from a stock entry.
  int Promised(const IngredientDataGroup* entry) {
    int units = 0;
    for (const Order& order : waiting)
      for (MenuData* dish : order.dishes)
        for (const auto& ref : dish->ingredients) units += inventory().GetIngredientDataGroup(ref.get()) == entry;
    return units;
  }

  void Pay(const Order& order) {
    float sum = 0;
    for (float impression : order.impressions) {
      impressions().AddTodayImpressionList(impression);
      ++inventory().customerInDayAmount;
      sum += impression;
    }
    customers += static_cast<int>(order.dishes.size());
    for (MenuData* dish : order.dishes)
      for (const auto& ref : dish->ingredients)
        if (IngredientDataGroup* e = inventory().GetIngredientDataGroup(ref.get()); e && !e->IsInfinite()) ++used[e];
    const int bill = inventory().PayBill(order.dishes);
    income += bill;
    const int tip = impressions().GetFoodTip(sum, static_cast<int>(order.dishes.size()), bill);
    inventory().GetTipFood(tip, false);
    tips += tip;
    if (order.clicked) {
      const int clickTip = impressions().clickCustomerTip;
      inventory().GetTipCustomer(clickTip);
      tips += clickTip;
    }
  }

  std::vector<MenuData*> dishes;
  std::vector<Order> waiting;
  int lastShoppingDay = -1, groups = 0;
  float nextGroupAt = 0;
  // The day's figures as the customers made them.
  int income = 0, tips = 0, cost = 0, customers = 0, viewerStars = 0, collected = 0;
  std::map<IngredientDataGroup*, int> bought, used;
};

template <class T>
T Stored(const json& document, const std::string& key) {
  return document.at(key).at("value").get<T>();
}

}  // namespace

TEST(HeadlessWeekTest, AWeekAndMoreOfScriptedCustomersAddsUpAndSurvivesARestart) {
  test::TestWorld world(1.0f / 60.0f);
  world.DataFolder().StartUpSaves();
  WriteGame(world.folder() / "game");
  Paths::SetResourceRoot(world.folder() / "game");
  world.ShippedCatalogue().ShippedTexts();
  const zsv::SaveSettings slot((world.folder() / "saves" / Save::SaveSystem::GetSaveFileName(0)).string(), "tulipbox");

  struct Snapshot {
    int money = 0, stars = 0, jar = 0, day = 0;
    std::map<std::string, int> stock;
    std::vector<int> profit;
    std::vector<float> means;
    std::map<int, std::vector<std::string>> reviews;
  };
  auto snapshot = [] {
    Snapshot s;
    InventoryManager& inv = *InventoryManager::Instance;
    ImpressionRecordManager& imp = *ImpressionRecordManager::Instance;
    s.money = inv.inventorySO->money;
    s.stars = inv.inventorySO->starPoint;
    s.jar = inv.inventorySO->tipMoney;
    s.day = DailyTotalSummaryManager::Instance->currentDay;
    for (const IngredientDataGroup& e : inv.inventorySO->allIngredientData) s.stock[e.ingredientDataSO.name()] = Held(e);
    s.profit = inv.profitAmount;
    s.means = imp.totalImpressionRecord;
    for (const auto& [day, list] : imp.reviewRecord)
      for (const ReviewRecord& r : list)
        s.reviews[day].push_back(r.customerData.name() + "/" + r.menuData.name() + "/" + std::to_string(r.reviewPoint) +
                                 "/" + std::to_string(r.reviewMessageIndex));
    return s;
  };

  Snapshot beforeQuit;
  {
    LogCapture log;
    StartGame(world, true);
    TimeCircleManager* circle = TimeCircleManager::Instance;
    auto* days = DailyTotalSummaryManager::Instance;
    InventoryManager* inventory = InventoryManager::Instance;
    ImpressionRecordManager* impressions = ImpressionRecordManager::Instance;
    ASSERT_TRUE(circle && days && inventory && impressions);
    ASSERT_TRUE(impressions->reviewDataSO) << impressions->reviewDataSO.name() << " / " << log.Text();
    ASSERT_EQ(impressions->reviewDataSO->customerAmountPerReview, 10);

    ScriptedCustomers guests;
    std::map<IngredientDataGroup*, int> startStock;
    for (IngredientDataGroup& e : inventory->inventorySO->allIngredientData) startStock[&e] = Held(e);
    int starsBefore = inventory->inventorySO->starPoint;
    int moneyBefore = inventory->inventorySO->money + inventory->inventorySO->tipMoney;
    std::vector<int> expectedProfit;
    int endedDays = 0, reviewsWritten = 0;

    circle->endDayTimeAction.Add([&] {
      const int day = days->currentDay;
      SCOPED_TRACE("end of day " + std::to_string(day));
      ++endedDays;
      const json file = ZSV::ReadDocument(slot);
      // The tallies in the file are the day's; in the game they were reset for the next.
      EXPECT_EQ(Stored<int>(file, "InventoryManager-incomeMoneyAmount"), guests.income);
      EXPECT_EQ(Stored<int>(file, "InventoryManager-tipMoneyAmount"), guests.tips);
      EXPECT_EQ(Stored<int>(file, "InventoryManager-costMoneyAmount"), guests.cost);
      EXPECT_EQ(Stored<int>(file, "InventoryManager-customerInDayAmount"), guests.customers);
      EXPECT_EQ(inventory->incomeMoneyAmount + inventory->tipMoneyAmount + inventory->customerInDayAmount, 0);
      expectedProfit.push_back(guests.income + guests.tips - guests.cost);
      if (expectedProfit.size() > 7) expectedProfit.erase(expectedProfit.begin());
      EXPECT_EQ(Stored<std::vector<int>>(file, "InventoryManager-profitAmount"), expectedProfit);
      EXPECT_EQ(Stored<int>(file, "DailyTotalSummary.DailyTotalSummaryManager currentDay"), day);

      // Money and stock: what came in and went out, nothing made out of nothing.
      EXPECT_EQ(inventory->inventorySO->money + inventory->inventorySO->tipMoney,
                moneyBefore + guests.income + guests.tips - guests.cost);
      EXPECT_EQ(Stored<int>(file, "InventorySO-money"), inventory->inventorySO->money);
      for (auto& [entry, start] : startStock) {
        EXPECT_EQ(Held(*entry), start + guests.bought[entry] - guests.used[entry]) << entry->ingredientDataSO.name();
        // The saves of the day's end left the promises of the dishes still cooking in place.
        if (!entry->IsInfinite()) {
          EXPECT_EQ(entry->reserveAmount, guests.Promised(entry)) << entry->ingredientDataSO.name();
        }
      }

      // Reviews: one per ten payers, each paid in stars, none repeating within a week.
      ASSERT_TRUE(impressions->reviewRecord.contains(day));
      const std::vector<ReviewRecord>& todays = impressions->reviewRecord.at(day);
      EXPECT_EQ(static_cast<int>(todays.size()), guests.customers / 10);
      EXPECT_GE(guests.customers, 20) << "a day busy enough for reviews";
      reviewsWritten += static_cast<int>(todays.size());
      int reviewStars = 0;
      for (const ReviewRecord& r : todays) {
        reviewStars += r.reviewPoint;
        EXPECT_TRUE(r.customerData.name().starts_with("WeekGuest")) << r.customerData.name();
        EXPECT_NE(std::find(guests.dishes.begin(), guests.dishes.end(), r.menuData.get()), guests.dishes.end());
      }
      EXPECT_EQ(inventory->inventorySO->starPoint, starsBefore + reviewStars + guests.viewerStars);
      std::set<std::string> said;
      for (auto it = impressions->reviewRecord.lower_bound(day - 6); it != impressions->reviewRecord.end(); ++it)
        for (const ReviewRecord& r : it->second)
          EXPECT_TRUE(said.insert(impressions->GetReviewTextFromReviewPoint(r.reviewPoint, r.reviewMessageIndex).mTerm).second)
              << "a text repeated within the week up to day " << day;
      EXPECT_LE(impressions->reviewRecord.size(), 8u);
      EXPECT_LE(impressions->totalImpressionRecord.size(), 7u);
      EXPECT_EQ(static_cast<int>(impressions->totalImpressionRecord.size()), std::min(day, 7));

      moneyBefore = inventory->inventorySO->money + inventory->inventorySO->tipMoney;
      starsBefore = inventory->inventorySO->starPoint;
      for (auto& [entry, start] : startStock) start = Held(*entry);
      guests.bought.clear();
      guests.used.clear();
      guests.income = guests.tips = guests.cost = guests.customers = guests.viewerStars = 0;
    });

    while (endedDays < 9 && Time::time < 200) {
      world.Step();
      guests.Frame(days->currentDay);
    }
    EXPECT_EQ(endedDays, 9);
    EXPECT_GE(reviewsWritten, 14);
    EXPECT_EQ(impressions->reviewRecord.begin()->first, 2) << "day 1 is more than a week old";

    // Quitting saves the café; a dish still cooking gives its promised units back in the file.
    Save::SaveSystem::Instance->SaveWithCloud();
    beforeQuit = snapshot();
    int errors = 0;
    for (const LogLine& line : log.Lines()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 0) << log.Text();
  }

  // A new run of the game: designer values in every asset, the file read from disk.
  AssetDatabase::ResetAllToDesigner();
  world.Restart();
  StartGame(world, false);
  const Snapshot reloaded = snapshot();
  EXPECT_EQ(reloaded.money, beforeQuit.money);
  EXPECT_EQ(reloaded.stars, beforeQuit.stars);
  EXPECT_EQ(reloaded.jar, beforeQuit.jar);
  EXPECT_EQ(reloaded.day, beforeQuit.day);
  EXPECT_EQ(reloaded.stock, beforeQuit.stock);
  EXPECT_EQ(reloaded.profit, beforeQuit.profit);
  EXPECT_EQ(reloaded.means, beforeQuit.means);
  EXPECT_EQ(reloaded.reviews, beforeQuit.reviews);
  EXPECT_EQ(reloaded.profit.size(), 7u);
  EXPECT_EQ(reloaded.reviews.size(), 8u);
  EXPECT_EQ(reloaded.day, 9);
}
