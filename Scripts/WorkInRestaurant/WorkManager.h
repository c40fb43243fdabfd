#pragma once
// The work board: every job of the café passes through it. A seated customer's order waits
// until a free cooking counter of its station takes it, is split into one fetch entry per
// ingredient line, and then moves through the stage lists as the furniture reports each
// hand-over; farm furniture lists its watering, harvesting, feeding and collecting jobs.
// AddWorkToEmployee hands out at most one job of each kind to the nearest free employee of the
// right job. The board also keeps the customer groups, the live ones by id.
//
// The board owns its records: every order, cooking order, fetch entry, farm job and customer
// group lives in one of its stores (room kept once, for a café of a day's customers) and is freed
// where it leaves the board; lists, passes, tables, workers and customers hold handles that read
// empty from then on. A group leaves with the day's finished groups as the next day starts, or
// with the whole board as the café closes.
//
// One dish, order to bill: a seated customer orders at the table (TableFurniture::
// AddFoodOrderToWorkManager notes the dish in its group's allEatenFood and calls
// AddOrderFoodList); BindOrder gives a free counter a cooking order (with the board's copy of the
// order) and one fetch entry per line; the fridge, preparation and cooking counters report each
// line (AddSendIngredientList, RemoveSendIngredient, CheckIsCanCook); the cook's copy then moves
// goToCook → cook (CookingCounterFurniture) → foodAtDeliver (FoodDeliverFurniture, the passes) →
// serveFood → onTable → readyCollectDish (TableFurniture) → collectDish, and
// RemoveCollectDishList (DishDeliverFurniture) frees it. The group's last member pays the bill
// made from allEatenFood (TableFurniture::PayBill, InventoryManager::PayBill).
//
// Nothing of it is saved: a new game (and every slot load) empties it, the café's close drops
// the restaurant's jobs and keeps the farm's. Main thread only.
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Scripts/Character/Customer/CustomerGroup.h"
#include "Scripts/Character/Employee/EmployeeJob.h"
#include "Scripts/Character/Employee/FarmPriority.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"
#include "Scripts/WorkInRestaurant/CookingOrder.h"
#include "Scripts/WorkInRestaurant/FarmWork.h"
#include "Scripts/WorkInRestaurant/FoodOrder.h"
#include "Scripts/WorkInRestaurant/SendIngredient.h"
#include "Scripts/WorkInRestaurant/TaskType.h"

class CharacterWorkBehavior;
class CustomerBehavior;
class MenuData;
namespace Furniture::BaseClass {
class FarmInteractFurniture;
class InteractFurnitureBase;
}
namespace Furniture::MultiInteract {
class CookingCounterFurniture;
class FridgeFurniture;
}
namespace Furniture::SingleInteract {
class AnimalStableFurniture;
class PlantPlotFurniture;
class TableFurniture;
}

class WorkManager : public Singleton<WorkManager>, public Save::ISaveAndLoad {
 public:
  using Employee = zeve::Ref<CharacterWorkBehavior>;
  using FarmList = std::vector<FarmWorkRef>;
  using FoodList = std::vector<FoodOrderRef>;

  bool isShowDebug = false;  // designer: the board's trace lines (with SaveSystem.IsShowDebug, the furniture's)

  // The records themselves; everything else holds handles into these.
  zeve::SlotMap<FoodOrder> foodOrders;
  zeve::SlotMap<CookingOrder> cookingOrders;
  zeve::SlotMap<SendIngredient> sendIngredients;
  zeve::SlotMap<FarmWork> farmWorks;
  zeve::SlotMap<CustomerGroup> customerGroups;

  FoodList orderFoodOrderList;  // placed, not yet bound to a counter; oldest first
  FoodOrderRef newFoodOrder;  // the last order placed (empty once it is bound)
  int foodOrderIndex = 0;  // the last food-order id handed out
  std::vector<CookingOrderRef> cookingCookingOrderList;
  CookingOrderRef newCookingOrder;
  int cookingCookingOrderIndex = 0;  // the last cooking-order id handed out
  std::vector<SendIngredientRef> collectIngredientList;  // still in the fridge
  std::vector<SendIngredientRef> sendIngredientList;     // carried by a cook
  FoodList goToCookList;          // every ingredient at the counter, waiting for a cook
  FoodList cookList;              // cooked, carried to the kitchen-side pass
  FoodList foodAtDeliverList;     // on a pass, waiting for a waiter
  FoodList serveFoodList;         // carried to the table
  FoodList onTableList;           // being eaten
  FoodList readyCollectDishList;  // eaten, waiting to be cleared
  FoodList collectDishList;       // carried to a dish return
  std::vector<CustomerGroupRef> receiveList;    // the live customer groups
  std::vector<CustomerGroupRef> finishEatList;  // groups that paid; freed as the next day starts
  FarmList waterPlantList, collectPlantList, feedAnimalList, collectAnimalList;

  // Scratch of one assignment run.
  bool isRandomAnimal = false;
  FarmPriority currentFarmPriority = FarmPriority::None;
  bool isSkipWork = false;

