// The table's service: the seated group's orders, serving and clearing for the waiters, the
// player's dish clicks, and the bill with its tip.
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/CustomerEatTimer.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Impression/CustomerImpression.h"
#include "Scripts/Impression/CustomerQueueFood.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Furniture::SingleInteract {

namespace {

// Added to the dish's eatingDuration when ServeFood starts the eat timer: a dish of 10 keeps a
// Chilling customer eating for 14, and any other customer type for 11.
constexpr float kChillingExtraEat = 4;
constexpr float kStarvingExtraEat = 1;

// The waiter's hands after a hand-over at a table.
void EmptyHands(CharacterWorkBehavior& waiter) { waiter.SendToDishDeliver(); }
void TakeDish(CharacterWorkBehavior& waiter, MenuData* dish) {
  waiter.foodInHand = dish;
  waiter.spriteInHand = dish ? dish->dishSprite : nullptr;
}
// A waiter may clear dishes with empty hands, or while already carrying cleared dishes.
bool CanCollectDish(const CharacterWorkBehavior& waiter) { return !waiter.foodInHand || waiter.isCollectDish; }

// Takes a pointer to member so that callers can name a board list before knowing whether the board
// exists. Without a WorkManager the result is null, so callers test it before use.
WorkManager::FoodList* List(WorkManager::FoodList WorkManager::*list) {
  WorkManager* board = WorkManager::Instance;
  return board ? &(board->*list) : nullptr;
}

// The table does not store which order a waiter came for; it is looked up on the board at each
// step, so the start and the finish of a job both go by what the list holds at that moment.
FoodOrderRef ReservedOrder(WorkManager::FoodList WorkManager::*list, const CharacterWorkBehavior* waiter) {
  const WorkManager::FoodList* orders = List(list);
  return orders ? WorkManager::GetFoodOrderByEmployee(*orders, waiter) : nullptr;
}

// Called once for each dish cleared, by a waiter or by a click, so a table with two empty dishes
// gives two quest steps.
void CountCleanTable() {
  if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(QuestType::CleanUpTable, 1);
}

void ArmSpawnTimer() {
  if (CustomerManager* customers = CustomerManager::Instance) customers->SetTimerToSpawnCustomer();
}

}  // namespace

// The handle alone is not enough: the group's id must still equal the id noted at reservation, and
// id 0 means that nobody is seated. Joined tables get the same answer, since the host's slot is
// read.
CustomerGroup* TableFurniture::SeatedGroup() {
  const BaseClass::WorkerWithCustomer& held = Host().worker;
  CustomerGroup* group = held.customerGroup.get();
  return held.customerGroupID != 0 && group && group->id == held.customerGroupID ? group : nullptr;
}

// --- the seated group ---

void TableFurniture::CustomerReserveTable(const CustomerGroupRef& customerGroup) {
  // Writes this table's own slot, while SeatedGroup reads the host's, so for joined tables the
  // call has to be made on the host.
  worker.customerGroupID = customerGroup ? customerGroup->id : 0;
  worker.customerGroup = customerGroup;
  // PayBill leaves both of these as they are, so they restart here; a leftover count from the
  // previous group would upset the equality test in FinishEat.
  canCallForPayBill = false;
  finishFoodIndex = 0;
}

void TableFurniture::AddFoodOrderToWorkManager(FoodOnTable& foodOnTable, CustomerGroup& customerGroup, int customerIndex) {
  // The member is found by the customer on the seat first; the index is only a fallback, and is
  // range-checked before it is used.
  Customer* member = customerGroup.GetCustomerFromCustomerBehavior(foodOnTable.customer.get());
  if (!member && customerIndex >= 0 && customerIndex < static_cast<int>(customerGroup.customerList.size()))
    member = &customerGroup.customerList[static_cast<size_t>(customerIndex)];
  MenuData* dish = member ? member->menu : nullptr;
  if (!dish) {
    zeve::Log::Warning("TableFurniture: a customer sat down at " + gameObject().name() + " without a dish; no order");
    return;
  }
  // PayBill charges exactly what is in this list, so a second call for the same member would put
  // its dish on the bill twice.
  customerGroup.allEatenFood.push_back(dish);
  if (WorkManager* board = WorkManager::Instance)
    foodOnTable.foodOrderId = board->AddOrderFoodList(dish, foodOnTable.customer.get(), this);
  // Stays set after the dish is served, until FinishEat clears it. IsHaveDishOnTable therefore
  // counts the seat as in use while its dish is still on the way.
  foodOnTable.isWaitFood = true;
  if (CustomerBehavior* customer = foodOnTable.customer.get())
    if (CustomerImpression* impression = customer->impression.get()) impression->StartWaitFoodTime();
}

