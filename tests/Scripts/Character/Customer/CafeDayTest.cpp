// One open day of the real game, started headless through its start-up scene, with a scripted
// kitchen and waiter standing in for the staff: groups of customers walk in by their behaviour
// graph, sit, are served, eat, pay and leave, and the day's takings in the slot file are the sum
// of the bills and tips.
#include <gtest/gtest.h>

#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "support/TestWorld.h"

using namespace zeve;
using Furniture::SingleInteract::FoodOnTable;
using Furniture::SingleInteract::TableFurniture;

namespace {

// The kitchen cooks every order at once; the waiter serves each dish and clears each empty dish
// through the table's own protocol, a second after it is ready.
class ScriptedStaff {
 public:
  // The waiter is a bare component in the test world, driven only by this class.
  explicit ScriptedStaff(test::TestWorld& world) : waiter_(world.Create("ScriptedWaiter").AddComponent<CharacterWorkBehavior>()) {}

  // Does one round of work per simulated second, however short the frames are: serves every
  // waiting seat, then clears at most one finished dish.
  void Step(float dt) {
    clock_ += dt;
    if (clock_ < next_) return;
    next_ = clock_ + 1;
    WorkManager& board = *WorkManager::Instance;
    // The list is read anew each round, and entries whose table no longer exists are skipped.
    for (const auto& ref : Data::FurnitureDataManager::Instance->tableList) {
      TableFurniture* table = ref.get();
      if (!table) continue;
      table->FindSeat([&](FoodOnTable& seat) {
        // Only a seat that waits, has a customer and has no dish yet is served, so a later round
        // does not serve it twice.
        if (seat.isWaitFood && !seat.menu && seat.customer) Serve(*table, seat);
        // Returning false goes on to the next seat, so one round can serve both sides of a table.
        return false;
      });
    }
    if (!board.readyCollectDishList.empty()) Collect(board.readyCollectDishList.front());
  }

  int served = 0, cleared = 0;

 private:
  // Does the kitchen's part and the waiter's at once: it finds the customer's chosen dish through
  // the group, files the order as ready to serve and puts the dish in the waiter's hand. The
  // order, the dish and the task must be set before Work, which hands the waiter to the table.
  void Serve(TableFurniture& table, FoodOnTable& seat) {
    CustomerGroup* group = table.SeatedGroup();
    Customer* member = group ? group->GetCustomerFromCustomerBehavior(seat.customer.get()) : nullptr;
    // A customer without a group entry or a chosen dish is left for a later round.
    if (!member || !member->menu) return;
    auto order = worktest::NewFoodOrder(seat.foodOrderId, member->menu, seat.customer.get(), &table);
    order->SetEmployee(&waiter_);
    WorkManager::Instance->serveFoodList.push_back(order);
    waiter_.foodInHand = member->menu;
    waiter_.taskIndex = TaskType::ServeFood;
    Work(table);
    ++served;
  }
  // Clears one dish from the board. The work is done at the table's host, then the order leaves
  // the list and the waiter's dish state is reset, so the next round starts with free hands.
  void Collect(const FoodOrderRef& order) {
    TableFurniture* table = order->table.get();
    if (!table) return;
    order->SetEmployee(&waiter_);
    waiter_.taskIndex = TaskType::CollectDish;
    Work(table->Host());
    WorkManager::Instance->RemoveCollectDishList(order);
    waiter_.SendToDishDeliver();
    waiter_.isCollectDish = false;
    ++cleared;
  }
  // Runs the table's steps in order: reserve, interact, finish. The target is set before asking
  // whether the table can be reserved, and taken back if it refuses, so no stale target stays on
  // the waiter.
  void Work(TableFurniture& table) {
    waiter_.reserveWork = &table;
    if (!table.IsCanReserve(waiter_)) {
      waiter_.reserveWork = nullptr;
      return;
    }
    table.ReserveCounter(waiter_);
    table.Interact(waiter_);
    table.FinishInteract(waiter_);
  }

