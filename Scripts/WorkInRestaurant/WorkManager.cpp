/*
 * Keeps the lists and stores that carry a café order from the table to the dish return, along with
 * the farm jobs and customer groups. Placed orders wait until a counter of their station is free;
 * BindOrder then swaps the order for a cooking order with its own copy and a set of fetch entries.
 * CheckIsCanCook makes a second copy once the ingredients are in, and that copy travels through
 * the stage lists. Lists hold handles and the stores hold the records, so ending a job means
 * removing the handle and erasing the record together. Resets empty both sides and restart the
 * ids.
 */
#include "Scripts/WorkInRestaurant/WorkManager.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"

ZEVE_REGISTER_COMPONENT(WorkManager);

// Null while no WorkManager instance exists, so callers must test the result. The four accessors
// below follow the same rule for their own stores.
zeve::SlotMap<FoodOrder>* FoodOrderStore() { return WorkManager::Instance ? &WorkManager::Instance->foodOrders : nullptr; }
zeve::SlotMap<CookingOrder>* CookingOrderStore() {
  return WorkManager::Instance ? &WorkManager::Instance->cookingOrders : nullptr;
}
zeve::SlotMap<SendIngredient>* SendIngredientStore() {
  return WorkManager::Instance ? &WorkManager::Instance->sendIngredients : nullptr;
}
zeve::SlotMap<FarmWork>* FarmWorkStore() { return WorkManager::Instance ? &WorkManager::Instance->farmWorks : nullptr; }
zeve::SlotMap<CustomerGroup>* CustomerGroupStore() {
  return WorkManager::Instance ? &WorkManager::Instance->customerGroups : nullptr;
}

using Furniture::BaseClass::FarmInteractFurniture;
using Furniture::MultiInteract::CookingCounterFurniture;

namespace {

// Removes one match at most and keeps the order of the rest, which matters because the lists are
// read oldest first. An absent item changes nothing.
template <class List, class Item>
void EraseFirst(List& list, const Item& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// The first work item of the list that passes `keep`, or none.
template <class ItemRef, class Keep>
ItemRef FirstWhere(const std::vector<ItemRef>& list, Keep keep) {
  for (const ItemRef& item : list)
    if (const auto* record = item.get(); record && keep(*record)) return item;
  // Becomes an empty ItemRef, so callers can test the result like any handle. Entries whose record
  // is gone are passed over before `keep` sees them.
  return nullptr;
}

// Appends to `to`, and takes the same order out of `from` when it is there. By value: the
// caller's handle may be the very entry of `from` that is erased.
void Move(WorkManager::FoodList& from, WorkManager::FoodList& to, FoodOrderRef order) {
  // Without this test an empty handle would be appended to the next stage as a job with no record.
  if (!order) return;
  EraseFirst(from, order);
  to.push_back(std::move(order));
}

// Gives an iterator rather than a handle, because its callers go on to erase or move that very
// position. Empty handles are skipped.
WorkManager::FarmList::iterator FindFarmWork(WorkManager::FarmList& list, const FarmInteractFurniture* furniture) {
  return std::find_if(list.begin(), list.end(),
                      [furniture](const FarmWorkRef& w) { return w && w->farmFurniture.get() == furniture; });
}

}  // namespace

// The farm jobs go too, and no work is handed out until something sets the flag again.
// ResetWorkList alone leaves that flag as it was.
void WorkManager::NewGameInitData() {
  ResetWorkList();
  isCanAddWorkToEmployee = false;
}

void WorkManager::Trace(std::string_view line) const {
  if (isShowDebug) zeve::Log::Info(std::string(line));
}

// --- customer groups and orders ---

void WorkManager::KeepRoomForGroups(int groups, int members) {
  // The counts are raised to at least 1 member and 0 groups before the cast, since a negative int
  // turned into size_t would ask for an enormous reserve.
  const size_t length = static_cast<size_t>(std::max(members, 1));
  customerGroups.Reserve(static_cast<size_t>(std::max(groups, 0)));
  customerGroups.ForEachSlot([length](CustomerGroup& g) {
    g.customerList.reserve(length);
    g.allEatenFood.reserve(length);
  });
}

CustomerGroupRef WorkManager::NewCustomerGroup() {
  // Over the slot's kept group, so its lists keep their room.
  return CustomerGroupRef(customerGroups.Recycle([](CustomerGroup& g) {
    // A recycled slot still holds the values of the group that used it before, so each field is
    // reset by hand. A field added to CustomerGroup needs its reset here as well.
    g.id = 0;
    g.customerList.clear();
    g.allEatenFood.clear();
    g.employee = nullptr;
    g.table = nullptr;
  }));
}

void WorkManager::AddReceiveList(const CustomerGroupRef& group) {
  if (group) receiveList.push_back(group);
}

// Later changes to the `group` passed in do not reach the stored one; use the returned handle to
// work on the live group.
CustomerGroupRef WorkManager::AddReceiveList(const CustomerGroup& group) {
  CustomerGroupRef made(customerGroups.Recycle([&group](CustomerGroup& g) { g = group; }));
  AddReceiveList(made);
  return made;
}

// Searches the live groups, so a group that AddFinishEatList has moved away is no longer found,
// although its record still exists until ClearFinishEatList.
CustomerGroup* WorkManager::GetCustomerGroupFromID(int id) { return GetCustomerGroupFromID(receiveList, id); }

CustomerGroup* WorkManager::GetCustomerGroupFromID(const std::vector<CustomerGroupRef>& list, int id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const CustomerGroupRef& g) { return g && g->id == id; });
  return it == list.end() ? nullptr : it->get();
}