// Turns a served seat into one that can be cleared and counts the member towards the bill. The
// seat belongs to this table, but the count and the bill flag live on the host, because a group
// can be spread over joined tables.
void TableFurniture::FinishEat(int index) {
  FoodOnTable& seat = Seat(index);
  if (DishOnTable* dish = seat.dishOnTable.get()) dish->FinishEat();
  seat.isWaitFood = false;
  // The seat keeps its menu and foodOrderId. A menu together with isCanEat false is what marks an
  // empty dish for IsCanCollectDish and SeatOfOrder.
  seat.isCanEat = false;
  TableFurniture& host = Host();
  CustomerBehavior* customer = seat.customer.get();
  if (customer) {
    customer->customerState = CustomerState::WaitForCollectDish;
    if (CustomerQueueFood* queue = customerQueueFood.get()) queue->RemoveFromServeFoodList(customer);
    // ServeFood put the order on onTableList, so it is looked up there and passed on as ready to
    // collect, where waiters and clicks find it.
    if (WorkManager* board = WorkManager::Instance)
      board->AddReadyCollectDishList(WorkManager::GetFoodOrderByCustomer(board->onTableList, customer));
  }
  ++host.finishFoodIndex;
  const CustomerGroup* group = host.SeatedGroup();
  // With a group of three, the first two calls leave the flag alone and the third brings the count
  // to 3 and sets it. The test is for equality, so the count must start from 0 for each group.
  if (group && host.finishFoodIndex == static_cast<int>(group->customerList.size())) host.canCallForPayBill = true;
}

// Works on the host's slot whichever joined table is asked. The group is needed for the
// impressions, the bill and the tip, so it is let go only at the very end.
void TableFurniture::PayBill() {
  TableFurniture& host = Host();
  CustomerGroup* group = SeatedGroup();
  if (!group) {
    zeve::Log::Warning("TableFurniture: " + gameObject().name() + " was asked to bill group " +
                       std::to_string(host.worker.customerGroupID) + ", which is not seated at it any more");
    return;
  }
  ImpressionRecordManager* record = ImpressionRecordManager::Instance;
  InventoryManager* inventory = InventoryManager::Instance;
  host.impressivePoint = 0;
  for (const Customer& member : group->customerList) {
    // A member without a customer or an impression scores 0, yet it is still recorded and still
    // counted among the day's customers.
    float impression = 0;
    if (CustomerBehavior* customer = member.customer.get())
      if (CustomerImpression* score = customer->impression.get()) score->GetTotalImpression(impression);
    if (record) record->AddTodayImpressionList(impression);
    host.impressivePoint += impression;
    if (inventory) ++inventory->customerInDayAmount;
  }
  const int bill = inventory ? inventory->PayBill(group->allEatenFood) : 0;
  host.totalMenuPriceAmount = bill;
  const int members = static_cast<int>(group->customerList.size());
  // The tip gets the summed impression along with the member count, not an average: members
  // scoring 3 and 4.5 pass 7.5 and 2.
  const int tip = record ? record->GetFoodTip(host.impressivePoint, members, bill) : 0;
  if (inventory) inventory->GetTipFood(tip, IsOnScreen());
  // Returning false keeps FindSeat going, so the seats of joined tables are freed too. Only the
  // customer is cleared; a dish still standing there keeps its menu and order id for whoever
  // clears it.
  host.FindSeat([](FoodOnTable& s) {
    s.customer = nullptr;
    return false;
  });
  host.isReady = true;
  host.worker.customerGroupID = 0;
  host.worker.customerGroup.reset();
}

FoodOnTable* TableFurniture::GetFreeFoodOnTable() {
  return FindSeat([](const FoodOnTable& s) { return s.chair && !s.customer; });
}

zeve::Vector3 TableFurniture::GetStandUpGrid() const {
  if (const Grid::GridPosition* cell = FirstInteractGrid()) return Grid::GridSystem::GetWorldPosition(*cell);
  return transform().position();
}

bool TableFurniture::IsHaveDishOnTable() const {
  return FindSeat([](const FoodOnTable& s) { return s.menu || s.isWaitFood; }) != nullptr;
}