  CharacterWorkBehavior& waiter_;
  // The first round comes after one second; at 20 frames a second that is about every twentieth
  // frame.
  float clock_ = 0, next_ = 1;
};

// Reads one saved entry, whose content sits under "value". A missing key throws, so an entry that
// was not written cannot pass as zero.
template <class T>
T Stored(const nlohmann::json& document, const std::string& key) {
  return document.at(key).at("value").get<T>();
}

// Keeps its own account of the bills and tips while the day runs, then compares it with the totals
// found in the save file at the day's end.
TEST(CafeDay, GroupsComeInEatPayAndTheDaysTakingsAreTheirBillsAndTips) {
  constexpr float kStep = 1.0f / 20.0f;
  test::TestWorld world(kStep);
  world.DataFolder().StartUpSaves().ShippedCatalogue(true).ShippedTexts();
  const zsv::SaveSettings slot((world.folder() / "saves" / Save::SaveSystem::GetSaveFileName(0)).string(), "tulipbox");
  LogCapture log;

  // Overrides left by another test are dropped first, and the new ones are set before the scene
  // loads so that its components are created with them.
  ComponentFactory::ClearOverrides();
  for (const char* set : {"TimeCircleManager.preparationDuration=1", "TimeCircleManager.openDuration=120",
                          "InitializationLoader.isDebug=true",
                          R"(BuildingDebug.placeOnStart=["121_Door_Wood@2,3","101_Table_Round@5,1","111_Chair_Wood@6,1","111_Chair_Wood@3,1","141_DishDeliver@8,1","201_Cooking_Stove@11,0"])",
                          "CustomerManager.randomSpawnRangeList=[[3,3]]", "CustomerManager.activateCustomerDuration=0.5"})
    ASSERT_TRUE(ComponentFactory::ParseOverride(set)) << set;
  // The loader's status outlives a scene, so it is cleared; otherwise the wait below could end
  // before this load has finished.
  ScenesLoader::InitializationLoader::ResetStatus();
  SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
  for (int i = 0; i < 60 && !ScenesLoader::InitializationLoader::Finished(); ++i) world.Step();
  ASSERT_TRUE(ScenesLoader::InitializationLoader::Finished());
  ASSERT_NE(MainMenuUI::Instance, nullptr);
  MainMenuUI::Instance->Continue();
  world.Step(5);

  CustomerManager* customers = CustomerManager::Instance;
  TimeCircleManager* circle = TimeCircleManager::Instance;
  InventoryManager* inventory = InventoryManager::Instance;
  ASSERT_TRUE(customers && circle && inventory);
  // The debug placement binds no chairs: the layout's set-up does, as after a load.
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  // Chairs are bound first and hosts set up afterwards; the two chairs placed beside the table
  // then give the two free seats expected below.
  for (const auto& table : registry->allTableList) table->SetupChair();
  registry->SetupTableHost();
  ASSERT_EQ(registry->tableList.front()->availableSeatAmount, 2);
  // The new café has learnt one dish, cooked on its stove.
  AssetDatabase::Get<MenuData>("FriedEgg")->isUnlock = true;
  // Up to 200 frames are 10 seconds, ample for a preparation time of 1 second.
  for (int i = 0; i < 200 && circle->timeType != TimeType::Open; ++i) world.Step();
  ASSERT_EQ(circle->timeType, TimeType::Open);
  ASSERT_FALSE(MenuManager::Instance->GetMenuAvailableList().empty()) << "a dish the new café can cook";
  customers->SetTimerToSpawnCustomer();

  ScriptedStaff staff(world);
  int bills = 0, tips = 0, paid = 0, seated = 0;
  // A set, because the same group is seen again in every frame it stays.
  std::set<int> groups;
  // Tips are compared as the jar's increase, so money already in it does not matter.
  const int jarBefore = inventory->inventorySO->tipMoney;
  bool ended = false;
  // Starts at -1, which no real total can equal, in case the handler below never runs.
  int storedIncome = -1, storedTips = -1, storedCustomers = -1;
  // Reads the file from inside the end-of-day event, so the totals must already be stored at that
  // moment and not some frames later.
  circle->endDayTimeAction.Add([&] {
    ended = true;
    const nlohmann::json file = ZSV::ReadDocument(slot);
    storedIncome = Stored<int>(file, "InventoryManager-incomeMoneyAmount");
    storedTips = Stored<int>(file, "InventoryManager-tipMoneyAmount");
    storedCustomers = Stored<int>(file, "InventoryManager-customerInDayAmount");
  });
  // Kept outside the frame loop, so each entry of the finished list is counted once although the
  // list is looked at every frame.
  size_t finished = 0;
  // 140 seconds, or 2800 frames, leave room beyond the 120 open seconds; the loop stops as soon as
  // the day has ended.
  for (int frame = 0; frame < static_cast<int>(140 / kStep) && !ended; ++frame) {
    world.Step();
    staff.Step(kStep);
    for (const auto& c : customers->activeCustomer)
      if (c && c->customerGroup) groups.insert(c->customerGroup->id);
    // A flag kept by max: once someone has been seen sitting it stays 1, even after they leave.
    for (const auto& ref : Data::FurnitureDataManager::Instance->tableList)
      if (ref) seated = std::max(seated, ref->leftFoodOnTable.customer || ref->rightFoodOnTable.customer ? 1 : 0);
    WorkManager& board = *WorkManager::Instance;
    // Each group that has just paid: its bill and the tip its table computed.
    for (; finished < board.finishEatList.size(); ++finished) {
      const CustomerGroup& group = *board.finishEatList[finished];
      TableFurniture* table = group.table.get();
      ASSERT_TRUE(table);
      // The bill and the impression are read from the host, the same table that Collect works on.
      const int bill = table->Host().totalMenuPriceAmount;
      bills += bill;
      // Uses the game's own tip rule with the group's size and bill, so the test checks that the
      // tips add up and not the rule itself.
      tips += ImpressionRecordManager::Instance->GetFoodTip(table->Host().impressivePoint,
                                                            static_cast<int>(group.customerList.size()), bill);
      paid += static_cast<int>(group.customerList.size());
    }
  }
  ASSERT_TRUE(ended) << "the day did not end";
  EXPECT_GE(groups.size(), 2u) << "groups came in";
  EXPECT_EQ(seated, 1) << "someone sat down";
  EXPECT_GE(staff.served, 2);
  EXPECT_GE(paid, 2) << "customers paid";
  EXPECT_GT(bills, 0);
  EXPECT_EQ(storedIncome, bills);
  EXPECT_EQ(storedTips, tips);
  EXPECT_EQ(storedCustomers, paid);
  // The tips must arrive in the live jar as well as in the saved day total.
  EXPECT_EQ(inventory->inventorySO->tipMoney - jarBefore, tips);
  // Closing the café sends everyone home (the day's end alone does not: the next day opens).
  ASSERT_NE(DailyTotalSummary::DailyTotalSummaryManager::Instance, nullptr);
  DailyTotalSummary::DailyTotalSummaryManager::Instance->CloseRestaurant(false);
  EXPECT_TRUE(customers->activeCustomer.empty());
  EXPECT_FALSE(log.Contains("found no free seat"));
}

}  // namespace
