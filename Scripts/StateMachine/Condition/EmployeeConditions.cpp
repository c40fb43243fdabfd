// The employees' condition tasks: free workers, reservations, budgets, breaks, the pieces a job
// can go on to next, and talks.
#include "Engine/Graphs/TaskRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/Character/Employee/EmployeeTalkBehavior.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/StateMachine/EmployeeTask.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"

namespace StateMachine {
namespace {

using zeve::Graphs::TaskContext;

Data::FurnitureDataManager* Registry() { return Data::FurnitureDataManager::Instance; }

// Both worker fields must be clear: a piece with no characterWork but with working still set
// counts as taken.
template <class Piece>
bool IsFreeSlot(const Piece& piece) {
  return !piece.worker.characterWork && !piece.worker.working;
}

// An order of the cleared-dish list nobody took, at a table whose slot is free; with `zone`,
// only at tables standing in that zone.
bool HasDishToClear(const Zone::ZoneID* zone) {
  WorkManager* board = WorkManager::Instance;
  if (!board) return false;
  for (const FoodOrderRef& order : board->readyCollectDishList) {
    const auto* table = order ? order->table.get() : nullptr;
    // Null orders are dropped here too, since table is null both for them and for orders without a
    // table.
    if (!table || order->employee || !IsFreeSlot(*table)) continue;
    if (!zone) return true;
    const Grid::GridCellData* cell = table->GetCurrentGridCellData();
    // A table in another zone, or on no cell, does not end the search. If the first order is in
    // another zone and the second in the wanted one, the second still gives true.
    if (cell && cell->zoneID == *zone) return true;
  }
  return false;
}

// At least one employee is on the free list of the work manager.
class IsHaveFreeEmployee : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("workManager", workManager, true); }
  bool OnCheck(TaskContext& ctx) override {
    WorkManager* board = workManager.Get(ctx);
    // A graph that leaves the input unbound still gets an answer, from the global manager.
    if (!board) board = WorkManager::Instance;
    return board && !board->freeEmployeeList.empty();
  }

 private:
  zeve::Graphs::ObjectIn<WorkManager> workManager;
};

class IsDoNotHaveReserveWork : public EmployeeCondition {
 public:
  IsDoNotHaveReserveWork() : EmployeeCondition(kEmployeeBehaviour) {}
  bool Check(CharacterWorkBehavior& e) override { return !e.reserveWork; }
};

// One of the three is enough, so this is not the opposite of IsDoNotHaveReserveWork: with food in
// hand and no reservation, both are true.
class IsCanReserve : public EmployeeCondition {
 public:
  bool Check(CharacterWorkBehavior& e) override { return e.reserveWork || e.isCollectDish || e.foodInHand; }
};

class IsHaveTaskAmount : public EmployeeCondition {
 public:
  bool Check(CharacterWorkBehavior& e) override { return e.status && e.status->IsHaveTaskAmount(); }
};

class isEmployeeTakeABreak : public EmployeeCondition {
 public:
  bool Check(CharacterWorkBehavior& e) override { return e.isTakeABreak; }
};

class IsFreelanceEmployee : public EmployeeCondition {
 public:
  bool Check(CharacterWorkBehavior& e) override { return e.status && e.status->isFreelance; }
};

// False also when the employee has no fetch entry, so false alone does not mean the ingredient is
// ready.
class IsIngredientNeedToProcess : public EmployeeCondition {
 public:
  bool Check(CharacterWorkBehavior& e) override {
    SendIngredientRef entry = FetchEntryOf(e);
    return entry && entry->isNeedProcess;
  }
};

// Some preparation counter is free and has the same station data as the employee's ingredient asks
// for.
class IsHaveAvailablePreparationCounter : public EmployeeCondition {
 public:
  bool Check(CharacterWorkBehavior& e) override {
    SendIngredientRef entry = FetchEntryOf(e);
    // The cast gives null for an ingredient of another kind, and the check then ends in false. The
    // field is overwritten at each check, so nothing carries over from an earlier ingredient.
    processedIngredientData = entry ? dynamic_cast<const ProcessedIngredientData*>(entry->ingredientData) : nullptr;
    Data::FurnitureDataManager* registry = Registry();
    if (!processedIngredientData || !registry) return false;
    for (const auto& ref : registry->preparationCounterList)
      if (const auto* piece = ref.get(); piece && IsFreeSlot(*piece) &&
                                        piece->processedStationData.get() == processedIngredientData->processedStationData.get())
        return true;
    return false;
  }

 private:
  const ProcessedIngredientData* processedIngredientData = nullptr;
};

// The counter that the employee's ingredient is meant for has nobody assigned to it.
class IsHaveCanGoCookingCounter : public EmployeeCondition {
 public:
  bool Check(CharacterWorkBehavior& e) override {
    SendIngredientRef entry = FetchEntryOf(e);
    WorkManager* board = WorkManager::Instance;
    // The entry holds only an order id, so the order is looked up again at each check; an id the
    // board cannot resolve ends in false.
    cookingOrder = entry && board ? board->GetCookingOrderById(entry->cookingCookingOrderId) : nullptr;
    const auto* counter = cookingOrder ? cookingOrder->cookingCounterFurniture.get() : nullptr;
    // Only characterWork counts here, unlike in IsFreeSlot: a counter with working set but nobody
    // assigned still passes.
    return counter && !counter->worker.characterWork;
  }

 private:
  CookingOrder* cookingOrder = nullptr;
};