// Narrower than IsHaveDishOnTable: a dish being eaten, or one still awaited, does not count here.
bool TableFurniture::IsCanCollectDish() const {
  return FindSeat([](const FoodOnTable& s) { return s.menu && !s.isCanEat; }) != nullptr;
}

FoodOnTable* TableFurniture::SeatOfOrder(int foodOrderId) {
  // Cleared seats carry order id 0, so searching for 0 would match an empty seat instead of a
  // dish.
  if (foodOrderId == 0) return nullptr;
  return FindSeat([&](const FoodOnTable& s) { return s.foodOrderId == foodOrderId && !s.isCanEat; });
}

// --- the waiter's protocol ---

bool TableFurniture::IsCustomerHaveFoodInEmployee(const WorkManager::FoodList& orderList, const CharacterWorkBehavior& character) {
  const CustomerGroup* group = SeatedGroup();
  if (!group) return false;
  const FoodOrderRef order = WorkManager::GetFoodOrderByEmployee(orderList, &character);
  if (!order || !order->customer) return false;
  for (const Customer& member : group->customerList)
    if (member.customer == order->customer) return true;
  return false;
}

FoodOnTable* TableFurniture::GetFoodOnTableToServeFood(const CharacterWorkBehavior& character) {
  const CustomerGroup* group = SeatedGroup();
  if (!group || !character.foodInHand) return nullptr;
  // Answers whether the carried dish fits the group, then gives the first seat without a dish,
  // which need not be that member's. CanDoJob uses it only as a yes or no; ServeFood finds the
  // real seat through the order's customer.
  for (const Customer& member : group->customerList)
    if (member.menu && member.menu == character.foodInHand)
      return Host().FindSeat([](const FoodOnTable& s) { return s.menu == nullptr; });
  return nullptr;
}

namespace {
// The one test behind both reserving and starting a job. Serving needs a dish in hand, a reserved
// order of a seated member and a seat without a dish; clearing needs suitable hands and a finished
// dish. Any other task is refused.
bool CanDoJob(TableFurniture& table, CharacterWorkBehavior& waiter) {
  if (waiter.taskIndex == TaskType::ServeFood) {
    const WorkManager::FoodList* serving = List(&WorkManager::serveFoodList);
    return waiter.foodInHand && serving && table.IsCustomerHaveFoodInEmployee(*serving, waiter) &&
           table.GetFoodOnTableToServeFood(waiter);
  }
  if (waiter.taskIndex == TaskType::CollectDish) return CanCollectDish(waiter) && table.IsCanCollectDish();
  return false;
}
}  // namespace

bool TableFurniture::IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) {
  return !Host().worker.working && CanDoJob(*this, characterWorkBehavior);
}

bool TableFurniture::IsCanInteract(CharacterWorkBehavior& /*characterWorkBehavior*/) {
  // The check is made for the waiter holding the slot, not for the one passed in, so with an empty
  // slot the answer is no.
  CharacterWorkBehavior* holder = Host().worker.characterWork.get();
  return holder && !Host().worker.working && CanDoJob(*this, *holder);
}

void TableFurniture::ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) {
  BaseClass::WorkerWithCustomer& slot = Host().worker;
  // An occupied slot keeps its holder, so a repeated call changes nothing.
  if (!slot.characterWork) slot.characterWork = &characterWorkBehavior;
}

// Starts the timed part of the job: the slot and the waiter are both marked as working, and the
// seat and the board change only in FinishInteract. While the slot is working, IsCanReserve and
// IsCanInteract refuse everyone.
void TableFurniture::Interact(CharacterWorkBehavior& waiter) {
  BaseClass::WorkerWithCustomer& slot = Host().worker;
  if (waiter.taskIndex == TaskType::ServeFood) {
    TraceWorkStep("ServeFood", waiter, true);
    PlayOnScreen(SoundDiner::TableServeFood);
    slot.working = true;
    waiter.isWorking = true;
    waiter.SetInteractTime(EmployeeStatusData::Get(&EmployeeStatusData::serveFoodDuration));
  } else if (waiter.taskIndex == TaskType::CollectDish) {
    TraceWorkStep("CollectDish", waiter, false);
    PlayOnScreen(SoundDiner::TableCollectDish);
    slot.working = true;
    waiter.isWorking = true;
    // CollectDish will look for this same order at the end, and a player's click would take it off
    // the board, so the dish's collider is off while the waiter works.
    if (const FoodOrderRef order = ReservedOrder(&WorkManager::readyCollectDishList, &waiter))
      if (FoodOnTable* seat = Host().SeatOfOrder(order->id))
        if (DishOnTable* dish = seat->dishOnTable.get()) dish->SetCollider(false);
    waiter.SetInteractTime(EmployeeStatusData::Get(&EmployeeStatusData::collectDishDuration));
  }
}