void WorkManager::AddFinishEatList(int groupId) {
  auto it = std::find_if(receiveList.begin(), receiveList.end(),
                         [groupId](const CustomerGroupRef& g) { return g && g->id == groupId; });
  if (it == receiveList.end()) return;
  // The handle is copied before the erase, which invalidates `it`. The record itself stays in the
  // store, so handles held elsewhere still read it.
  finishEatList.push_back(*it);
  receiveList.erase(it);
}

void WorkManager::ClearFinishEatList() {
  // The records are freed while the list still names them; clearing the list first would lose the
  // handles needed to do so.
  for (const CustomerGroupRef& group : finishEatList) customerGroups.Erase(group.handle());
  finishEatList.clear();
}

int WorkManager::AddOrderFoodList(MenuData* menu, CustomerBehavior* customer, Furniture::SingleInteract::TableFurniture* table) {
  // Kept in a local because the order's record may already be gone at the return. Counting up
  // before use makes the first id after a reset 1, never 0.
  const int id = ++foodOrderIndex;
  newFoodOrder = FoodOrderRef(foodOrders.Emplace(id, menu, customer, table));
  orderFoodOrderList.push_back(newFoodOrder);
  AddCookingCookingOrderList();  // may bind it at once, and free it
  return id;
}

FoodOrderRef WorkManager::CopyOrder(const FoodOrder& order) {
  // The values are read out before the store is touched, because `order` normally lives in that
  // same store: both BindOrder and AddGoToCookList pass a stored record.
  FoodOrder copy(order.id, order.menu.get(), order.customer.get(), order.table.get());
  return FoodOrderRef(foodOrders.Emplace(std::move(copy)));
}

namespace {

// The most fetched lines of one dish on the menu.
size_t LongestDish() {
  // Counts with the same IsFetched test that BindOrder uses, so the room reserved matches the
  // entries made later. Stays 0 when there is no menu.
  size_t longest = 0;
  if (const MenuManager* menus = MenuManager::Instance)
    for (const auto& ref : menus->allMenu)
      if (const MenuData* dish = ref.get())
        longest = std::max(longest, static_cast<size_t>(std::count_if(dish->ingredients.begin(), dish->ingredients.end(),
                                                                      [](const auto& line) { return CookingOrder::IsFetched(line.get()); })));
  return longest;
}

}  // namespace

