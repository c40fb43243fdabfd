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

using Furniture::BaseClass::FarmInteractFurniture;
using Furniture::MultiInteract::CookingCounterFurniture;

namespace {

template <class List, class Item>
void EraseFirst(List& list, const Item& item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

// The first work item of the list that passes `keep`, or none.
template <class Item, class Keep>
std::shared_ptr<Item> FirstWhere(const std::vector<std::shared_ptr<Item>>& list, Keep keep) {
  for (const auto& item : list)
    if (item && keep(*item)) return item;
  return nullptr;
}

// Appends to `to`, and takes the same order out of `from` when it is there. By value: the
// caller's handle may be the very entry of `from` that is erased.
void Move(WorkManager::FoodList& from, WorkManager::FoodList& to, FoodOrderPtr order) {
  if (!order) return;
  EraseFirst(from, order);
  to.push_back(std::move(order));
}

WorkManager::FarmList::iterator FindFarmWork(WorkManager::FarmList& list, const FarmInteractFurniture* furniture) {
  return std::find_if(list.begin(), list.end(),
                      [furniture](const FarmWorkPtr& w) { return w && w->farmFurniture.get() == furniture; });
}

}  // namespace

void WorkManager::NewGameInitData() {
  ResetWorkList();
  isCanAddWorkToEmployee = false;
}

void WorkManager::Trace(std::string_view line) const {
  if (isShowDebug) zeve::Log::Info(std::string(line));
}

// --- customer groups and orders ---

void WorkManager::AddReceiveList(const CustomerGroupPtr& group) {
  if (group) receiveList.push_back(group);
}

CustomerGroup* WorkManager::GetCustomerGroupFromID(int id) { return GetCustomerGroupFromID(receiveList, id); }

CustomerGroup* WorkManager::GetCustomerGroupFromID(const std::vector<CustomerGroupPtr>& list, int id) {
  auto it = std::find_if(list.begin(), list.end(), [id](const CustomerGroupPtr& g) { return g && g->id == id; });
  return it == list.end() ? nullptr : it->get();
}

void WorkManager::AddFinishEatList(int groupId) {
  auto it = std::find_if(receiveList.begin(), receiveList.end(),
                         [groupId](const CustomerGroupPtr& g) { return g && g->id == groupId; });
  if (it == receiveList.end()) return;
  finishEatList.push_back(*it);
  receiveList.erase(it);
}

int WorkManager::AddOrderFoodList(MenuData* menu, CustomerBehavior* customer, Furniture::SingleInteract::TableFurniture* table) {
  newFoodOrder = zeve::MakePooled<FoodOrder>(++foodOrderIndex, menu, customer, table);
  orderFoodOrderList.push_back(newFoodOrder);
  AddCookingCookingOrderList();
  return newFoodOrder->id;
}

namespace {

// The most fetched lines of one dish on the menu.
size_t LongestDish() {
  size_t longest = 0;
  if (const MenuManager* menus = MenuManager::Instance)
    for (const auto& ref : menus->allMenu)
      if (const MenuData* dish = ref.get())
        longest = std::max(longest, static_cast<size_t>(std::count_if(dish->ingredients.begin(), dish->ingredients.end(),
                                                                      [](const auto& line) { return CookingOrder::IsFetched(line.get()); })));
  return longest;
}

// Kept blocks of one size serve every kind of record of that size, so room kept for several
// kinds adds up only while all of it is taken at once: everything is made first and dropped
// together when this goes.
class PoolRoom {
 public:
  template <class T, class... Args>
  void Records(size_t count, const Args&... args) {
    for (size_t i = 0; i < count; ++i) held_.push_back(zeve::MakePooled<T>(args...));
  }
  // `count` buffers of each length from 1 to `longest` (the lists are made at their length).
  template <class T>
  void Buffers(size_t count, size_t longest) {
    for (size_t length = 1; length <= longest; ++length) {
      auto buffers = std::make_shared<std::vector<zeve::PooledVector<T>>>(count);
      for (zeve::PooledVector<T>& buffer : *buffers) buffer.reserve(length);
      held_.push_back(std::move(buffers));
    }
  }