void TableFurniture::FinishInteract(CharacterWorkBehavior& waiter) {
  if (waiter.taskIndex == TaskType::ServeFood) {
    TraceWorkStep("FinishServeFood", waiter, true);
    PlayOnScreen(SoundDiner::TableFinishServeFood);
    // Ends the working state before the job is settled; the slot's holder is cleared afterwards by
    // ReleaseWaiter, which ServeFood and CollectDish reach on success and on failure alike.
    Host().worker.working = false;
    ServeFood(waiter);
  } else if (waiter.taskIndex == TaskType::CollectDish) {
    TraceWorkStep("FinishCollectDish", waiter, false);
    PlayOnScreen(SoundDiner::TableFinishCollectDish);
    Host().worker.working = false;
    CollectDish(waiter);
  }
}

void TableFurniture::ReleaseWaiter(CharacterWorkBehavior& waiter) {
  waiter.reserveWork = nullptr;
  waiter.isWorking = false;
  BaseClass::WorkerWithCustomer& slot = Host().worker;
  // The slot is emptied only if this waiter holds it, so a different waiter's reservation
  // survives.
  if (slot.characterWork.get() == &waiter) slot.characterWork = nullptr;
}

void TableFurniture::ServeFood(CharacterWorkBehavior& waiter) {
  TableFurniture& host = Host();
  // The seat comes from the order's customer, so the dish reaches the member who ordered it even
  // when several seats are empty.
  const FoodOrderRef order = ReservedOrder(&WorkManager::serveFoodList, &waiter);
  CustomerBehavior* customer = order ? order->customer.get() : nullptr;
  FoodOnTable* seat = customer ? host.GetFoodOnTableByCustomer(customer) : nullptr;
  // Read before EmptyHands runs, since the seat, the picture and the timer all need the dish.
  MenuData* dish = const_cast<MenuData*>(waiter.foodInHand);
  if (!seat || !dish) {
    // The waiter is free for other work; the order stays to be served.
    zeve::Log::Warning("TableFurniture: " + waiter.gameObject().name() + " found no seat at " + gameObject().name() +
                       " for the dish it carries");
    ReleaseWaiter(waiter);
    return;
  }
  seat->menu = dish;
  if (DishOnTable* picture = seat->dishOnTable.get()) picture->ServeFood(dish);
  // Protects the dish from being cleared until FinishEat resets it.
  seat->isCanEat = true;
  customer->customerState = CustomerState::ServeFood;
  if (CustomerEatTimer* timer = seat->eatTimer.get())
    timer->SetTimer(dish->eatingDuration + (customer->type == CustomerType::Chilling ? kChillingExtraEat : kStarvingExtraEat));
  if (CustomerGroup* group = host.SeatedGroup()) {
    group->RemoveMenuFromCustomer(customer);
    group->SetEmployee(nullptr);
  }
  if (CustomerImpression* impression = customer->impression.get()) impression->StopWaitFoodTime();
  if (CustomerQueueFood* queue = host.customerQueueFood.get()) queue->AddCustomerToServeFoodList(customer);
  // Moves the order on to the list in which FinishEat will look for it by customer.
  if (WorkManager* board = WorkManager::Instance) board->AddOnTableList(order);
  EmptyHands(waiter);
  ReleaseWaiter(waiter);
}

void TableFurniture::CollectDish(CharacterWorkBehavior& waiter) {
  TableFurniture& host = Host();
  // Remembered so that a failed pick-up can restore it: a waiter already carrying cleared dishes
  // stays a collector, and one who came with empty hands does not become one.
  const bool wasCarrying = waiter.isCollectDish;
  waiter.isCollectDish = true;
  const FoodOrderRef order = ReservedOrder(&WorkManager::readyCollectDishList, &waiter);
  FoodOnTable* seat = order ? host.SeatOfOrder(order->id) : nullptr;
  if (seat) {
    // The hands take the dish before the seat's menu is cleared, otherwise there would be nothing
    // left to carry. Resetting the order id then stops SeatOfOrder from matching this seat again.
    TakeDish(waiter, seat->menu);
    if (WorkManager* board = WorkManager::Instance) board->AddCollectDishList(order);
    seat->menu = nullptr;
    seat->foodOrderId = 0;
    if (DishOnTable* picture = seat->dishOnTable.get()) picture->CollectDish();
  } else {
    // Nothing was picked up: no order may wait for a dish that is not there.
    waiter.isCollectDish = wasCarrying;
    if (WorkManager* board = WorkManager::Instance; board && order) board->RemoveReadyCollectDishList(order);
    zeve::Log::Warning("TableFurniture: " + waiter.gameObject().name() + " found no dish to collect at " +
                       gameObject().name());
  }
  ReleaseWaiter(waiter);
  if (!seat) return;
  CountCleanTable();
  // The timer waits for the last seat: with one dish cleared and another still being eaten or
  // awaited, nothing is armed yet.
  if (!host.IsHaveDishOnTable()) ArmSpawnTimer();
}

