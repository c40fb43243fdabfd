/*
 * Keeps a dining table's two seats, its links to chairs and to joined tables, and the cells from
 * which it can be served. Chairs fill the seats and raise availableSeatAmount; a host table adds
 * its children's seats to its own and shares its talk and queue components with them. Interaction
 * cells are kept in two lists, one for cells registered in the grid and one for those a door can
 * reach. Links and registered cells must be released before a table is moved, rebuilt or removed,
 * because chairs, other tables and grid cells point back to it.
 */
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Furniture/BaseClass/SameKindInteractCell.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/Furniture/SingleInteract/CustomerEatTimer.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Impression/CustomerQueueFood.h"
#include "Scripts/Impression/CustomerTalkInTable.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(TableFurniture);

using NotInteract::ChairFurniture;

namespace {
// Gives null for a missing grid or cell, for another kind of building and for a chair that already
// has a table. A chair standing between two tables thus stays with the one that claimed it first.
ChairFurniture* FreeChairAt(Grid::GridPosition p) {
  Grid::GridCellData* cell = nullptr;
  if (!Grid::GridSystem::Instance || !Grid::GridSystem::Instance->GetGridCellData(p, cell)) return nullptr;
  auto* chair = dynamic_cast<ChairFurniture*>(cell->building.get());
  return chair && !chair->table ? chair : nullptr;
}
}  // namespace

void TableFurniture::Awake() {
  std::vector<DishOnTable*> dishes;
  gameObject().GetComponentsInChildren(dishes, true);
  for (DishOnTable* dish : dishes) {
    // The index stored on the dish picks the seat, so the order in which the children are found
    // does not matter. The eat timers below work the same way.
    Seat(dish->dishIndex).dishOnTable = dish;
    dish->table = this;
  }
  std::vector<CustomerEatTimer*> timers;
  gameObject().GetComponentsInChildren(timers, true);
  for (CustomerEatTimer* timer : timers) {
    Seat(timer->timerIndex).eatTimer = timer;
    timer->tableFurniture = this;
  }
  // The table's own talk and queue are remembered apart from the ones in use, because AddChild
  // replaces the latter with the host's and ResetTable needs the originals to go back to.
  ownTalk_ = gameObject().GetComponent<CustomerTalkInTable>();
  if (!ownTalk_) ownTalk_ = &gameObject().AddComponent<CustomerTalkInTable>();
  ownQueue_ = gameObject().GetComponent<CustomerQueueFood>();
  if (!ownQueue_) ownQueue_ = &gameObject().AddComponent<CustomerQueueFood>();
  customerTalkInTable = ownTalk_;
  customerQueueFood = ownQueue_;
}

void TableFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  InteractFurnitureBase::SetupFurnitureData(isSetFurnitureBaseSoData);
  const auto* kind = dynamic_cast<const Tessarets::FurnitureData::TableSO*>(GetFurnitureBaseSo());
  if (!kind) return;
  // Bounded by the two seats and by the positions the asset lists: with one position, only seat 0
  // is moved.
  for (int i = 0; i < 2 && i < static_cast<int>(kind->FoodPositions.size()); ++i) {
    const zeve::Vector2 at = kind->FoodPositions[static_cast<size_t>(i)];
    FoodOnTable& seat = Seat(i);
    if (DishOnTable* dish = seat.dishOnTable.get()) dish->transform().localPosition = {at.x, at.y, 0};
    if (zeve::GameObject* effect = seat.interactEffect.get()) effect->transform().localPosition = {at.x, at.y, 0};
  }
  SetGroundShadow(kind->shadowSprite, kind->shadowPosition);
}

bool TableFurniture::SetupGrid(bool isSetFurnitureBaseSoData) {
  const bool placed = InteractFurnitureBase::SetupGrid(isSetFurnitureBaseSoData);
  // The layer is derived from the cell, so the dishes and effects are sorted only once the table
  // has been placed.
  if (!placed || !currentGridPosition) return placed;
  using Utilities::SortingOrderByGird;
  const std::string& layer = SortingOrderByGird::GetSortingLayerNameFurniture(*currentGridPosition);
  for (int i = 0; i < 2; ++i) {
    FoodOnTable& seat = Seat(i);
    if (DishOnTable* dish = seat.dishOnTable.get()) {
      dish->SetSortingLayerName(layer);
      dish->SetSortingOrder(SortingOrderByGird::foodOnFurniture);
    }
    if (zeve::GameObject* effect = seat.interactEffect.get())
      if (auto* picture = effect->GetComponent<zeve::SpriteRenderer>()) {
        picture->SetSortingLayerName(layer);
        picture->sortingOrder = SortingOrderByGird::effectOnFurniture;
      }
  }
  return placed;
}