void WorkManager::KeepRoomForCustomers(int customers) {
  // For 20 customers and a longest dish of 4 fetched lines, this makes room for 60 food orders, 20
  // cooking orders and 80 fetch entries. A negative count is treated as 0.
  const size_t n = static_cast<size_t>(std::max(customers, 0));
  const size_t lines = LongestDish();
  // Every customer has one order at most; it is copied for its cooking and again for the cook.
  foodOrders.Reserve(3 * n);
  cookingOrders.Reserve(n);
  cookingOrders.ForEachSlot([lines](CookingOrder& c) { c.ingredientList.reserve(lines); });
  sendIngredients.Reserve(n * std::max<size_t>(lines, 1));
  // An order is in one stage at a time; the day's finished groups are room for one full café
  // (a busier day grows the list).
  for (FoodList* list : {&orderFoodOrderList, &goToCookList, &cookList, &foodAtDeliverList, &serveFoodList, &onTableList,
                         &readyCollectDishList, &collectDishList})
    list->reserve(n);
  receiveList.reserve(n);
  finishEatList.reserve(n);
  const Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  // Without the registry the counter, pass and farm room is not reserved; those lists then grow as
  // they are used.
  if (!registry) return;
  // A counter cooks one order at a time, each of its lines fetched by one cook.
  const size_t counters = registry->cookingCounterList.size();
  // With 3 counters and a longest dish of 4 lines, 3 cooking orders can be bound at once and 12
  // entries can be in the fridge or carried.
  cookingCookingOrderList.reserve(counters);
  collectIngredientList.reserve(counters * lines);
  sendIngredientList.reserve(counters * lines);
  for (const auto& ref : registry->cookingCounterList)
    if (CookingCounterFurniture* counter = ref.get()) counter->sendIngredientEmployeeList.reserve(lines);
  for (const auto& ref : registry->foodDeliverList)
    if (Furniture::SingleInteract::FoodDeliverFurniture* pass = ref.get()) {
      // Each pass gets room for all n orders, since nothing here limits how many of them end up at
      // one pass.
      pass->foodAtDestination.reserve(n);
      pass->foodWaitingForRoute.reserve(n);
    }
  // One job per farm piece in each list at most.
  const size_t plots = registry->plantPlotList.size(), stables = registry->animalStableList.size();
  // 6 plots and 2 stables give room for 16 jobs: 6 in each plant list and 2 in each animal list.
  farmWorks.Reserve(2 * (plots + stables));
  for (FarmList* list : {&waterPlantList, &collectPlantList}) list->reserve(plots);
  for (FarmList* list : {&feedAnimalList, &collectAnimalList}) list->reserve(stables);
}

// --- stage moves ---

void WorkManager::AddSendIngredientList(const SendIngredientRef& entry) {
  SendIngredientRef moved = entry;  // entry may be the list element erased below
  if (!moved) return;
  // Only the fetch list is searched, and the entry is appended whether or not it was found there,
  // so call this once per pick-up.
  EraseFirst(collectIngredientList, moved);
  sendIngredientList.push_back(std::move(moved));
}

