/*
 * Takes cleared dishes from a waiter in three steps: the waiter reserves the single worker slot,
 * Interact starts the timed hand-in, and FinishInteract takes the waiter's order off the
 * collecting list and frees the slot. The waiter's isCollectDish flag opens the way in, and
 * worker.working tells a started hand-in from a mere reservation.
 */
#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"
#include "Scripts/Furniture/SingleInteract/PassBelowCell.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(DishDeliverFurniture);

void DishDeliverFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  SingleInteractFurniture::SetupFurnitureData(isSetFurnitureBaseSoData);
  const auto* kind = dynamic_cast<const Tessarets::FurnitureData::DishDeliverSO*>(GetFurnitureBaseSo());
  if (zeve::SpriteRenderer* shadow = shadowSpriteRender.Get(*this); shadow && kind) shadow->sprite = kind->shadowSprite;
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this); effect && currentGridPosition)
    effect->SetSorting(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(*currentGridPosition), 30);
}

void DishDeliverFurniture::AddInteractGrid() {
  ClearInteractGrid();
  // A piece at (4, 7) is worked from (4, 6). The old cells are cleared first, so a repeated setup
  // does not add to them.
  if (currentGridPosition) AddInteractCell({currentGridPosition->x, currentGridPosition->y - 1}, true);
}

bool DishDeliverFurniture::CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool /*isCheckBuilding*/) {
  return BelowCellIsFree(cell, debug);
}

bool DishDeliverFurniture::IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) {
  // A held slot keeps its holder, so nobody else walks there for nothing.
  return characterWorkBehavior.isCollectDish && !worker.characterWork && !characterWorkBehavior.isWorking;
}

bool DishDeliverFurniture::IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) {
  // Reserving needs an empty slot, while this needs the slot to be held by the same waiter
  // already.
  return worker.IsHeldBy(characterWorkBehavior) && characterWorkBehavior.isCollectDish && !worker.working;
}

void DishDeliverFurniture::Interact(CharacterWorkBehavior& characterWorkBehavior) {
  if (!worker.IsHeldBy(characterWorkBehavior) || worker.working) return;
  TraceWorkStep("SendDishToDeliver", characterWorkBehavior, true);
  PlayOnScreen(SoundDiner::DishDeliverInteract);
  // FinishInteract does nothing unless this is set, and a second Interact is turned away by it.
  worker.working = true;
  characterWorkBehavior.isWorking = true;
  characterWorkBehavior.SetInteractTime(EmployeeStatusData::Get(&EmployeeStatusData::sendDishToDeliverDuration));
}

void DishDeliverFurniture::FinishInteract(CharacterWorkBehavior& characterWorkBehavior) {
  // A finish from someone who is not the holder, or without a started hand-in, changes nothing.
  if (!worker.IsHeldBy(characterWorkBehavior) || !worker.working) return;
  TraceWorkStep("FinishSendDishToDeliver", characterWorkBehavior, true);
  PlayOnScreen(SoundDiner::DishDeliverFinishInteract);
  characterWorkBehavior.SendToDishDeliver();
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->PlayFinishAnimation();
  // The order is looked up through the waiter, so this step comes before the waiter is released.
  if (WorkManager* board = WorkManager::Instance)
    board->RemoveCollectDishList(WorkManager::GetReserveOrder(board->collectDishList, &characterWorkBehavior));
  worker.ResetValue();
  ReleaseHolder(&characterWorkBehavior);
  // Without the flag IsCanReserve refuses this waiter until there are dishes to bring again.
  characterWorkBehavior.isCollectDish = false;
}

}  // namespace Furniture::SingleInteract