  int closestEmployeeAmount = 5;     // designer values the graphs may read
  int closestEmployeeDistance = 10;
  std::vector<Employee> employeeList;      // every employee in the café (kept by the employee manager)
  std::vector<Employee> freeEmployeeList;  // waiting for a job, in the order they became free
  std::vector<Employee> prepareClosestEmployeeList;  // scratch: the candidates of one job
  bool isCanAddWorkToEmployee = false;  // jobs are handed out only while set (from the preparation phase to the close)
  float addWorkDuration = 0.5f;
  ZEVE_FIELDS(isShowDebug, closestEmployeeAmount, closestEmployeeDistance, addWorkDuration)

  // --- saved-section interface: the board is never saved, only emptied ---
  void NewGameInitData() override;
  void Save(bool /*isAutoSave*/) override {}
  void Load() override {}

  // --- customer groups and orders ---
  // Before a day: the stores get room for the records a café of this many customers has live at
  // once (orders and their copies, cooking orders with the menu's longest dish, fetches, farm
  // jobs), and the board's lists (and the passes' and counters' own) for as many handles, so
  // the day's busiest moment takes nothing from the heap. Stores and lists keep their room for
  // the days after.
  void KeepRoomForCustomers(int customers);
  // Room in the group store for `groups` groups of up to `members` members each.
  void KeepRoomForGroups(int groups, int members);
  // A new group in the store: id 0, nobody in it, no table; listed nowhere yet.
  CustomerGroupRef NewCustomerGroup();
  void AddReceiveList(const CustomerGroupRef& group);
  // A new group in the store copied from `group`, listed live.
  CustomerGroupRef AddReceiveList(const CustomerGroup& group);
  CustomerGroup* GetCustomerGroupFromID(int id);
  static CustomerGroup* GetCustomerGroupFromID(const std::vector<CustomerGroupRef>& list, int id);
  void AddFinishEatList(int groupId);
  // The next day starts: the groups that paid are freed.
  void ClearFinishEatList();
  // A new order (id one above the last), bound at once when a counter of its station is free.
  // Returns the id; the table keeps it to find the order later.
  int AddOrderFoodList(MenuData* menu, CustomerBehavior* customer, Furniture::SingleInteract::TableFurniture* table);

  // --- stage moves: append to the named list, take the same object out of the one before ---
  void AddSendIngredientList(const SendIngredientRef& entry);
  void AddGoToCookList(const FoodOrder& order);  // appends a new copy held by nobody
  void AddCookList(const FoodOrderRef& order);
  void AddFoodAtDeliverList(const FoodOrderRef& order);
  void AddServeFoodList(const FoodOrderRef& order);
  void AddOnTableList(const FoodOrderRef& order);  // the order's employee is cleared first
  void AddReadyCollectDishList(const FoodOrderRef& order);
  void AddCollectDishList(const FoodOrderRef& order);
  // The dishes were handed in at a dish return: the order ends.
  void RemoveCollectDishList(const FoodOrderRef& order);
  // A dish left on the table was cleared without a waiter (or was not there): the order ends.
  void RemoveReadyCollectDishList(const FoodOrderRef& order);
  // A new order with the same id, dish, customer and table, held by nobody.
  FoodOrderRef CopyOrder(const FoodOrder& order);

  // --- cooking and fetching ---
  // Binds waiting orders, oldest first, each to the first free counter of its station.
  void AddCookingCookingOrderList();
  // A counter that just became free takes the oldest waiting order of its station.
  void AddCookingCookingOrderList(Furniture::MultiInteract::CookingCounterFurniture* counter);
  // After each delivered ingredient: a cooking order with every line delivered becomes a cook
  // job, once.
  void CheckIsCanCook(int cookingOrderId);
  CookingOrder* GetCookingOrderById(int id) const;
  // The dish is cooked: its cooking order leaves the board.
  void RemoveCookingCookingOrderList(int id);
  // The fetched ingredient reached its counter: the entry ends.
  void RemoveSendIngredient(const SendIngredientRef& entry);
  static SendIngredientRef GetSendIngredientByEmployee(const std::vector<SendIngredientRef>& list,
                                                       const CharacterWorkBehavior* employee);

  // --- lookups: the first match in list order, or none ---
  static FoodOrderRef GetFoodOrderByCustomer(const FoodList& list, const CustomerBehavior* customer);
  static FoodOrderRef GetFoodOrderByEmployee(const FoodList& list, const CharacterWorkBehavior* employee);
  static FoodOrderRef GetReserveOrder(const FoodList& list, const CharacterWorkBehavior* employee) {
    return GetFoodOrderByEmployee(list, employee);
  }
  static FoodOrderRef GetFoodOrderById(const FoodList& list, int id);
  static FarmWorkRef GetFarmWorkByEmployee(const FarmList& list, const CharacterWorkBehavior* employee);
  static FarmWorkRef GetFarmWorkByFurniture(const FarmList& list, const Furniture::BaseClass::FarmInteractFurniture* furniture);
  std::vector<Employee>& GetFreeEmployeeList() { return freeEmployeeList; }