// The cook gets a separate record because the cooking order's copy is freed with the cooking
// order, while the dish still has to be carried, served and cleared.
void WorkManager::AddGoToCookList(const FoodOrder& order) { goToCookList.push_back(CopyOrder(order)); }
// Like the other moves through Move, this appends even when the order is not in the earlier list.
// Each hand-over must therefore be reported once and in stage order.
void WorkManager::AddCookList(const FoodOrderRef& order) { Move(goToCookList, cookList, order); }
void WorkManager::AddFoodAtDeliverList(const FoodOrderRef& order) { Move(cookList, foodAtDeliverList, order); }
void WorkManager::AddServeFoodList(const FoodOrderRef& order) { Move(foodAtDeliverList, serveFoodList, order); }
void WorkManager::AddOnTableList(const FoodOrderRef& order) {
  // The waiter is done with the order here. If the name stayed on it, GetFoodOrderByEmployee would
  // still find the order under that waiter during the meal.
  if (order) order->SetEmployee(nullptr);
  Move(serveFoodList, onTableList, order);
}
void WorkManager::AddReadyCollectDishList(const FoodOrderRef& order) { Move(onTableList, readyCollectDishList, order); }
void WorkManager::AddCollectDishList(const FoodOrderRef& order) { Move(readyCollectDishList, collectDishList, order); }
// An order not in the list is not the list's to end: it changes nothing.
void WorkManager::RemoveCollectDishList(const FoodOrderRef& order) {
  const FoodOrderRef ended = order;  // order may be the list element erased below
  auto it = std::find(collectDishList.begin(), collectDishList.end(), ended);
  if (it == collectDishList.end()) return;
  collectDishList.erase(it);
  foodOrders.Erase(ended.handle());
}
void WorkManager::RemoveReadyCollectDishList(const FoodOrderRef& order) {
  const FoodOrderRef ended = order;
  // The count decides whether the record is freed, so an order that is in some other stage keeps
  // its record.
  if (std::erase(readyCollectDishList, ended) > 0) foodOrders.Erase(ended.handle());
}

// --- cooking and fetching ---

void WorkManager::BindOrder(size_t index, CookingCounterFurniture& counter) {
  const FoodOrderRef order = orderFoodOrderList[index];
  const int id = ++cookingCookingOrderIndex;
  // The copy keeps the food-order id, as does the cook's copy later, so the id given to the table
  // stays valid while the records behind it change.
  const FoodOrderRef copy = CopyOrder(*order);
  newCookingOrder = CookingOrderRef(cookingOrders.Recycle([&](CookingOrder& c) { c.Start(id, copy, &counter); }));
  cookingCookingOrderList.push_back(newCookingOrder);
  // Must happen before the next order is looked at: the binding loop tells a busy counter by a
  // cookingOrderIndex other than 0.
  counter.SetFreeCookingOrderIndexList(id);
  if (const MenuData* dish = order->menu.get())
    for (const auto& line : dish->ingredients) {
      BaseIngredientData* ingredient = line.get();
      // Lines that are not fetched get no entry, so no employee is sent for them.
      if (!CookingOrder::IsFetched(ingredient)) continue;
      const bool isNeedProcess = dynamic_cast<const ProcessedIngredientData*>(ingredient) != nullptr;
      // The entry carries the cooking-order id, not the food-order id. A dish with 3 fetched lines
      // bound as cooking order 5 adds 3 entries, all with id 5.
      collectIngredientList.emplace_back(sendIngredients.Emplace(ingredient, id, isNeedProcess));
    }
  // The placed order ends here: the cooking order's copy carries it on.
  orderFoodOrderList.erase(orderFoodOrderList.begin() + static_cast<std::ptrdiff_t>(index));
  foodOrders.Erase(order.handle());
}

namespace {
// Null when the dish is gone or has no station. Both binding methods take that as no match, so
// such an order stays in the waiting list.
const CookingStationDataSO* StationOf(const FoodOrder& order) {
  const MenuData* dish = order.menu.get();
  return dish ? dish->cookingStationDataSo.get() : nullptr;
}
}  // namespace