// Counts this table's own chairs, 0 to 2, whereas availableSeatAmount may also include those of
// joined tables.
int TableFurniture::OwnSeatCount() const {
  return (leftFoodOnTable.chair ? 1 : 0) + (rightFoodOnTable.chair ? 1 : 0);
}

// With the anchor at x 5, the right seat's chair is looked for at x 3 and the left seat's at x 6,
// on either side of columns 4 and 5. A seat that already has a chair is not searched again, so a
// repeated call does not count it twice. The delete frame is resized last, as its width depends on
// the chairs found.
void TableFurniture::SetupChair() {
  if (!currentGridPosition) return;
  Grid::GridPosition anchor = *currentGridPosition;
  rightFoodOnTable.gridPosition = {anchor.x - 2, anchor.y};
  leftFoodOnTable.gridPosition = {anchor.x + 1, anchor.y};
  if (!rightFoodOnTable.chair)
    if (ChairFurniture* chair = FreeChairAt({anchor.x - 2, anchor.y})) {
      rightFoodOnTable.chair = chair;
      chair->table = this;
      chair->RotateChair(Directions::Right);
      ++availableSeatAmount;
    }
  if (!leftFoodOnTable.chair)
    if (ChairFurniture* chair = FreeChairAt({anchor.x + 1, anchor.y})) {
      leftFoodOnTable.chair = chair;
      chair->table = this;
      chair->RotateChair(Directions::Left);
      ++availableSeatAmount;
    }
  SetupDeleteSelect();
}

// Returns the table to its unjoined state. The seat amount is counted afresh because AddChild had
// added the children's seats to it. Former children are not touched here; each needs its own
// reset.
void TableFurniture::ResetTable() {
  tableChilds.clear();
  tableParent = nullptr;
  customerTalkInTable = ownTalk_;
  customerQueueFood = ownQueue_;
  availableSeatAmount = OwnSeatCount();
  AddInteractGrid();
}

void TableFurniture::AddChild(TableFurniture* tableChild) {
  if (!tableChild || tableChild == this) return;
  tableChilds.emplace_back(tableChild);
  tableChild->tableParent = this;
  tableChild->customerTalkInTable = customerTalkInTable;
  tableChild->customerQueueFood = customerQueueFood;
  // The child's amount is taken as it stands now, so its chairs must be counted before it is
  // joined. Two seats here and two there give four.
  availableSeatAmount += tableChild->availableSeatAmount;
}

// Also drops references to tables that no longer exist. The seat amount is left to the caller, as
// RemoveFurniture does it.
void TableFurniture::RemoveChild(TableFurniture* child) {
  std::erase_if(tableChilds, [&](const zeve::Ref<TableFurniture>& r) { return !r || r.get() == child; });
}

// Walks the stored list, so it must run before that list is cleared; otherwise the cells would
// keep naming this table as a user.
void TableFurniture::ReleaseInteractCells() {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return;
  for (const Grid::GridPosition& p : interactForBuildingGridList) {
    Grid::GridCellData* cell = nullptr;
    if (grid->GetGridCellData(p, cell)) cell->RemoveInteractFurniture(this);
  }
}

void TableFurniture::AddInteractGrid() {
  ReleaseInteractCells();
  interactForBuildingGridList.clear();
  interactGridList.clear();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid || !currentGridPosition) return;
  const Grid::GridPosition a = *currentGridPosition;
  // The cells above and below both columns of the table. An anchor at (5, 1) gives (5, 2), (5, 0),
  // (4, 0) and (4, 2).
  const Grid::GridPosition candidates[] = {{a.x, a.y + 1}, {a.x, a.y - 1}, {a.x - 1, a.y - 1}, {a.x - 1, a.y + 1}};
  for (const Grid::GridPosition& p : candidates) {
    Grid::GridCellData* cell = nullptr;
    if (!grid->GetGridCellData(p, cell) || !cell->CheckIsCanInteractTable()) continue;
    cell->SetIsInteractGrid(true, this);
    interactForBuildingGridList.push_back(p);
  }
  // Without the registry no door can be tested: the cells stay registered, but the list of
  // reachable ones stays empty.
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (!registry) return;
  for (const Grid::GridPosition& p : interactForBuildingGridList) {
    Grid::GridCellData* cell = nullptr;
    grid->GetGridCellData(p, cell);
    // One door with a path to the cell is enough.
    bool reachable = std::any_of(registry->doorList.begin(), registry->doorList.end(), [&](const auto& door) {
      return door && grid->CheckIsCanGo(door->GetCurrentGridCellData(), cell);
    });
    if (reachable) interactGridList.push_back(p);
  }
}