// --- the player's clicks ---

void TableFurniture::CancelReserve(int dishIndex) {
  TableFurniture& host = Host();
  CharacterWorkBehavior* holder = host.worker.characterWork.get();
  if (!holder) {
    if (Save::SaveSystem::IsShowDebug) zeve::Log::Info(tableParent ? "CancelReserve Failed 1" : "CancelReserve Failed 2");
    return;
  }
  // The seat is one of this table's own, while the waiter comes from the host's slot, which serves
  // all joined tables.
  const FoodOnTable& seat = dishIndex == 1 ? rightFoodOnTable : leftFoodOnTable;
  const WorkManager::FoodList* ready = List(&WorkManager::readyCollectDishList);
  const FoodOrderRef clicked = ready ? WorkManager::GetFoodOrderById(*ready, seat.foodOrderId) : nullptr;
  // The waiter loses the job only if the clicked dish is the one reserved; a waiter coming for
  // another seat's dish keeps it. A found order implies that the list exists, so dereferencing it
  // here is valid.
  if (clicked && seat.foodOrderId != 0 && clicked == WorkManager::GetFoodOrderByEmployee(*ready, holder)) {
    holder->reserveWork = nullptr;
    holder->isWorking = false;
    holder->taskIndex = TaskType::Free;
    host.worker.characterWork = nullptr;
    zeve::Log::Info("CancelReserve Completed !!!");
  } else {
    zeve::Log::Info("CancelReserve Failed 3");
  }
}

void TableFurniture::ClickCollectDish(int dishIndex) {
  TableFurniture& host = Host();
  if (WorkManager* board = WorkManager::Instance; board && board->isShowDebug) {
    const CharacterWorkBehavior* holder = host.worker.characterWork.get();
    zeve::Log::Info(std::string("\"----------FinishCollectDish | ") + (holder ? holder->gameObject().name() : ""));
  }
  PlayOnScreen(SoundDiner::TableFinishCollectDish);
  const FoodOnTable& seat = Seat(dishIndex);
  const WorkManager::FoodList* ready = List(&WorkManager::readyCollectDishList);
  // A dish counts as clickable only while its order is on the ready list. Without one the method
  // stops before any quest step or achievement is counted.
  const FoodOrderRef order = ready && seat.foodOrderId != 0 ? WorkManager::GetFoodOrderById(*ready, seat.foodOrderId) : nullptr;
  if (!order) {
    zeve::Log::Warning("TableFurniture: the dish clicked at " + gameObject().name() + " has no order waiting to be cleared");
    return;
  }
  // Goes through the host, whose seat search also covers the joined tables.
  host.CollectDishByClick(order);
  if (!host.IsHaveFoodOnTable()) ArmSpawnTimer();
  CountCleanTable();
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Click, {GetFurnitureBaseSo()});
}

void TableFurniture::CollectDishByClick(const FoodOrderRef& collectDishMenu) {
  const FoodOrderRef order = collectDishMenu;  // the caller's handle may be the erased entry
  if (!order) return;
  FoodOnTable* seat = SeatOfOrder(order->id);
  if (!seat) return;
  if (zeve::GameObject* effect = seat->interactEffect.get()) effect->SetActive(true);
  // No waiter carries this dish, so the order simply leaves the ready list instead of being handed
  // to AddCollectDishList as in CollectDish.
  if (WorkManager* board = WorkManager::Instance) board->RemoveReadyCollectDishList(order);
  seat->menu = nullptr;
  seat->foodOrderId = 0;
  if (DishOnTable* picture = seat->dishOnTable.get()) picture->CollectDish();
}

}  // namespace Furniture::SingleInteract