void WorkManager::AddCookingCookingOrderList() {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (!registry) return;
  // The index only advances past orders that stay. Say A and C need station S, B needs T, and one
  // S counter is free: A is bound at 0, B slides to 0 and is passed, and C at 1 finds S busy. B
  // and C remain, in their old order.
  size_t i = 0;
  while (i < orderFoodOrderList.size()) {
    // Entries are dereferenced without a test, so a placed order must leave this list whenever its
    // record is freed, as BindOrder does.
    const CookingStationDataSO* station = StationOf(*orderFoodOrderList[i]);
    CookingCounterFurniture* free = nullptr;
    for (const auto& ref : registry->cookingCounterList) {
      CookingCounterFurniture* counter = ref.get();
      // Index 0 can mean a free counter because cooking-order ids start at 1. The station test
      // keeps a dish without a station from matching a counter that has none either.
      if (counter && station && counter->cookingStationData.get() == station && counter->cookingOrderIndex == 0) {
        free = counter;
        break;
      }
    }
    if (free) {
      BindOrder(i, *free);  // the next order moves up to index i
    } else {
      ++i;
    }
  }
}

void WorkManager::AddCookingCookingOrderList(CookingCounterFurniture* counter) {
  // A counter still bound would not record a second order, which would then never be cooked.
  if (!counter || counter->cookingOrderIndex != 0) return;
  for (size_t i = 0; i < orderFoodOrderList.size(); ++i) {
    const CookingStationDataSO* station = StationOf(*orderFoodOrderList[i]);
    if (station && station == counter->cookingStationData.get()) {
      BindOrder(i, *counter);
      // One order fills the counter. The loop also may not simply go on, since BindOrder has
      // erased the entry at i and the next one has moved into its place.
      return;
    }
  }
}

void WorkManager::CheckIsCanCook(int cookingOrderId) {
  const CookingOrder* cooking = GetCookingOrderById(cookingOrderId);
  if (!cooking || !cooking->foodOrder || !cooking->CheckIsSentAllIngredient()) return;
  // Deliveries may report twice; the dish is cooked once.
  const int id = cooking->foodOrder->id;
  // Only the two cook stages are searched. Once the dish is past them, the guard against a repeat
  // is that RemoveCookingCookingOrderList has taken the cooking order away, so the first lookup
  // finds nothing.
  if (GetFoodOrderById(goToCookList, id) || GetFoodOrderById(cookList, id)) return;
  AddGoToCookList(*cooking->foodOrder);
}

// Expects a cooking-order id. The two counters run apart: if food order 1 waits for a busy station
// while food order 2 is bound, order 2 becomes cooking order 1.
CookingOrder* WorkManager::GetCookingOrderById(int id) const {
  for (const CookingOrderRef& ref : cookingCookingOrderList)
    if (CookingOrder* c = ref.get(); c && c->id == id) return c;
  return nullptr;
}

void WorkManager::RemoveCookingCookingOrderList(int id) {
  std::erase_if(cookingCookingOrderList, [this, id](const CookingOrderRef& ref) {
    CookingOrder* c = ref.get();
    // Live cooking orders with another id stay. An empty handle falls through and is dropped from
    // the list, with nothing left to free.
    if (c && c->id != id) return false;
    if (c) {
      // Has to come before the cooking order is erased, because the handle to the copy is stored
      // inside it. The cook's own copy in the stage lists is another record and is not touched.
      foodOrders.Erase(c->foodOrder.handle());  // its copy of the order goes with it
      cookingOrders.Erase(ref.handle());
    }
    return true;
  });
}

void WorkManager::RemoveSendIngredient(const SendIngredientRef& entry) {
  const SendIngredientRef ended = entry;  // entry may be the list element erased below
  // An entry still waiting in the fridge list is not ended by this; it must have been picked up
  // first.
  if (std::erase(sendIngredientList, ended) > 0) sendIngredients.Erase(ended.handle());
}

SendIngredientRef WorkManager::GetSendIngredientByEmployee(const std::vector<SendIngredientRef>& list,
                                                           const CharacterWorkBehavior* employee) {
  // The test on `employee` matters: an entry nobody holds has a null employee, so a null argument
  // would otherwise match the first unassigned one. The other lookups by pointer guard against
  // this in the same way.
  return FirstWhere(list, [employee](const SendIngredient& s) { return employee && s.employee.get() == employee; });
}

