#include "Scripts/Character/Employee/CafeDayWatch.h"

#include <algorithm>
#include <map>

#include "Engine/Core/GameObject.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace {

std::string NameOf(const CharacterWorkBehavior* e) { return e ? e->gameObject().name() : "?"; }

void CheckHolder(const CharacterWorkBehavior* holder, const Furniture::BaseClass::FurnitureBase& piece,
                 std::vector<std::string>& out) {
  if (holder && holder->reserveWork.get() != &piece)
    out.push_back("slot: " + NameOf(holder) + " holds a slot at " + piece.gameObject().name() + " but works elsewhere");
}

}  // namespace

std::vector<std::string> CafeDayWatch::Check() {
  std::vector<std::string> out;
  if (WorkManager* board = WorkManager::Instance) {
    std::vector<const CharacterWorkBehavior*> free;
    for (const auto& ref : board->freeEmployeeList) {
      const CharacterWorkBehavior* e = ref.get();
      if (std::find(free.begin(), free.end(), e) != free.end()) out.push_back("free: " + NameOf(e) + " listed twice");
      free.push_back(e);
      if (e && e->reserveWork) out.push_back("free: " + NameOf(e) + " is listed free with a job");
    }
    std::map<int, int> stages;
    for (const WorkManager::FoodList* list :
         {&board->goToCookList, &board->cookList, &board->foodAtDeliverList, &board->serveFoodList, &board->onTableList,
          &board->readyCollectDishList, &board->collectDishList})
      for (const FoodOrderPtr& order : *list)
        if (order && ++stages[order->id] == 2) out.push_back("stage: order " + std::to_string(order->id) + " in two stages");
  }
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) {
    for (const auto& ref : registry->allFurniture) {
      const Furniture::BaseClass::FurnitureBase* piece = ref.get();
      if (const auto* single = dynamic_cast<const Furniture::BaseClass::SingleInteractFurniture*>(piece))
        CheckHolder(single->worker.characterWork.get(), *piece, out);
      else if (const auto* multi = dynamic_cast<const Furniture::BaseClass::MultiInteractFurniture*>(piece))
        for (const auto& slot : multi->workerArray) CheckHolder(slot.characterWork.get(), *piece, out);
      else if (const auto* table = dynamic_cast<const Furniture::SingleInteract::TableFurniture*>(piece))
        CheckHolder(table->worker.characterWork.get(), *piece, out);
    }
  }
  if (InventoryManager* economy = InventoryManager::Instance)
    if (const InventorySO* inventory = economy->inventorySO.get())
      for (const IngredientDataGroup& group : inventory->allIngredientData)
        if (group.availableAmount < 0 || group.reserveAmount < 0)
          out.push_back("stock: " + std::string(group.ingredientDataSO.get() ? group.ingredientDataSO->name() : "?") +
                        " below zero");
  return out;
}

void CafeDayWatch::Note(const std::string& breach) {
  const std::string kind = breach.substr(0, breach.find(':'));
  if (!kinds_.insert(kind).second) return;
  violations_.push_back("frame " + std::to_string(frame_) + ": " + breach);
}

void CafeDayWatch::Frame() {
  ++frame_;
  for (const std::string& breach : Check()) Note(breach);
  WorkManager* board = WorkManager::Instance;
  if (!board) return;
  for (const FoodOrderPtr& order : board->cookList)
    if (order) cooked_.insert(order->id);
  groupsLive_.clear();
  for (const auto& group : board->receiveList) {
    if (!group) continue;
    groupsSeen_.insert(group->id);
    groupsLive_.insert(group->id);
  }
  for (const auto& group : board->finishEatList)
    if (group) groupsServed_.insert(group->id);
  // A farm piece that leaves the collect lists gave its product.
  std::set<const void*> collecting;
  for (const WorkManager::FarmList* list : {&board->collectPlantList, &board->collectAnimalList})
    for (const FarmWorkPtr& work : *list)
      if (work) collecting.insert(work->farmFurniture.get());
  for (const void* piece : collectingFarm_)
    if (!collecting.count(piece)) ++farmProducts_;
  collectingFarm_ = std::move(collecting);
}

std::string CafeDayWatch::DayLine(int day) {
  int income = 0, tips = 0, costs = 0, customers = 0;
  if (InventoryManager* economy = InventoryManager::Instance) {
    income = economy->incomeMoneyAmount;
    tips = economy->tipMoneyAmount;
    costs = economy->costMoneyAmount;
    customers = economy->customerInDayAmount;
  }
  int unserved = 0;
  for (int id : groupsSeen_)
    if (!groupsServed_.count(id) && !groupsLive_.count(id)) ++unserved;
  std::string line = "Day " + std::to_string(day) + ": served " + std::to_string(customers) + " customers, " +
                     std::to_string(unserved) + " groups left unserved, income " + std::to_string(income) + ", tips " +
                     std::to_string(tips) + ", costs " + std::to_string(costs) + ", dishes cooked " +
                     std::to_string(cooked_.size()) + ", farm products " + std::to_string(farmProducts_);
  cooked_.clear();
  groupsSeen_ = groupsLive_;
  groupsServed_.clear();
  farmProducts_ = 0;
  return line;
}