// The table's own list is rebuilt first, which clears child cells added by an earlier call, so
// they do not pile up. Child cells join only the reachable list; each child still registers and
// releases its own cells in the grid.
void TableFurniture::UpdateInteractGrid() {
  AddInteractGrid();
  for (const zeve::Ref<TableFurniture>& child : tableChilds) {
    if (!child) continue;
    child->AddInteractGrid();
    child->SetupDeleteSelect();
    interactGridList.insert(interactGridList.end(), child->interactGridList.begin(), child->interactGridList.end());
  }
  SetupDeleteSelect();
}

bool TableFurniture::IsHaveFoodOnTable() const {
  return FindSeat([](const FoodOnTable& s) { return s.menu != nullptr; }) != nullptr;
}

FoodOnTable* TableFurniture::GetFoodOnTableByCustomer(const CustomerBehavior* customer) {
  // An empty seat holds a null customer, so a null argument would otherwise match the first empty
  // seat.
  if (!customer) return nullptr;
  return FindSeat([&](const FoodOnTable& s) { return s.customer.get() == customer; });
}

// Seats are compared by address, so the pointer must be to a seat itself and not to a copy. A seat
// of a table outside this group gives null.
TableFurniture* TableFurniture::OwnerOfSeat(const FoodOnTable* seat) {
  if (seat == &leftFoodOnTable || seat == &rightFoodOnTable) return this;
  for (const zeve::Ref<TableFurniture>& child : tableChilds)
    if (child && (seat == &child->leftFoodOnTable || seat == &child->rightFoodOnTable)) return child.get();
  return nullptr;
}

void TableFurniture::ResetOwnSeats() {
  leftFoodOnTable.ResetValue();
  rightFoodOnTable.ResetValue();
}

void TableFurniture::ResetInteractFurniture() {
  InteractFurnitureBase::ResetInteractFurniture();
  // The table's own components are cleared, not the ones in use, which may be the host's. The
  // children are reset in the same way at the end.
  if (CustomerTalkInTable* talk = ownTalk_.get()) talk->FinishTalk();
  if (CustomerQueueFood* queue = ownQueue_.get()) queue->ClearList();
  ResetOwnSeats();
  isReady = true;
  callForOrderFood = false;
  canCallForPayBill = false;
  finishFoodIndex = 0;
  for (const zeve::Ref<TableFurniture>& child : tableChilds)
    if (child) child->ResetInteractFurniture();
}

void TableFurniture::ReleaseSlotOf(const CharacterWorkBehavior& characterWorkBehavior) {
  // An employee who does not hold the slot must not clear it for the one who does.
  if (worker.characterWork.get() != &characterWorkBehavior) return;
  worker.characterWork = nullptr;
  worker.working = false;
}

void TableFurniture::ReleaseWorkers() {
  // Read before the reset, since the slot is what names the waiter to be released.
  CharacterWorkBehavior* waiter = worker.characterWork.get();
  worker.ResetValue();
  ReleaseHolder(waiter);
}

void TableFurniture::RemoveFurniture(bool isRefund) {
  for (FoodOnTable* seat : {&leftFoodOnTable, &rightFoodOnTable})
    if (ChairFurniture* chair = seat->chair.get()) {
      // Both links are cut before the chair is removed, so neither piece still points at the other
      // while the chair goes.
      seat->chair = nullptr;
      chair->table = nullptr;
      chair->isPlaySoundWhereRemove = false;
      chair->RemoveFurniture(isRefund);
    }
  // Nothing may keep pointing at a removed table: unjoin both ways now.
  if (TableFurniture* host = tableParent.get()) {
    host->RemoveChild(this);
    // The chairs' removal above does not lower this table's own amount directly. A host with 4
    // seats that loses a child with 2 keeps 2, and the result never falls below zero.
    host->availableSeatAmount = std::max(0, host->availableSeatAmount - availableSeatAmount);
  }
  for (const zeve::Ref<TableFurniture>& child : tableChilds)
    if (child) {
      child->tableParent = nullptr;
      // A former child goes back to counting its own chairs only.
      child->availableSeatAmount = child->OwnSeatCount();
    }
  tableChilds.clear();
  tableParent = nullptr;
  // Must come before the lists are cleared, and it keeps the cells from blocking later placements
  // on behalf of a table that is gone.
  ReleaseInteractCells();
  interactForBuildingGridList.clear();
  interactGridList.clear();
  InteractFurnitureBase::RemoveFurniture(isRefund);
}

// Gives up the cells around the old place before the base class moves the table, so they no longer
// count as this table's interaction cells.
void TableFurniture::MoveFurniture(Grid::GridCellData& cell) {
  ReleaseInteractCells();
  interactForBuildingGridList.clear();
  interactGridList.clear();
  InteractFurnitureBase::MoveFurniture(cell);
}