// --- lookups ---

FoodOrderRef WorkManager::GetFoodOrderByCustomer(const FoodList& list, const CustomerBehavior* customer) {
  return FirstWhere(list, [customer](const FoodOrder& o) { return customer && o.customer.get() == customer; });
}

FoodOrderRef WorkManager::GetFoodOrderByEmployee(const FoodList& list, const CharacterWorkBehavior* employee) {
  return FirstWhere(list, [employee](const FoodOrder& o) { return employee && o.employee.get() == employee; });
}

// Copies of an order share its id, so the list passed in decides which of them is found.
FoodOrderRef WorkManager::GetFoodOrderById(const FoodList& list, int id) {
  return FirstWhere(list, [id](const FoodOrder& o) { return o.id == id; });
}

FarmWorkRef WorkManager::GetFarmWorkByEmployee(const FarmList& list, const CharacterWorkBehavior* employee) {
  return FirstWhere(list, [employee](const FarmWork& w) { return employee && w.employee.get() == employee; });
}

FarmWorkRef WorkManager::GetFarmWorkByFurniture(const FarmList& list, const FarmInteractFurniture* furniture) {
  return FirstWhere(list, [furniture](const FarmWork& w) { return furniture && w.farmFurniture.get() == furniture; });
}

// --- farm lists ---

FarmPriority WorkManager::ConvertPlantTypeToFarmPriority(int plantType) {
  // Plant types 0 to 4 become FarmPriority values 3 to 7; type 2, for example, gives 5. This
  // relies on both enums keeping their order and offset, so a value inserted in either one needs a
  // change here.
  return plantType >= 0 && plantType <= 4 ? static_cast<FarmPriority>(plantType + 3) : FarmPriority::None;
}

FarmPriority WorkManager::ConvertAnimalTypeToFarmPriority(int animalType) {
  // Types 0, 1 and 2 share one priority. A new animal type 4 would get None until it is added
  // here.
  if (animalType >= 0 && animalType <= 2) return FarmPriority::LandAnimal;
  return animalType == 3 ? FarmPriority::WaterAnimal : FarmPriority::None;
}

namespace {
// A plot whose data is absent or not PlantDataSO yields None. Its job is still listed, just
// without a priority.
FarmPriority PriorityOf(const Furniture::SingleInteract::PlantPlotFurniture& plot) {
  const auto* plant = dynamic_cast<const Tessarets::FurnitureData::PlantDataSO*>(plot.GetFurnitureBaseSo());
  return plant ? WorkManager::ConvertPlantTypeToFarmPriority(static_cast<int>(plant->plantType)) : FarmPriority::None;
}
FarmPriority PriorityOf(const Furniture::SingleInteract::AnimalStableFurniture& stable) {
  const auto* animal = dynamic_cast<const Tessarets::FurnitureData::AnimalDataSO*>(stable.GetFurnitureBaseSo());
  return animal ? WorkManager::ConvertAnimalTypeToFarmPriority(static_cast<int>(animal->animalType)) : FarmPriority::None;
}
}  // namespace

// The priority is stored in the record when the job is listed and is not worked out again as the
// job moves between lists. The record lives until RemoveFirst or a full reset frees it.
FarmWorkRef WorkManager::MakeFarmWork(FarmInteractFurniture& furniture, FarmPriority priority) {
  return FarmWorkRef(farmWorks.Emplace(&furniture, priority));
}

// There is no check for a job already listed, so callers add a piece once per list; the room set
// aside by KeepRoomForCustomers counts on that too.
void WorkManager::AddWaterPlantList(Furniture::SingleInteract::PlantPlotFurniture* plot) {
  if (plot) waterPlantList.push_back(MakeFarmWork(*plot, PriorityOf(*plot)));
}
void WorkManager::AddCollectPlantList(Furniture::SingleInteract::PlantPlotFurniture* plot) {
  if (plot) collectPlantList.push_back(MakeFarmWork(*plot, PriorityOf(*plot)));
}
void WorkManager::AddFeedAnimalList(Furniture::SingleInteract::AnimalStableFurniture* stable) {
  if (stable) feedAnimalList.push_back(MakeFarmWork(*stable, PriorityOf(*stable)));
}
void WorkManager::AddCollectAnimalList(Furniture::SingleInteract::AnimalStableFurniture* stable) {
  if (stable) collectAnimalList.push_back(MakeFarmWork(*stable, PriorityOf(*stable)));
}

