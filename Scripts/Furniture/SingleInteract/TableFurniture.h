#pragma once
// A table: seats a customer group at its two seats (a chair one column to each side), puts their
// orders on the work board, is served and cleared by one waiter at a time (1 s each by default),
// lets the player click empty dishes away, bills the group with its tip and re-arms the customer
// spawn timer once clean. Vertically adjacent tables are joined under a host by the registry; the
// host holds the group, the waiter slot, the talk and the food queue of all of them.
#include <memory>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Tessarets/FurnitureData/TableSO.h"
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"
#include "Scripts/Furniture/BaseClass/WorkerWithCustomer.h"
#include "Scripts/Furniture/SingleInteract/FoodOnTable.h"
#include "Scripts/WorkInRestaurant/FoodOrder.h"

class CustomerBehavior;
struct CustomerGroup;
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
  zeve::SceneRef<zeve::SpriteRenderer> shadowSpriteRender;
  ZEVE_FIELDS_WITH_BASE(InteractFurnitureBase, shadowSpriteRender)
  BaseClass::WorkerWithCustomer worker;  // the waiter and the seated group
  int availableSeatAmount = 0;  // seats with a chair; a host adds its children's
  bool isReady = true;          // free for a new group
  bool callForOrderFood = false;
  bool canCallForPayBill = false;  // every member of the seated group has finished eating
  int totalMenuPriceAmount = 0;     // the last bill
  float impressivePoint = 0;        // the members' impressions summed at the last bill
  int finishFoodIndex = 0;          // members of the seated group who finished eating
  FoodOnTable leftFoodOnTable, rightFoodOnTable;
  zeve::Ref<TableFurniture> tableParent;            // the host when joined
  std::vector<zeve::Ref<TableFurniture>> tableChilds;  // a host's joined tables
  std::vector<Grid::GridPosition> interactForBuildingGridList;  // every candidate, before the door filter
  zeve::Ref<CustomerTalkInTable> customerTalkInTable;  // the host's when joined
  zeve::Ref<CustomerQueueFood> customerQueueFood;      // the host's when joined

  // --- the seated group ---
  // The manager picked this table for the group.
  void CustomerReserveTable(const CustomerGroupRef& customerGroup);
  // A member sat down: its dish joins the bill, its order goes on the work board and its wait
  // clock starts.
  void AddFoodOrderToWorkManager(FoodOnTable& foodOnTable, CustomerGroup& customerGroup, int customerIndex);
  // The group's last member stands up: impressions, bill and tip; the table is ready again.
  // Nothing (logged) for a group no longer listed on the work board.
  void PayBill();
  // The first seat with a chair and no customer (own left, own right, then each joined table's);
  // null when full.
  FoodOnTable* GetFreeFoodOnTable();
  // Where customers stand up: the centre of the first interaction cell (the table's own place
  // when it has none).
  zeve::Vector3 GetStandUpGrid() const;
  // Some seat (own or joined) holds a dish, or waits for one.
  bool IsHaveDishOnTable() const;
  // Some seat holds a dish no longer eaten.
  bool IsCanCollectDish() const;
  // The table holding the group: the host when joined.
  TableFurniture& Host() { return tableParent ? *tableParent : *this; }
  // The group seated here; null when none is, or the board has freed it.
  CustomerGroup* SeatedGroup();

  // --- the waiter's protocol ---
  bool IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) override;
  bool IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  void ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) override;
  void Interact(CharacterWorkBehavior& characterWorkBehavior) override;
  void FinishInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  // The employee's reserved order in the list is one of the seated group's members'.
  bool IsCustomerHaveFoodInEmployee(const std::vector<FoodOrderRef>& orderList,
                                    const CharacterWorkBehavior& character);
  // A seat free for the dish in the employee's hands, when a member waits for that dish.
  FoodOnTable* GetFoodOnTableToServeFood(const CharacterWorkBehavior& character);
  // The player's click took the seat's dish holding that order away.
  void CollectDishByClick(const FoodOrderRef& collectDishMenu);
  // The chair is removed: its seat (by its facing) loses it.
  void RemoveChair(NotInteract::ChairFurniture* chair);
  // The manager recomputes the largest group (when this table seats someone).
  void SetCustomerPerGroup();

  // Each seat takes the dish picture and eating timer of its index among the table's children.
  void Awake() override;
  // The seat (0 left, otherwise right).
  FoodOnTable& Seat(int index) { return index == 0 ? leftFoodOnTable : rightFoodOnTable; }
  // The seat's eating timer ran out: its dish picture turns into the empty dish.
  void FinishEat(int index);
  // The player clicks the seat's empty dish: a waiter who reserved that very dish and has not
  // started loses the job; logged either way.
  void CancelReserve(int dishIndex);
  // The player collected the seat's empty dish: the finish sound (on screen), the dish leaves the
  // table and the board; a clean-table quest step and a click achievement count when something
  // was collected, and a clean table re-arms the spawn timer.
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
  // Visits own left, own right, then each joined table's left and right, until `visit` says true;
  // returns the seat it stopped at.
  template <class Visit>
  FoodOnTable* FindSeat(Visit visit) {
    for (FoodOnTable* seat : {&leftFoodOnTable, &rightFoodOnTable})
      if (visit(*seat)) return seat;
    for (const zeve::Ref<TableFurniture>& child : tableChilds)
      if (child)
        for (FoodOnTable* seat : {&child->leftFoodOnTable, &child->rightFoodOnTable})
          if (visit(*seat)) return seat;
    return nullptr;
  }
  template <class Visit>
  const FoodOnTable* FindSeat(Visit visit) const {
    return const_cast<TableFurniture*>(this)->FindSeat([&](const FoodOnTable& s) { return visit(s); });
  }
  // The seats' dishes and click effects stand where the asset's food positions say (a kind that
  // gives none keeps the template's), and the kind's ground shadow lies under the table.
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  // Dishes and click effects draw on the furniture layer of the table's row.
  bool SetupGrid(bool isSetFurnitureBaseSoData) override;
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
  // The table whose seat that is (this table or a joined one).
  TableFurniture* OwnerOfSeat(const FoodOnTable* seat);
  // Drops a destroyed or removed child from the list.
  void RemoveChild(TableFurniture* child);

 protected:
  // The waiter loses this job and the slot is emptied.
  void ReleaseWorkers() override;
  zeve::SpriteRenderer* GroundShadow() override { return shadowSpriteRender.Get(*this); }

 public:
  // The waiter's slot only: the seated group stays.
  void ReleaseSlotOf(const CharacterWorkBehavior& characterWorkBehavior) override;
  bool IsSingleSlotBusy() const override { return static_cast<bool>(worker.characterWork) || worker.working; }

 private:
  void ReleaseInteractCells();
  int OwnSeatCount() const;
  void ResetOwnSeats();
  zeve::Ref<CustomerTalkInTable> ownTalk_;
  zeve::Ref<CustomerQueueFood> ownQueue_;
  void ServeFood(CharacterWorkBehavior& waiter);
  void CollectDish(CharacterWorkBehavior& waiter);
  // The waiter is done here: no job, no work, the slot free.
  void ReleaseWaiter(CharacterWorkBehavior& waiter);
  // The seat whose dish holds that order and is no longer eaten.
  FoodOnTable* SeatOfOrder(int foodOrderId);
};

}  // namespace Furniture::SingleInteract
