#pragma once
// A table: seats a customer group at its two seats (a chair one column to each side) and is
// served by one waiter at a time. Vertically adjacent tables are joined under a host by the
// registry; host and children know each other only by handle.
#include <vector>

#include "Engine/Core/Object.h"
#include "Scripts/Tessarets/FurnitureData/TableSO.h"
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"
#include "Scripts/Furniture/BaseClass/WorkerWithCustomer.h"
#include "Scripts/Furniture/SingleInteract/FoodOnTable.h"

class CustomerBehavior;
class CustomerQueueFood;
class CustomerTalkInTable;

namespace Furniture::NotInteract {
class ChairFurniture;
}

namespace Furniture::SingleInteract {

class TableFurniture : public BaseClass::InteractFurnitureBase {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::TableSO>(furnitureBaseSo, true);
  }
  BaseClass::WorkerWithCustomer worker;  // the waiter and the seated group
  int availableSeatAmount = 0;  // seats with a chair; a host adds its children's
  bool isReady = true;          // free for a new group
  bool callForOrderFood = false;
  bool canCallForPayBill = false;
  FoodOnTable leftFoodOnTable, rightFoodOnTable;
  zeve::Ref<TableFurniture> tableParent;            // the host when joined
  std::vector<zeve::Ref<TableFurniture>> tableChilds;  // a host's joined tables
  std::vector<Grid::GridPosition> interactForBuildingGridList;  // every candidate, before the door filter
  zeve::Ref<CustomerTalkInTable> customerTalkInTable;
  zeve::Ref<CustomerQueueFood> customerQueueFood;

  // Each seat takes the dish picture and eating timer of its index among the table's children.
  void Awake() override;
  // The seat (0 left, otherwise right).
  FoodOnTable& Seat(int index) { return index == 0 ? leftFoodOnTable : rightFoodOnTable; }
  // The seat's eating timer ran out: its dish picture turns into the empty dish.
  void FinishEat(int index);
  // The player collects the seat's empty dish: a waiter still holding the slot keeps its job
  // unless its order can be matched to the seat (the work board's lists); logged either way.
  void CancelReserve(int dishIndex);
  // The player collected the seat's empty dish: the finish sound (on screen), the dish picture
  // hides, and one clean-table quest step and a click achievement count.
  void ClickCollectDish(int dishIndex);
  // Binds each empty seat to an unbound chair beside the table (right seat x - 2, left x + 1).
  void SetupChair();
  // Unjoins, recounts the own chairs and recomputes the interaction cells.
  void ResetTable();
  void AddChild(TableFurniture* tableChild);
  // Recomputes own and children's interaction cells and merges the children's into this table's.
  void UpdateInteractGrid();
  // Candidates (x, y+1), (x, y-1), (x-1, y-1), (x-1, y+1) usable by a table; the served list keeps
  // those a door can reach.
  void AddInteractGrid() override;
  // Puts the chair on the seat its facing names (Right: right seat, Left: left seat).
  void AddChair(NotInteract::ChairFurniture* chair);
  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;
  // A seat of this table or of a joined child still holds a dish.
  bool IsHaveFoodOnTable() const;
  // Frees cells and worker, empties the seats, becomes ready; joined children too.
  void ResetInteractFurniture() override;
  // Unjoins at once: a host drops this child, children lose their host.
  void RemoveFurniture(bool isRefund) override;
  void MoveFurniture(Grid::GridCellData& cell) override;
  // The removal frame covers the table and its chairs, two cells tall.
  void SetupDeleteSelect() override;
  // The cell from which the table is served first; none when it has no interaction cell.
  const Grid::GridPosition* FirstInteractGrid() const {
    return interactGridList.empty() ? nullptr : &interactGridList.front();
  }
  // The seat of that customer: own left, own right, then each joined table's left and right.
  FoodOnTable* GetFoodOnTableByCustomer(const CustomerBehavior* customer);
  // Drops a destroyed or removed child from the list.
  void RemoveChild(TableFurniture* child);

 protected:
  // The waiter loses this job and the slot is emptied.
  void ReleaseWorkers() override;

 public:
  // The waiter's slot only: the seated group stays.
  void ReleaseSlotOf(const CharacterWorkBehavior& characterWorkBehavior) override;
  bool IsSingleSlotBusy() const override { return static_cast<bool>(worker.characterWork) || worker.working; }

 private:
  void ReleaseInteractCells();
  int OwnSeatCount() const;
};

}  // namespace Furniture::SingleInteract