void WorkManager::RemoveFirst(FarmList& list, const FarmInteractFurniture* furniture) {
  auto it = FindFarmWork(list, furniture);
  if (it == list.end()) return;
  // The record is freed while `it` is still valid; after the list erase the handle could no longer
  // be read from it.
  farmWorks.Erase(it->handle());
  list.erase(it);
}

namespace {
void MoveFarmWork(WorkManager::FarmList& from, WorkManager::FarmList& to, const FarmInteractFurniture* furniture) {
  auto it = FindFarmWork(from, furniture);
  if (it == from.end()) return;
  // The same record moves on, so handles to the job stay good. The two lists must be different
  // ones, since appending to `from` could invalidate `it` before the erase.
  FarmWorkRef work = *it;
  if (work) work->SetEmployee(nullptr);
  to.push_back(work);
  from.erase(it);
}
}  // namespace

void WorkManager::MoveCollectPlantListToWaterPlantList(const FarmInteractFurniture* plot) {
  MoveFarmWork(collectPlantList, waterPlantList, plot);
}
void WorkManager::MoveCollectAnimalListToFeedAnimalList(const FarmInteractFurniture* stable) {
  MoveFarmWork(collectAnimalList, feedAnimalList, stable);
}

void WorkManager::RemovePlantWorkFromList(const FarmInteractFurniture* plot) {
  if (FindFarmWork(waterPlantList, plot) != waterPlantList.end()) {
    RemoveFirst(waterPlantList, plot);
  } else {
    // With no job in either list, RemoveFirst finds nothing and the call has no effect.
    RemoveFirst(collectPlantList, plot);
  }
}

void WorkManager::RemoveAnimalWorkFromList(const FarmInteractFurniture* stable) {
  if (FindFarmWork(feedAnimalList, stable) != feedAnimalList.end()) {
    RemoveFirst(feedAnimalList, stable);
  } else {
    RemoveFirst(collectAnimalList, stable);
  }
}

void WorkManager::RemoveEmployeeFromFarmWorkByFurniture(const FarmInteractFurniture* furniture) {
  for (FarmList* list : {&waterPlantList, &collectPlantList, &feedAnimalList, &collectAnimalList}) {
    auto it = FindFarmWork(*list, furniture);
    if (it == list->end()) continue;
    if (*it) (*it)->SetEmployee(nullptr);
    return;
  }
}

// --- employees ---

void WorkManager::AddFreeEmployee(CharacterWorkBehavior* employee) {
  if (!employee || employee->isTakeABreak) return;
  // Set even when the employee is already listed, so a repeated call still makes them available.
  employee->canGetWork = true;
  if (std::find(freeEmployeeList.begin(), freeEmployeeList.end(), employee) == freeEmployeeList.end())
    freeEmployeeList.emplace_back(employee);
}