void TableFurniture::SetupDeleteSelect() {
  const bool left = static_cast<bool>(leftFoodOnTable.chair), right = static_cast<bool>(rightFoodOnTable.chair);
  // The left seat's chair stands on the world's left of the table.
  const float shift = left == right ? 0.f : (left ? -0.5f : 0.5f);
  SizeSelect(static_cast<float>(GetFurnitureSize().first + (left ? 1 : 0) + (right ? 1 : 0)), 2.f, shift, 0.5f);
}

void TableFurniture::AddChair(NotInteract::ChairFurniture* chair) {
  if (!chair) return;
  // A chair belongs to the seat it faces from, matching SetupChair, which turns the right seat's
  // chair to the right. A chair facing any other way is not taken.
  FoodOnTable* seat = chair->direction == Directions::Right  ? &rightFoodOnTable
                      : chair->direction == Directions::Left ? &leftFoodOnTable
                                                                   : nullptr;
  if (!seat) return;
  seat->chair = chair;
  ++availableSeatAmount;
  chair->table = this;
  SetCustomerPerGroup();
}

// Clears the table's side of the link only. A chair that sits at neither seat leaves the amount
// unchanged.
void TableFurniture::RemoveChair(NotInteract::ChairFurniture* chair) {
  if (!chair) return;
  for (FoodOnTable* seat : {&leftFoodOnTable, &rightFoodOnTable})
    if (seat->chair.get() == chair) {
      seat->chair = nullptr;
      availableSeatAmount = std::max(0, availableSeatAmount - 1);
    }
  SetCustomerPerGroup();
}

void TableFurniture::SetCustomerPerGroup() {
  if (availableSeatAmount == 0) return;
  if (CustomerManager* customers = CustomerManager::Instance) customers->SetCustomerPerGroup();
}

bool TableFurniture::CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) {
  return BaseClass::FreeOrWorkedFromSameKind<TableFurniture>(cell, debug, isCheckBuilding, "Can PlaceBuilding building is TableFurniture", "isInteractGrid");
}

namespace {
// Floor cells of the column that hold a table.
int TablesInColumn(int x) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  int count = 0;
  // Looks at rows 0 to 3 and counts a table once for each of its cells in this column. Without a
  // grid the loop does not run and the result is 0.
  for (int y = 0; grid && y <= 3; ++y) {
    Grid::GridCellData* cell = nullptr;
    if (grid->GetGridCellData(Grid::GridPosition{x, y}, cell) && cell->isHaveBuilding &&
        dynamic_cast<const TableFurniture*>(cell->building.get()))
      ++count;
  }
  return count;
}
}  // namespace

// The tests run from zone to occupied cell to kitchen, and debug names the first that fails. Only
// then are the users of an interaction cell examined. With isCheckBuilding off, the occupied-cell
// and interaction-cell tests are skipped.
bool TableFurniture::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                                    std::string& debug, bool isCheckBuilding) {
  debug.clear();
  // A table lies in one zone: the one under the pointer.
  const Grid::GridCellData* pointer = BuildingSystem::Instance ? BuildingSystem::Instance->GetCurrentGridCellData() : nullptr;
  // When there is no building system or no cell under the pointer, the zone of the current cell is
  // used instead.
  if (!(cell.zoneID == (pointer ? pointer->zoneID : current.zoneID))) {
    debug = "TableFurniture shopZone wrong";
    return false;
  }
  if (isCheckBuilding && cell.isHaveBuilding) {
    debug = "isHaveBuilding";
    return false;
  }
  if (!CanPlaceInKitchen() && cell.zoneID.shopZone == Zone::ShopZone::Kitchen) {
    debug = "Can't Place In Kitchen";
    return false;
  }
  if (!isCheckBuilding || !cell.isInteractGrid) return true;
  for (const auto& user : cell.interactFurnitureInGird) {
    if (!user) continue;
    // Three tables among the column's four rows are the limit. With tables in rows 0, 1 and 3, one
    // more in row 2 is refused, even if it would line up with them.
    if (TablesInColumn(cell.gridPosition.x) >= 3) {
      debug = "Full furniture in this X position : " + std::to_string(cell.gridPosition.x);
      return false;
    }
    // A user of another kind refuses the cell, since the table would stand where that piece is
    // worked from.
    const auto* table = dynamic_cast<const TableFurniture*>(user.get());
    if (!table) {
      debug = "isInteractGrid";
      return false;
    }
    // A table in the same column as the current cell settles the matter at once, and users listed
    // after it are not examined. A table in another column decides nothing, and the loop goes on.
    if (table->currentGridPosition && table->currentGridPosition->x == current.gridPosition.x) {
      debug = "Can PlaceBuilding building is TableFurniture";
      return true;
    }
  }
  return true;
}

}  // namespace Furniture::SingleInteract
