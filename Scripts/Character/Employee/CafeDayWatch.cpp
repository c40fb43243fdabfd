/*
 * Watches the running café for broken rules and adds up the figures of each day. Frame drives it:
 * it follows the current economy, runs the checks that need no history, compares the money with
 * what the economy's events add up to, then gathers order, group and farm ids from the work board.
 * Note keeps the first breach of each kind. DayLine turns the gathered figures into text and
 * starts them again, so it belongs after the last Frame of a day. All findings are text lines;
 * nothing in the café is changed.
 */
#include "Scripts/Character/Employee/CafeDayWatch.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Engine/Core/GameObject.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Customer/CustomerGroup.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace {

std::string NameOf(const CharacterWorkBehavior* e) { return e ? e->gameObject().name() : "?"; }

// An empty slot passes. A filled one passes only when its holder's reserveWork is this very piece,
// so the link is followed from the slot back to the employee.
void CheckHolder(const CharacterWorkBehavior* holder, const Furniture::BaseClass::FurnitureBase& piece,
                 std::vector<std::string>& out) {
  if (holder && holder->reserveWork.get() != &piece)
    out.push_back("slot: " + NameOf(holder) + " holds a slot at " + piece.gameObject().name() + " but works elsewhere");
}

// The cell a character stands on, when its position lies on one (not beside the grid).
const Grid::GridCellData* CellUnder(Grid::GridSystem& grid, const zeve::Vector3& at) {
  Grid::GridCellData* cell = nullptr;
  if (!grid.GetGridCellData(at.xy(), cell) || !cell) return nullptr;
  const zeve::Vector2 half = Grid::GridSystem::GetCellSize() * 0.5f;
  // The margin of 0.001 keeps a character right on a cell's edge inside it: with a cell 1 wide
  // centred at x = 2, x = 2.5 still counts and x = 2.502 does not.
  if (std::fabs(cell->centerPosition.x - at.x) > half.x + 1e-3f || std::fabs(cell->centerPosition.y - at.y) > half.y + 1e-3f)
    return nullptr;
  return cell;
}

// Walking in, waiting for the dish to be collected and leaving do not count as seated, so no held
// table is asked for in those states.
bool Seated(CustomerState state) { return state == CustomerState::Sit || state == CustomerState::ServeFood; }

void CheckCharacters(std::vector<std::string>& out) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (CustomerManager* customers = CustomerManager::Instance)
    for (const auto& ref : customers->GetActiveCustomers()) {
      const CustomerBehavior* c = ref.get();
      if (!c || !c->gameObject().activeInHierarchy()) continue;
      const CustomerGroup* group = c->customerGroup.get();
      if (Seated(c->customerState)) {
        // A seated customer without a group leaves table null and is reported too; the group's id
        // is read only when a table was found through that group.
        Furniture::SingleInteract::TableFurniture* table = group ? group->table.get() : nullptr;
        if (!table || table->Host().worker.customerGroupID != group->id)
          out.push_back("seat: " + c->gameObject().name() + " sits at a table not held for its group");
      }
      // Without a grid only the cell test is skipped; the seat test above has already run.
      if (!grid) continue;
      const Grid::GridCellData* cell = CellUnder(*grid, c->transform().position());
      // A customer on a chair's cell sits on it.
      if (cell && !cell->IsWalkable() && !dynamic_cast<const Furniture::NotInteract::ChairFurniture*>(cell->building.get()))
        out.push_back("cell: " + c->gameObject().name() + " stands on a blocked cell");
    }
  // Employees get no chair exception: any cell that cannot be walked on is a breach for them.
  if (EmployeeManager* employees = EmployeeManager::Instance; employees && grid)
    for (const auto& ref : employees->activeEmployeesList) {
      const CharacterWorkBehavior* e = ref.get();
      if (!e || !e->gameObject().activeInHierarchy()) continue;
      const Grid::GridCellData* cell = CellUnder(*grid, e->transform().position());
      if (cell && !cell->IsWalkable()) out.push_back("cell: " + NameOf(e) + " stands on a blocked cell");
    }
}

}  // namespace

// The handlers capture this, so they are dropped before the members they write to are gone.
CafeDayWatch::~CafeDayWatch() { Detach(); }

// Old subscriptions go first, so attaching twice does not count an event twice. Only getMoney
// brings an amount; the other two pass 0 and serve to pick up new costs and refresh the tally.
void CafeDayWatch::Attach(InventoryManager& economy) {
  Detach();
  economy_ = &economy;
  gained_ = economy.getMoney.Subscribe([this](int gained) { OnMoneyEvent(gained); });
  currencyChanged_ = economy.updateCurrency.Subscribe([this] { OnMoneyEvent(0); });
  tipped_ = economy.getTip.Subscribe([this](bool) { OnMoneyEvent(0); });
  Resync();
}

// With synced_ false, Frame leaves the money comparison out until an economy with an inventory is
// attached or resynced.
void CafeDayWatch::Detach() {
  gained_.Reset();
  currencyChanged_.Reset();
  tipped_.Reset();
  economy_ = nullptr;
  synced_ = false;
}

