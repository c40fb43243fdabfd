// Customer groups in a small diner: forming (seat cap, smallest table, stock), letting in and
// closing mid-entry, sitting and ordering, the bill and tip, the group freed as the next day
// starts, an early leader's exit, viewer names and dishes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Paths.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Prefs/Prefs.h"
#include "Scripts/Twitch/ChatMessageLab.h"
#include "Scripts/Twitch/ChatSource.h"
#include "Scripts/Twitch/TwitchCommand.h"
#include "support/TempDir.h"
#include "tests/Scripts/Character/Customer/CustomerWorld.h"

namespace customertest {
namespace {

// Forms one group and lets every member in at once.
CustomerGroupRef LetIn(CustomerWorld& w) {
  const size_t before = w.board->receiveList.size();
  w.customers->RandomCustomerToCustomerGroup();
  while (w.customers->isActivatingCustomer) w.customers->ActivateCustomer();
  // The manager lets go of a group once all are in; the board keeps it.
  return w.board->receiveList.size() > before ? w.board->receiveList.back() : w.board->NewCustomerGroup();
}

// Forms a group, lets it in and seats every member in order.
CustomerGroupRef Seated(CustomerWorld& w) {
  CustomerGroupRef group = LetIn(w);
  for (Customer& member : group->customerList) member.customer->SetPositionRotationToSit();
  return group;
}

// A chat source that is connected, so the viewer queue keeps its records; its settings in a
// scratch folder.
struct Chat {
  Chat() {
    zeve::Prefs::SetFile(dir / "prefs.json");
    source.SetConnected(true);
  }
  zeve::test::TempDir dir;
  ChatSource source{"test relay"};
};

void GroupSize(CustomerWorld& w, int n) {
  w.customers->minCustomerPerGroup = n;
  w.customers->maxCustomerPerGroup = n;
}

TEST(CustomerGroups, FormingIsCappedBySeatsAndStockAndTakesTheSmallestTable) {
  struct Case {
    const char* name;
    int tables2, tables4;  // free two-seat tables, joined four-seat tables
    int min, max;
    int eggs, leeks;       // stock
    size_t members;        // expected group size (0: no group)
    int tableSeats;        // seats of the table it takes
  } cases[] = {
      {"groups up to 4 but only two-seat tables: 2", 2, 0, 4, 4, 20, 20, 2, 2},
      {"a pair takes the two-seat table over the four-seat one", 1, 1, 2, 2, 20, 20, 2, 2},
      {"a group of 3 takes the four-seat table", 1, 1, 3, 3, 20, 20, 3, 4},
      {"one portion of each dish: at most two members", 0, 1, 3, 3, 1, 1, 2, 2 + 2},
      {"no stock: no group", 1, 0, 1, 1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CustomerWorld w;
    w.Put<DoorFurniture>("121_Door", {0, 0});
    for (int i = 0; i < c.tables2; ++i) w.Table({4 + 4 * i, 0});
    for (int i = 0; i < c.tables4; ++i) {
      w.Table({12, 1});
      w.Table({12, 2});
    }
    w.Settle();
    for (IngredientDataGroup& e : w.inventory->inventorySO->allIngredientData)
      e.availableAmount = e.ingredientDataSO.name() == "Egg" ? c.eggs : c.leeks;
    w.customers->minCustomerPerGroup = c.min;
    w.customers->maxCustomerPerGroup = c.max;
    w.Pool(1);  // the pool grows by what is missing
    CustomerGroupRef group = LetIn(w);
    ASSERT_EQ(group->customerList.size(), c.members);
    if (!c.members) {
      EXPECT_FALSE(w.customers->isActivatingCustomer);
      EXPECT_TRUE(w.board->receiveList.empty());
      continue;
    }
    ASSERT_TRUE(group->table);
    EXPECT_EQ(group->table->availableSeatAmount, c.tableSeats);
    EXPECT_FALSE(group->table->isReady);
    EXPECT_EQ(group->table->worker.customerGroupID, group->id);
    EXPECT_EQ(w.board->GetCustomerGroupFromID(group->id), group.get());
    EXPECT_EQ(w.customers->activeCustomer.size(), c.members);
  }
}

// Group sizes are drawn from the whole range, its largest size included.
TEST(CustomerGroups, GroupSizesReachBothEndsOfTheDesignersRange) {
  CustomerWorld w;
  w.Put<DoorFurniture>("121_Door", {0, 0});
  w.Table({4, 0});
  w.Settle();
  for (IngredientDataGroup& e : w.inventory->inventorySO->allIngredientData) e.availableAmount = 40;
  w.customers->minCustomerPerGroup = 1;
  w.customers->maxCustomerPerGroup = 2;
  std::set<size_t> sizes;
  for (int i = 0; i < 8; ++i) {
    auto group = LetIn(w);
    ASSERT_TRUE(group->table);
    sizes.insert(group->customerList.size());
    group->table->PayBill();  // the table is free for the next draw
  }
  EXPECT_EQ(sizes, (std::set<size_t>{1, 2}));
}

TEST(CustomerGroups, SittingPlacesOneOrderPerMemberAndTheBillPaysOnceWithItsTip) {
  CustomerWorld w;
  w.Put<DoorFurniture>("121_Door", {0, 0});
  TableFurniture& table = w.Table({6, 1});
  w.Settle();
  GroupSize(w, 2);
  CustomerGroupRef group = Seated(w);
  ASSERT_EQ(group->customerList.size(), 2u);
  EXPECT_EQ(group->allEatenFood.size(), 2u);
  EXPECT_EQ(table.leftFoodOnTable.customer.get() != nullptr, true);
  EXPECT_TRUE(table.leftFoodOnTable.isWaitFood && table.rightFoodOnTable.isWaitFood);
  EXPECT_NE(table.leftFoodOnTable.foodOrderId, table.rightFoodOnTable.foodOrderId);

  w.ServeAndEat(table);
  EXPECT_TRUE(table.canCallForPayBill);
  EXPECT_FALSE(group->IsCustomerHaveFood());
  ASSERT_EQ(w.board->readyCollectDishList.size(), 2u);

  const int bill = w.inventory->GetPayBill(group->allEatenFood);
  const int money = w.inventory->Money();
  for (Customer& member : group->customerList) member.customer->SetPositionRotationToStand();
  EXPECT_EQ(w.inventory->Money(), money + bill);
  EXPECT_EQ(w.inventory->customerInDayAmount, 2);
  EXPECT_EQ(w.impressions->todayImpressionList.size(), 2u);
  EXPECT_TRUE(table.isReady);
  EXPECT_EQ(table.worker.customerGroupID, 0);
  EXPECT_FALSE(table.leftFoodOnTable.customer);
  // Another stand-up or bill for the same group pays nothing more.
  group->customerList.back().customer->SetPositionRotationToStand();
  table.PayBill();
  EXPECT_EQ(w.inventory->Money(), money + bill);
  EXPECT_EQ(w.board->finishEatList.size(), 1u);
}

// The board keeps a group that paid for the day's tallies until the next day starts; from then
// a handle to it reads empty, and the next group made in its slot is not it.
TEST(CustomerGroups, AHandleToAGroupThatPaidAndLeftReadsEmptyOnceTheNextDayStarts) {
  CustomerWorld w;
  w.Put<DoorFurniture>("121_Door", {0, 0});
  TableFurniture& table = w.Table({6, 1});
  w.Settle();
  GroupSize(w, 1);
  CustomerGroupRef group = Seated(w);
  ASSERT_EQ(group->customerList.size(), 1u);
  CustomerBehavior* member = group->customerList[0].customer.get();
  w.ServeAndEat(table);
  member->SetPositionRotationToStand();
  ASSERT_EQ(w.board->finishEatList.size(), 1u);
  EXPECT_EQ(w.board->finishEatList[0], group);
  member->ReturnToPool(false);
  EXPECT_TRUE(group) << "kept with the day's finished groups";

  w.board->ClearFinishEatList();
  EXPECT_FALSE(group) << "read after the group left";
  EXPECT_EQ(group.get(), nullptr);
  EXPECT_TRUE(w.board->finishEatList.empty());
  w.registry->RestInteractFurniture();
  CustomerGroupRef next = LetIn(w);
  ASSERT_EQ(next->customerList.size(), 1u);
  EXPECT_EQ(next.handle().index, group.handle().index) << "the slot is taken again";
  EXPECT_FALSE(group) << "the old handle does not name the new group";
  EXPECT_EQ(next->customerList[0].customer->customerGroup, next);
}

// The pool is first in, first out, and a customer back from the café waits behind the others.
// Spares made at the day's start join it only where it would make new customers, so the same
// customers come in the same order, and none is made while the day runs.
TEST(CustomerGroups, SparesMadeAtTheDaysStartBringTheSameCustomersInTheSameOrder) {
  zeve::test::TempDir root;
  std::filesystem::create_directories(root / "Data/Templates/Test");
  ASSERT_TRUE(zeve::WriteFileAtomic(root / "Data/Templates/Test/Customer.json", R"({"name": "Customer",
      "children": [{"name": "Target"}, {"name": "OldGrid"}],
      "components": [{"type": "MovementPoint", "fields": {"target": "./Target", "oldGrid": "./OldGrid"}},
                     {"type": "AIMove", "fields": {"oldGridTransform": "./OldGrid"}},
                     {"type": "CustomerImpression"}, {"type": "CustomerBehavior"}]})"));
  zeve::Paths::SetResourceRoot(root.path());
  CustomerWorld w;
  w.Put<DoorFurniture>("121_Door", {0, 0});
  for (int x : {4, 8, 12}) w.Table({x, 1});
  w.Settle();
  w.customers->customerTemplate = "Test/Customer";
  w.customers->SpawnCustomerPool(1);
  w.customers->OpenRestaurant(true);
  // Six seats, a quarter more and a group of two: ten customers, nine of them spares.
  EXPECT_EQ(w.customers->spareCustomers.size(), 9u);
  EXPECT_EQ(w.customers->customerPooling.size(), 1u);
  const int made = w.customers->customerNameID;

  std::vector<std::string> names;
  auto come = [&](int size) {
    GroupSize(w, size);
    for (const Customer& member : LetIn(w)->customerList) names.push_back(member.customer->gameObject().name());
  };
  come(1);
  w.customers->ReturnCustomerToPool(w.customers->activeCustomer.front().get());
  come(2);
  come(2);
  EXPECT_EQ(names, (std::vector<std::string>{"Customer0", "Customer0", "Customer1", "Customer2", "Customer3"}));
  EXPECT_EQ(w.customers->customerNameID, made) << "no customer was made during the day";
  EXPECT_EQ(w.customers->spareCustomers.size(), 6u);
  for (const auto& spare : w.customers->spareCustomers) EXPECT_FALSE(spare->gameObject().activeSelf());
}

TEST(CustomerGroups, TheTipFollowsTheMeanImpressionInSinglePrecision) {
  struct Case {
    std::vector<float> waitPoints;  // one per member, with the decoration score below
    float decoration;
    int basePrice;  // the one dish billed
    int tip;
  } cases[] = {
      {{2, 2}, 2, 50, 20},     // impressions 4 and 4
      {{1.5f, 2}, 1, 37, 11},  // 2.5 and 3
      {{2, 1}, 2, 40, 14},     // 4 and 3
      {{2, 2}, 2, 0, 0},       // nothing billed
      {{}, 2, 50, 0},          // nobody to judge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basePrice);
    CustomerWorld w;
    TableFurniture& table = w.Table({6, 1});
    A<MenuData>("FriedEgg")->basePrice = c.basePrice;
    CustomerGroupRef group = w.board->NewCustomerGroup();
    group->id = 5;
    group->allEatenFood = {A<MenuData>("FriedEgg")};
    for (float points : c.waitPoints) {
      CustomerBehavior& member = w.Pooled("Member");
      member.impression->waitFoodImpressionPoint = points;
      group->customerList.push_back({&member, nullptr});
    }
    w.impressions->decorationInZoneImpression = c.decoration;
    w.board->AddReceiveList(group);
    table.CustomerReserveTable(group);
    const int jar = w.inventory->inventorySO->tipMoney;
    table.PayBill();
    EXPECT_EQ(w.inventory->inventorySO->tipMoney - jar, c.tip);
    EXPECT_EQ(table.totalMenuPriceAmount, c.basePrice);
  }
}

TEST(CustomerGroups, AnEarlyLeaderExitLeavesNobodySeatedAndThePaymentOnce) {
  CustomerWorld w;
  w.Put<DoorFurniture>("121_Door", {0, 0});
  TableFurniture& high = w.Table({6, 2});
  w.Table({6, 1});
  w.Settle();
  GroupSize(w, 3);
  CustomerGroupRef group = Seated(w);
  ASSERT_EQ(group->customerList.size(), 3u);
  w.ServeAndEat(high);
  ASSERT_TRUE(high.canCallForPayBill);
  CustomerBehavior* leader = group->customerList[0].customer.get();
  CustomerBehavior* second = group->customerList[1].customer.get();
  CustomerBehavior* third = group->customerList[2].customer.get();
  const int money = w.inventory->Money();

  leader->SetPositionRotationToStand();
  EXPECT_EQ(w.inventory->Money(), money);  // only the last member pays
  leader->ReturnToPool(true);
  EXPECT_EQ(second->customerIndex, 0);
  // The second member, leading now, sends the third out: not itself.
  CustomerBehavior* next = nullptr;
  ASSERT_TRUE(group->GetNextCustomerBehavior(second, next));
  EXPECT_EQ(next, third);
  second->SetPositionRotationToStand();
  third->SetPositionRotationToStand();
  EXPECT_EQ(w.inventory->Money(), money + w.inventory->GetPayBill(group->allEatenFood));
  EXPECT_TRUE(high.isReady);
}

TEST(CustomerGroups, ClosingDuringEntryReturnsEveryMemberAndViewerAndRestartsTheIds) {
  CustomerWorld w;
  w.Put<DoorFurniture>("121_Door", {0, 0});
  w.Table({6, 2});
  w.Table({6, 1});
  w.Settle();
  GroupSize(w, 3);
  Chat chat;
  auto& twitch = w.world.Create("Twitch").AddComponent<TwitchCommand>();
  for (const char* name : {"ada", "bo", "cy"}) twitch.queueForTwitch.push_back(std::make_shared<ChatMessageLab>(ChatMessageLab{.username = name}));
  w.Pool(3);
  w.customers->OpenRestaurant(true);
  w.customers->RandomCustomerToCustomerGroup();
  ASSERT_TRUE(w.customers->isActivatingCustomer);
  ASSERT_EQ(w.customers->activeCustomer.size(), 1u);  // the leader is in, two wait outside

  w.customers->ReturnCustomerToPool();
  w.customers->OpenRestaurant(false);
  EXPECT_FALSE(w.customers->isActivatingCustomer);
  EXPECT_TRUE(w.customers->activeCustomer.empty());
  EXPECT_EQ(w.customers->customerPooling.size(), 3u);
  for (const auto& c : w.customers->customerPooling) EXPECT_FALSE(c->gameObject().activeSelf());
  // The viewers not yet in are first in line again; the leader's viewer left the café.
  ASSERT_EQ(twitch.queueForTwitch.size(), 2u);
  EXPECT_EQ(twitch.queueForTwitch[0]->username, "bo");
  EXPECT_EQ(twitch.queueForTwitch[1]->username, "cy");

  w.customers->OpenRestaurant(true);
  w.registry->RestInteractFurniture();
  EXPECT_EQ(LetIn(w)->id, 1);
}

TEST(CustomerGroups, AViewerOrdersTheNamedDishAndTheReservationFollowsIt) {
  zeve::test::TempDir dir;
  ASSERT_TRUE(zeve::WriteFileAtomic(dir / "en.json", R"({"code": "en", "terms": {"Food/Leek": "Leek Soup"}})"));
  zeve::Localization::LoadFrom(dir.path());
  CustomerWorld w;
  w.Put<DoorFurniture>("121_Door", {0, 0});
  w.Table({6, 1});
  w.Settle();
  GroupSize(w, 1);
  A<MenuData>("LeekSoup")->menuName = zeve::LocalizedString("Food/Leek");
  Chat chat;
  auto& twitch = w.world.Create("Twitch").AddComponent<TwitchCommand>();
  // Whichever dish the seat drew, the viewer gets the soup and only the soup is promised.
  for (int attempt = 0; attempt < 8; ++attempt) {
    SCOPED_TRACE(attempt);
    w.registry->RestInteractFurniture();
    w.inventory->RefundReserveIngredient();
    twitch.queueForTwitch.assign(1, std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "ada", .menuName = "leek soup"}));
    CustomerGroupRef group = LetIn(w);
    ASSERT_EQ(group->customerList.size(), 1u);
    EXPECT_EQ(group->customerList[0].menu, A<MenuData>("LeekSoup"));
    ASSERT_TRUE(group->customerList[0].customer->chatMessageInfo);
    EXPECT_EQ(group->customerList[0].customer->chatMessageInfo->menuData, A<MenuData>("LeekSoup"));
    int eggsPromised = -1, leeksPromised = -1;
    for (const IngredientDataGroup& e : w.inventory->inventorySO->allIngredientData)
      (e.ingredientDataSO.name() == "Egg" ? eggsPromised : leeksPromised) = e.reserveAmount;
    EXPECT_EQ(eggsPromised, 0);
    EXPECT_EQ(leeksPromised, 1);
    group->customerList[0].customer->ReturnToPool(false);
  }
}

// A click on a customer pays the click tip about half the time; a viewer's customer pays it twice.
TEST(CustomerGroups, AClickTipsAViewerDoubleAndAnyOtherCustomerOnce) {
  for (const bool viewer : {false, true}) {
    SCOPED_TRACE(viewer ? "a viewer" : "a customer");
    CustomerWorld w;
    w.impressions->clickCustomerTip = 4;
    CustomerBehavior& customer = w.Pooled("Clicked");
    if (viewer) customer.chatMessageInfo = std::make_shared<ChatMessageLab>(ChatMessageLab{.username = "mika"});
    int paid = 0;
    for (int click = 0; click < 40; ++click) {
      const int before = w.inventory->inventorySO->money;
      customer.ClickOnCustomer();
      const int gain = w.inventory->inventorySO->money - before;
      if (gain) {
        EXPECT_EQ(gain, viewer ? 8 : 4);
      }
      paid += gain != 0;
    }
    EXPECT_GT(paid, 0);
    EXPECT_LT(paid, 40) << "some clicks give a heart instead";
  }
}

TEST(CustomerGroups, ViewerNamesAreCutAfterNineCharacters) {
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {{"ninechars", "ninechars"},
               {"tenletters", "tenletter..."},
               {"ゆきだるまのおみせです", "ゆきだるまのおみせ..."},
               {"", ""}};
  for (const auto& c : cases) EXPECT_EQ(CustomerBehavior::CutChatName(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace customertest