  // --- farm lists ---
  void AddWaterPlantList(Furniture::SingleInteract::PlantPlotFurniture* plot);
  void AddCollectPlantList(Furniture::SingleInteract::PlantPlotFurniture* plot);
  void AddFeedAnimalList(Furniture::SingleInteract::AnimalStableFurniture* stable);
  void AddCollectAnimalList(Furniture::SingleInteract::AnimalStableFurniture* stable);
  void RemoveWaterPlantList(const Furniture::BaseClass::FarmInteractFurniture* plot) { RemoveFirst(waterPlantList, plot); }
  void RemoveCollectPlantList(const Furniture::BaseClass::FarmInteractFurniture* plot) { RemoveFirst(collectPlantList, plot); }
  void RemoveFeedAnimalList(const Furniture::BaseClass::FarmInteractFurniture* stable) { RemoveFirst(feedAnimalList, stable); }
  void RemoveCollectAnimalList(const Furniture::BaseClass::FarmInteractFurniture* stable) {
    RemoveFirst(collectAnimalList, stable);
  }
  // A harvested plot (a collected stable) needs water (food) again: its job moves, holder cleared.
  void MoveCollectPlantListToWaterPlantList(const Furniture::BaseClass::FarmInteractFurniture* plot);
  void MoveCollectAnimalListToFeedAnimalList(const Furniture::BaseClass::FarmInteractFurniture* stable);
  // The piece left the café: its watering (feeding) job, else its harvest (collect) job, goes.
  void RemovePlantWorkFromList(const Furniture::BaseClass::FarmInteractFurniture* plot);
  void RemoveAnimalWorkFromList(const Furniture::BaseClass::FarmInteractFurniture* stable);
  // The piece was moved in building mode: its first job, in list order, loses its holder.
  void RemoveEmployeeFromFarmWorkByFurniture(const Furniture::BaseClass::FarmInteractFurniture* furniture);
  static FarmPriority ConvertPlantTypeToFarmPriority(int plantType);
  static FarmPriority ConvertAnimalTypeToFarmPriority(int animalType);

  // --- employees ---
  // Into the free list unless on a break; an employee already there is not listed twice.
  void AddFreeEmployee(CharacterWorkBehavior* employee);
  // The employee leaves the café (a break, a part-timer going home, the pool): out of both
  // lists, and whatever job it held is let go: its work items are free for someone else, a
  // fetched ingredient goes back to be fetched again, and its slot at the furniture is freed.
  void RemoveEmployeeFromList(CharacterWorkBehavior* employee);
  // One assignment run: serve, clear, cook, fetch, then the animal and plant jobs.
  void AddWorkToEmployee();
  // The nearest reachable free employee of that job; false (nobody) when none can get there.
  bool GetClosestEmployeeToTask(zeve::Vector3 position, EmployeeJob job, CharacterWorkBehavior*& employee);
  // The nearest reachable free farmer, preferring those whose priority is the job's, then those
  // with none, then any.
  bool GetClosestEmployeeToTask(zeve::Vector3 position, FarmPriority priority, CharacterWorkBehavior*& employee);
  // The first free employee's farm priority that is not None (any job); None when there is none.
  FarmPriority GetLeadingFarmPriority() const;
  // The job of a farm list to hand out next, or none.
  FarmWorkRef GetFarmWorkFromTask(const FarmList& list) const;

  // --- closing and resetting ---
  void ResetWorkList();
  // The café closes: the restaurant's jobs go, the farm's stay with nobody on them.
  void ResetWorkListExceptFarm();
  static void RemoveEmployeeFromFarmList(FarmList& list);

 private:
  void RemoveFirst(FarmList& list, const Furniture::BaseClass::FarmInteractFurniture* furniture);
  FarmWorkRef MakeFarmWork(Furniture::BaseClass::FarmInteractFurniture& furniture, FarmPriority priority);
  void BindOrder(size_t index, Furniture::MultiInteract::CookingCounterFurniture& counter);
  void ClearRestaurantLists();
  void Trace(std::string_view line) const;
  bool StopWhenNobodyFree() const;
  void HandOut(CharacterWorkBehavior& employee, Furniture::BaseClass::InteractFurnitureBase& furniture, TaskType task,
               const char* prefix);
  bool TryServeFood();
  bool TryCollectDish();
  bool TryCookFood();
  bool TryPrepareIngredient();
  bool TryFarmStep(FarmList& firstList, TaskType firstTask, const char* firstPrefix, FarmList& secondList,
                   TaskType secondTask, const char* secondPrefix);
  bool TryFarmJob(FarmList& list, TaskType task, const char* prefix);
  bool DecideAnimalsFirst();
  bool IsOpen(const FarmWork& work) const;
  CharacterWorkBehavior* Nearest(zeve::Vector3 position) const;
  Furniture::MultiInteract::FridgeFurniture* PickFridge();

  std::vector<Furniture::MultiInteract::FridgeFurniture*> tempFridgeList, shuffleFridgeList;
};