void CafeDayWatch::Resync() {
  synced_ = false;
  if (!economy_) return;
  if (const InventorySO* inventory = economy_->inventorySO.get()) {
    expectedMoney_ = inventory->money;
    synced_ = true;
  }
  // The costs so far are already out of the money just read; starting from them keeps the next
  // event from subtracting them again.
  lastCosts_ = economy_->costMoneyAmount;
  TakeTally();
}

void CafeDayWatch::TakeTally() {
  if (!economy_) return;
  // The order must match the fields of Tally: income, tips, costs, customers.
  tally_ = {economy_->incomeMoneyAmount, economy_->tipMoneyAmount, economy_->costMoneyAmount, economy_->customerInDayAmount};
}

// Gains come with their amount; spending shows in the day's costs (which only grow between the
// day's resets).
void CafeDayWatch::OnMoneyEvent(int gained) {
  if (!economy_) return;
  const int costs = economy_->costMoneyAmount;
  // Costs going from 50 to 80 mean 30 spent. If they then read 20, the counter was reset in
  // between and the whole 20 is new spending.
  const int spent = costs >= lastCosts_ ? costs - lastCosts_ : costs;
  lastCosts_ = costs;
  expectedMoney_ += static_cast<long long>(gained) - spent;
  TakeTally();
}

// Each manager that does not exist just leaves its own checks out, so an empty result can also
// mean there was little to check.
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
      for (const FoodOrderRef& order : *list) {
        if (!order) out.push_back("stage: a listed order was freed");
        else if (++stages[order->id] == 2) out.push_back("stage: order " + std::to_string(order->id) + " in two stages");
      }
  }
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) {
    for (const auto& ref : registry->allFurniture) {
      const Furniture::BaseClass::FurnitureBase* piece = ref.get();
      // The worker slots sit in different fields by class, so the first class that matches decides
      // where to look. A freed piece matches none and is passed over.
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
  CheckCharacters(out);
  return out;
}

void CafeDayWatch::Note(const std::string& breach) {
  // The text before the first colon is the kind, so "seat: Fox sits at..." is filed under "seat".
  // Later seat breaches are dropped, whoever they concern; a new check needs its own prefix to be
  // seen.
  const std::string kind = breach.substr(0, breach.find(':'));
  if (!kinds_.insert(kind).second) return;
  violations_.push_back("frame " + std::to_string(frame_) + ": " + breach);
}

void CafeDayWatch::Frame() {
  ++frame_;
  // The economy can appear, vanish or be replaced between frames; a new one brings its own
  // starting money through Attach.
  if (InventoryManager* economy = InventoryManager::Instance; economy != economy_) {
    if (economy)
      Attach(*economy);
    else
      Detach();
  }
  for (const std::string& breach : Check()) Note(breach);
  if (economy_ && synced_)
    if (const InventorySO* inventory = economy_->inventorySO.get(); inventory && inventory->money != expectedMoney_) {
      Note("money: " + std::to_string(inventory->money - expectedMoney_) + " changed outside the economy's calls");
      // Takes over the actual amount, so one outside change is not measured again in later frames.
      // With 120 found and 100 expected, the note says 20.
      expectedMoney_ = inventory->money;
    }
  TakeTally();
  WorkManager* board = WorkManager::Instance;
  if (!board) return;
  // An order stays in cookList over many frames; a set of ids counts it once.
  for (const FoodOrderRef& order : board->cookList)
    if (order) cooked_.insert(order->id);
  // Rebuilt each frame to hold just the groups on the receive list now, while groupsSeen_ keeps
  // growing through the day.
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
    for (const FarmWorkRef& work : *list)
      if (work) collecting.insert(work->farmFurniture.get());
  // Compares the last frame's pieces with this one's: {A, B} then {B} adds one product. The
  // pointers are only compared, never followed, so a piece removed since then does no harm here.
  for (const void* piece : collectingFarm_)
    if (!collecting.count(piece)) ++farmProducts_;
  collectingFarm_ = std::move(collecting);
}

std::string CafeDayWatch::DayLine(int day) {
  const int income = tally_.income, tips = tally_.tips, costs = tally_.costs, customers = tally_.customers;
  int unserved = 0;
  // A group is unserved when it was seen but neither finished eating nor is still listed. Seen {1,
  // 2, 3}, served {1} and live {3} leave one, group 2.
  for (int id : groupsSeen_)
    if (!groupsServed_.count(id) && !groupsLive_.count(id)) ++unserved;
  std::string line = "Day " + std::to_string(day) + ": served " + std::to_string(customers) + " customers, " +
                     std::to_string(unserved) + " groups left unserved, income " + std::to_string(income) + ", tips " +
                     std::to_string(tips) + ", costs " + std::to_string(costs) + ", dishes cooked " +
                     std::to_string(cooked_.size()) + ", farm products " + std::to_string(farmProducts_);
  cooked_.clear();
  // Groups still in the café carry over, so the next day's line can still count them if they leave
  // unserved.
  groupsSeen_ = groupsLive_;
  groupsServed_.clear();
  farmProducts_ = 0;
  // The day's counters were cleared before this line was asked for.
  tally_ = {};
  // The next spending is measured from the counter as it stands now. If an old 80 were kept and
  // the new day's costs reached 90 before the next event, only 10 would count as spent.
  lastCosts_ = economy_ ? economy_->costMoneyAmount : 0;
  return line;
}