// Some pass has food waiting and a free slot; an empty pass does not count, even when it is free.
class IsHaveAvailableSendFoodDelivery : public EmployeeCondition {
 public:
  IsHaveAvailableSendFoodDelivery() : EmployeeCondition(kEmployeeBehaviour) {}
  // The employee is not read: any kitchen-side pass will do.
  bool OnCheck(TaskContext&) override { return Any(); }
  bool Check(CharacterWorkBehavior&) override { return Any(); }
  // Shared by OnCheck and Check, so both ways in give the same answer.
  static bool Any() {
    Data::FurnitureDataManager* registry = Registry();
    if (!registry) return false;
    for (const auto& ref : registry->foodDeliverList)
      if (const auto* piece = ref.get(); piece && !piece->foodDeliverList.empty() && IsFreeSlot(*piece)) return true;
    return false;
  }
};

// The table of the order this employee is serving has a free slot; other tables are not
// considered.
class IsHaveServeFoodTable : public EmployeeCondition {
 public:
  IsHaveServeFoodTable() : EmployeeCondition(kEmployeeBehaviour) {}
  bool Check(CharacterWorkBehavior& e) override {
    foodOrder = ServingOrderOf(e);
    const auto* table = foodOrder ? foodOrder->table.get() : nullptr;
    return table && IsFreeSlot(*table);
  }

 private:
  FoodOrderRef foodOrder;
};

// One free piece is enough, and an empty list gives false.
class IsHaveAvailableDishDeliver : public zeve::Graphs::ConditionTask {
 public:
  bool OnCheck(TaskContext&) override {
    Data::FurnitureDataManager* registry = Registry();
    if (!registry) return false;
    for (const auto& ref : registry->dishDeliverList)
      if (const auto* piece = ref.get(); piece && IsFreeSlot(*piece)) return true;
    return false;
  }
};

class IsHaveDishOnTable : public zeve::Graphs::ConditionTask {
 public:
  // The null zone widens the search to the whole list, where IsCanCollectDish stays within one
  // zone.
  bool OnCheck(TaskContext&) override { return HasDishToClear(nullptr); }
};

// The employee may collect a dish, and one is waiting in the zone the employee stands in now.
class IsCanCollectDish : public EmployeeCondition {
 public:
  IsCanCollectDish() : EmployeeCondition(kEmployeeBehaviour) {}
  bool Check(CharacterWorkBehavior& e) override {
    Grid::GridSystem* grid = Grid::GridSystem::Instance;
    Grid::GridCellData* here = nullptr;
    // The order matters: the grid is tested before it is called, and that call fills in the cell
    // whose zone is read below. An employee standing off the grid gets false.
    if (!e.CanCollectDish() || !grid || !grid->GetGridCellData(e.transform().position().xy(), here) || !here) return false;
    return HasDishToClear(&here->zoneID);
  }
};

// The setting picks which of two talk links is tested: hostToTalk when isHaveHost is on, otherwise
// employeeToTalk.
class IsEmployeeHaveSomeoneToTalk : public EmployeeCondition {
 public:
  IsEmployeeHaveSomeoneToTalk() : EmployeeCondition(kEmployeeBehaviour) {}
  void Bind(zeve::Graphs::Binder& b) override {
    EmployeeCondition::Bind(b);
    b.Setting("isHaveHost", isHaveHost);
  }
  bool Check(CharacterWorkBehavior& e) override {
    const EmployeeTalkBehavior* talk = e.talkBehavior.get();
    // Only the chosen link counts, so an employee with just a host set fails the default check.
    return talk && (isHaveHost ? static_cast<bool>(talk->hostToTalk) : static_cast<bool>(talk->employeeToTalk));
  }
  std::string Label() const override {
    return isHaveHost ? "Check : hostToTalk != null" : "Check : employeeToTalk != null";
  }

 private:
  bool isHaveHost = false;
};

// An employee without a talk component counts as not waiting.
class IsEmployeeWaitHost : public EmployeeCondition {
 public:
  bool Check(CharacterWorkBehavior& e) override { return e.talkBehavior && e.talkBehavior->isWaitHost; }
};

}  // namespace

// Each task is registered by its class name, so renaming a class means changing its line here as
// well.
ZEVE_REGISTER_TASK(IsHaveFreeEmployee);
ZEVE_REGISTER_TASK(IsDoNotHaveReserveWork);
ZEVE_REGISTER_TASK(IsCanReserve);
ZEVE_REGISTER_TASK(IsHaveTaskAmount);
ZEVE_REGISTER_TASK(isEmployeeTakeABreak);
ZEVE_REGISTER_TASK(IsFreelanceEmployee);
ZEVE_REGISTER_TASK(IsIngredientNeedToProcess);
ZEVE_REGISTER_TASK(IsHaveAvailablePreparationCounter);
ZEVE_REGISTER_TASK(IsHaveCanGoCookingCounter);
ZEVE_REGISTER_TASK(IsHaveAvailableSendFoodDelivery);
ZEVE_REGISTER_TASK(IsHaveServeFoodTable);
ZEVE_REGISTER_TASK(IsHaveAvailableDishDeliver);
ZEVE_REGISTER_TASK(IsHaveDishOnTable);
ZEVE_REGISTER_TASK(IsCanCollectDish);
ZEVE_REGISTER_TASK(IsEmployeeHaveSomeoneToTalk);
ZEVE_REGISTER_TASK(IsEmployeeWaitHost);

}  // namespace StateMachine