 private:
  std::vector<std::shared_ptr<void>> held_;
};

}  // namespace

void WorkManager::KeepRoomForCustomers(int customers) {
  const size_t n = static_cast<size_t>(std::max(customers, 0));
  const CustomerManager* manager = CustomerManager::Instance;
  const size_t groupSize =
      static_cast<size_t>(manager ? std::max({manager->minCustomerPerGroup, manager->maxCustomerPerGroup, 1}) : 1);
  PoolRoom room;
  // An order is copied for its cooking and again for the cook, and every worker slot of a piece
  // holds an empty one; a dish has a few ingredient lines to fetch.
  room.Records<FoodOrder>(4 * n);
  room.Records<CookingOrder>(n, 0, FoodOrderPtr{}, nullptr);
  room.Records<SendIngredient>(3 * n, nullptr, 0, false);
  room.Records<FarmWork>(n, nullptr, FarmPriority::None);
  room.Records<CustomerGroup>(n);
  // A cooking order's lines and a group's members and dishes are each one buffer of their length.
  room.Buffers<DeliverIngredient>(n, LongestDish());
  room.Buffers<Customer>(n, groupSize);
  room.Buffers<MenuData*>(n, groupSize);
}

void WorkManager::KeepListRoom(int customers) {
  const size_t n = static_cast<size_t>(std::max(customers, 0));
  // Every customer has one order at most, in one stage at a time; the day's finished groups are
  // room for one full café (a busier day grows the list).
  for (FoodList* list : {&orderFoodOrderList, &goToCookList, &cookList, &foodAtDeliverList, &serveFoodList, &onTableList,
                         &readyCollectDishList, &collectDishList})
    list->reserve(n);
  receiveList.reserve(n);
  finishEatList.reserve(n);
  const Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (!registry) return;
  const size_t lines = LongestDish();
  // A counter cooks one order at a time, each of its lines fetched by one cook.
  const size_t counters = registry->cookingCounterList.size();
  cookingCookingOrderList.reserve(counters);
  collectIngredientList.reserve(counters * lines);
  sendIngredientList.reserve(counters * lines);
  for (const auto& ref : registry->cookingCounterList)
    if (CookingCounterFurniture* counter = ref.get()) counter->sendIngredientEmployeeList.reserve(lines);
  for (const auto& ref : registry->foodDeliverList)
    if (Furniture::SingleInteract::FoodDeliverFurniture* pass = ref.get()) {
      pass->foodAtDestination.reserve(n);
      pass->foodWaitingForRoute.reserve(n);
    }
  // One job per farm piece in each list at most.
  for (FarmList* list : {&waterPlantList, &collectPlantList}) list->reserve(registry->plantPlotList.size());
  for (FarmList* list : {&feedAnimalList, &collectAnimalList}) list->reserve(registry->animalStableList.size());
}

// --- stage moves ---

void WorkManager::AddSendIngredientList(const SendIngredientPtr& entry) {
  SendIngredientPtr moved = entry;  // entry may be the list element erased below
  if (!moved) return;
  EraseFirst(collectIngredientList, moved);
  sendIngredientList.push_back(std::move(moved));
}

void WorkManager::AddGoToCookList(const FoodOrder& order) { goToCookList.push_back(order.Copy()); }
void WorkManager::AddCookList(const FoodOrderPtr& order) { Move(goToCookList, cookList, order); }
void WorkManager::AddFoodAtDeliverList(const FoodOrderPtr& order) { Move(cookList, foodAtDeliverList, order); }
void WorkManager::AddServeFoodList(const FoodOrderPtr& order) { Move(foodAtDeliverList, serveFoodList, order); }
void WorkManager::AddOnTableList(const FoodOrderPtr& order) {
  if (order) order->SetEmployee(nullptr);
  Move(serveFoodList, onTableList, order);
}
void WorkManager::AddReadyCollectDishList(const FoodOrderPtr& order) { Move(onTableList, readyCollectDishList, order); }
void WorkManager::AddCollectDishList(const FoodOrderPtr& order) { Move(readyCollectDishList, collectDishList, order); }
void WorkManager::RemoveCollectDishList(const FoodOrderPtr& order) { EraseFirst(collectDishList, order); }

// --- cooking and fetching ---

void WorkManager::BindOrder(size_t index, CookingCounterFurniture& counter) {
  FoodOrderPtr order = orderFoodOrderList[index];
  const int id = ++cookingCookingOrderIndex;
  newCookingOrder = zeve::MakePooled<CookingOrder>(id, order->Copy(), &counter);
  cookingCookingOrderList.push_back(newCookingOrder);
  counter.SetFreeCookingOrderIndexList(id);
  if (const MenuData* dish = order->menu.get())
    for (const auto& line : dish->ingredients) {
      BaseIngredientData* ingredient = line.get();
      if (!CookingOrder::IsFetched(ingredient)) continue;
      const bool isNeedProcess = dynamic_cast<const ProcessedIngredientData*>(ingredient) != nullptr;
      collectIngredientList.push_back(zeve::MakePooled<SendIngredient>(ingredient, id, isNeedProcess));
    }
  orderFoodOrderList.erase(orderFoodOrderList.begin() + static_cast<std::ptrdiff_t>(index));
}

namespace {
const CookingStationDataSO* StationOf(const FoodOrder& order) {
  const MenuData* dish = order.menu.get();
  return dish ? dish->cookingStationDataSo.get() : nullptr;
}
}  // namespace

void WorkManager::AddCookingCookingOrderList() {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (!registry) return;
  size_t i = 0;
  while (i < orderFoodOrderList.size()) {
    const CookingStationDataSO* station = StationOf(*orderFoodOrderList[i]);
    CookingCounterFurniture* free = nullptr;
    for (const auto& ref : registry->cookingCounterList) {
      CookingCounterFurniture* counter = ref.get();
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
      return;
    }
  }
}

void WorkManager::CheckIsCanCook(int cookingOrderId) {
  const CookingOrder* cooking = GetCookingOrderById(cookingOrderId);
  if (!cooking || !cooking->foodOrder || !cooking->CheckIsSentAllIngredient()) return;
  // Deliveries may report twice; the dish is cooked once.
  const int id = cooking->foodOrder->id;
  if (GetFoodOrderById(goToCookList, id) || GetFoodOrderById(cookList, id)) return;
  AddGoToCookList(*cooking->foodOrder);
}

CookingOrder* WorkManager::GetCookingOrderById(int id) const {
  for (const CookingOrderPtr& c : cookingCookingOrderList)
    if (c && c->id == id) return c.get();
  return nullptr;
}

void WorkManager::RemoveCookingCookingOrderList(int id) {
  std::erase_if(cookingCookingOrderList, [id](const CookingOrderPtr& c) { return !c || c->id == id; });
}

SendIngredientPtr WorkManager::GetSendIngredientByEmployee(const std::vector<SendIngredientPtr>& list,
                                                           const CharacterWorkBehavior* employee) {
  return FirstWhere(list, [employee](const SendIngredient& s) { return employee && s.employee.get() == employee; });
}

// --- lookups ---

FoodOrderPtr WorkManager::GetFoodOrderByCustomer(const FoodList& list, const CustomerBehavior* customer) {
  return FirstWhere(list, [customer](const FoodOrder& o) { return customer && o.customer.get() == customer; });
}

FoodOrderPtr WorkManager::GetFoodOrderByEmployee(const FoodList& list, const CharacterWorkBehavior* employee) {
  return FirstWhere(list, [employee](const FoodOrder& o) { return employee && o.employee.get() == employee; });
}

FoodOrderPtr WorkManager::GetFoodOrderById(const FoodList& list, int id) {
  return FirstWhere(list, [id](const FoodOrder& o) { return o.id == id; });
}

FarmWorkPtr WorkManager::GetFarmWorkByEmployee(const FarmList& list, const CharacterWorkBehavior* employee) {
  return FirstWhere(list, [employee](const FarmWork& w) { return employee && w.employee.get() == employee; });
}

FarmWorkPtr WorkManager::GetFarmWorkByFurniture(const FarmList& list, const FarmInteractFurniture* furniture) {
  return FirstWhere(list, [furniture](const FarmWork& w) { return furniture && w.farmFurniture.get() == furniture; });
}

// --- farm lists ---

FarmPriority WorkManager::ConvertPlantTypeToFarmPriority(int plantType) {
  return plantType >= 0 && plantType <= 4 ? static_cast<FarmPriority>(plantType + 3) : FarmPriority::None;
}

FarmPriority WorkManager::ConvertAnimalTypeToFarmPriority(int animalType) {
  if (animalType >= 0 && animalType <= 2) return FarmPriority::LandAnimal;
  return animalType == 3 ? FarmPriority::WaterAnimal : FarmPriority::None;
}

namespace {
FarmPriority PriorityOf(const Furniture::SingleInteract::PlantPlotFurniture& plot) {
  const auto* plant = dynamic_cast<const Tessarets::FurnitureData::PlantDataSO*>(plot.GetFurnitureBaseSo());
  return plant ? WorkManager::ConvertPlantTypeToFarmPriority(static_cast<int>(plant->plantType)) : FarmPriority::None;
}
FarmPriority PriorityOf(const Furniture::SingleInteract::AnimalStableFurniture& stable) {
  const auto* animal = dynamic_cast<const Tessarets::FurnitureData::AnimalDataSO*>(stable.GetFurnitureBaseSo());
  return animal ? WorkManager::ConvertAnimalTypeToFarmPriority(static_cast<int>(animal->animalType)) : FarmPriority::None;
}
}  // namespace

void WorkManager::AddWaterPlantList(Furniture::SingleInteract::PlantPlotFurniture* plot) {
  if (plot) waterPlantList.push_back(zeve::MakePooled<FarmWork>(plot, PriorityOf(*plot)));
}
void WorkManager::AddCollectPlantList(Furniture::SingleInteract::PlantPlotFurniture* plot) {
  if (plot) collectPlantList.push_back(zeve::MakePooled<FarmWork>(plot, PriorityOf(*plot)));
}
void WorkManager::AddFeedAnimalList(Furniture::SingleInteract::AnimalStableFurniture* stable) {
  if (stable) feedAnimalList.push_back(zeve::MakePooled<FarmWork>(stable, PriorityOf(*stable)));
}
void WorkManager::AddCollectAnimalList(Furniture::SingleInteract::AnimalStableFurniture* stable) {
  if (stable) collectAnimalList.push_back(zeve::MakePooled<FarmWork>(stable, PriorityOf(*stable)));
}

void WorkManager::RemoveFirst(FarmList& list, const FarmInteractFurniture* furniture) {
  auto it = FindFarmWork(list, furniture);
  if (it != list.end()) list.erase(it);
}

namespace {
void MoveFarmWork(WorkManager::FarmList& from, WorkManager::FarmList& to, const FarmInteractFurniture* furniture) {
  auto it = FindFarmWork(from, furniture);
  if (it == from.end()) return;
  FarmWorkPtr work = *it;
  work->SetEmployee(nullptr);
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
    (*it)->SetEmployee(nullptr);
    return;
  }
}

// --- employees ---

void WorkManager::AddFreeEmployee(CharacterWorkBehavior* employee) {
  if (!employee || employee->isTakeABreak) return;
  employee->canGetWork = true;
  if (std::find(freeEmployeeList.begin(), freeEmployeeList.end(), employee) == freeEmployeeList.end())
    freeEmployeeList.emplace_back(employee);
}

void WorkManager::RemoveEmployeeFromList(CharacterWorkBehavior* employee) {
  if (!employee) return;
  auto gone = [employee](const Employee& e) { return !e || e.get() == employee; };
  std::erase_if(employeeList, gone);
  std::erase_if(freeEmployeeList, gone);

  for (FoodList* list : {&orderFoodOrderList, &goToCookList, &cookList, &foodAtDeliverList, &serveFoodList, &onTableList,
                         &readyCollectDishList, &collectDishList})
    for (const FoodOrderPtr& o : *list)
      if (o && o->employee.get() == employee) o->SetEmployee(nullptr);
  for (const SendIngredientPtr& s : collectIngredientList)
    if (s->employee.get() == employee) s->SetEmployee(nullptr);
  // An ingredient it carried goes back to the fridge to be fetched again: its counter waits for it.
  for (auto it = sendIngredientList.begin(); it != sendIngredientList.end();) {
    if ((*it)->employee.get() != employee) {
      ++it;
      continue;
    }
    (*it)->SetEmployee(nullptr);
    collectIngredientList.push_back(*it);
    it = sendIngredientList.erase(it);
  }
  for (FarmList* list : {&waterPlantList, &collectPlantList, &feedAnimalList, &collectAnimalList})
    for (const FarmWorkPtr& w : *list)
      if (w->employee.get() == employee) w->SetEmployee(nullptr);

  if (Furniture::BaseClass::InteractFurnitureBase* furniture = employee->reserveWork.get()) {
    // Only the slot it holds: a table's seated group and a counter's deliveries stay.
    furniture->ReleaseSlotOf(*employee);
  }
  employee->reserveWork = nullptr;
  employee->taskIndex = TaskType::Free;
  employee->canGetWork = false;
}

// --- closing and resetting ---

void WorkManager::ClearRestaurantLists() {
  foodOrderIndex = 0;
  cookingCookingOrderIndex = 0;
  orderFoodOrderList.clear();
  newFoodOrder.reset();
  cookingCookingOrderList.clear();
  newCookingOrder.reset();
  collectIngredientList.clear();
  sendIngredientList.clear();
  for (FoodList* list : {&goToCookList, &cookList, &foodAtDeliverList, &serveFoodList, &onTableList,
                         &readyCollectDishList, &collectDishList})
    list->clear();
  receiveList.clear();
  finishEatList.clear();
  employeeList.clear();
  freeEmployeeList.clear();
  prepareClosestEmployeeList.clear();
}

void WorkManager::ResetWorkList() {
  ClearRestaurantLists();
  for (FarmList* list : {&waterPlantList, &collectPlantList, &feedAnimalList, &collectAnimalList}) list->clear();
}

void WorkManager::ResetWorkListExceptFarm() {
  ClearRestaurantLists();
  for (FarmList* list : {&waterPlantList, &collectPlantList, &feedAnimalList, &collectAnimalList})
    RemoveEmployeeFromFarmList(*list);
}

void WorkManager::RemoveEmployeeFromFarmList(FarmList& list) {
  for (const FarmWorkPtr& w : list)
    if (w) w->SetEmployee(nullptr);
}