void WorkManager::RemoveEmployeeFromList(CharacterWorkBehavior* employee) {
  if (!employee) return;
  // Handles that already read empty are swept out of both lists along with the employee.
  auto gone = [employee](const Employee& e) { return !e || e.get() == employee; };
  std::erase_if(employeeList, gone);
  std::erase_if(freeEmployeeList, gone);

  // The orders stay in their stage and only lose their holder, so someone else can continue from
  // the same point.
  for (FoodList* list : {&orderFoodOrderList, &goToCookList, &cookList, &foodAtDeliverList, &serveFoodList, &onTableList,
                         &readyCollectDishList, &collectDishList})
    for (const FoodOrderRef& o : *list)
      if (o && o->employee.get() == employee) o->SetEmployee(nullptr);
  for (const SendIngredientRef& s : collectIngredientList)
    if (s && s->employee.get() == employee) s->SetEmployee(nullptr);
  // An ingredient it carried goes back to the fridge to be fetched again: its counter waits for it.
  for (auto it = sendIngredientList.begin(); it != sendIngredientList.end();) {
    // Entries carried by others, and empty handles, stay where they are.
    if (!*it || (*it)->employee.get() != employee) {
      ++it;
      continue;
    }
    (*it)->SetEmployee(nullptr);
    // Goes to the back of the fetch list, behind entries already waiting. The next line erases
    // this position and continues from the iterator that erase returns, so no entry is skipped.
    collectIngredientList.push_back(*it);
    it = sendIngredientList.erase(it);
  }
  for (FarmList* list : {&waterPlantList, &collectPlantList, &feedAnimalList, &collectAnimalList})
    for (const FarmWorkRef& w : *list)
      if (w && w->employee.get() == employee) w->SetEmployee(nullptr);

  // The furniture is reached through reserveWork, so the slot must be released before that field
  // is cleared below.
  if (Furniture::BaseClass::InteractFurnitureBase* furniture = employee->reserveWork.get()) {
    // Only the slot it holds: a table's seated group and a counter's deliveries stay.
    furniture->ReleaseSlotOf(*employee);
  }
  employee->reserveWork = nullptr;
  employee->taskIndex = TaskType::Free;
  // AddFreeEmployee sets this again and restores the place in the free list, but not the one in
  // employeeList.
  employee->canGetWork = false;
}

// --- closing and resetting ---

void WorkManager::ClearRestaurantLists() {
  // The next order gets id 1 again, so an id remembered from before the reset could match a new
  // order and must not be kept.
  foodOrderIndex = 0;
  cookingCookingOrderIndex = 0;
  orderFoodOrderList.clear();
  newFoodOrder.reset();
  cookingCookingOrderList.clear();
  newCookingOrder.reset();
  collectIngredientList.clear();
  sendIngredientList.clear();
  // Clearing the store also frees the copies held by cooking orders, which are in none of the food
  // lists.
  foodOrders.Clear();
  cookingOrders.Clear();
  sendIngredients.Clear();
  for (FoodList* list : {&goToCookList, &cookList, &foodAtDeliverList, &serveFoodList, &onTableList,
                         &readyCollectDishList, &collectDishList})
    list->clear();
  receiveList.clear();
  finishEatList.clear();
  customerGroups.Clear();
  // Only the lists are emptied: the employees' own taskIndex and reserveWork are not changed here,
  // unlike in RemoveEmployeeFromList.
  employeeList.clear();
  freeEmployeeList.clear();
  prepareClosestEmployeeList.clear();
}

void WorkManager::ResetWorkList() {
  ClearRestaurantLists();
  for (FarmList* list : {&waterPlantList, &collectPlantList, &feedAnimalList, &collectAnimalList}) list->clear();
  // The farm store is cleared here and not in ClearRestaurantLists, because
  // ResetWorkListExceptFarm shares that method and must keep these records.
  farmWorks.Clear();
}

void WorkManager::ResetWorkListExceptFarm() {
  // The employee lists are emptied first, so a farm job that kept its holder would stay reserved
  // for someone no longer on the board.
  ClearRestaurantLists();
  for (FarmList* list : {&waterPlantList, &collectPlantList, &feedAnimalList, &collectAnimalList})
    RemoveEmployeeFromFarmList(*list);
}

// Jobs keep their place and priority, so they can be given out again in the same order.
void WorkManager::RemoveEmployeeFromFarmList(FarmList& list) {
  for (const FarmWorkRef& w : list)
    if (w) w->SetEmployee(nullptr);
}
