/*
 * Lets employees fetch ingredients through two worker slots, each tied to a marked grid cell.
 * ReserveCounter gives an employee a slot and marks the target cell, Interact starts the timed
 * work, and FinishInteract hands over the ingredient and frees both. The work board links the
 * steps: the employee's fetch entry leads to the cooking order, and that to the food order being
 * carried out. The remaining methods fit the picture, collider and selection frames to the size in
 * the fridge's asset.
 */
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Furniture::MultiInteract {
ZEVE_REGISTER_COMPONENT(FridgeFurniture);

void FridgeFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  MultiInteractFurniture::SetupFurnitureData(isSetFurnitureBaseSoData);
  // Copied from the asset because GetCurrentSize falls back on this field when it is given an
  // asset that is not a fridge.
  if (const Tessarets::FurnitureData::FridgeSO* kind = GetFridgeSo()) furnitureSize = kind->furnitureSize;
  SetSetWorkerArray(2);
}

void FridgeFurniture::LayOutFootprint() {
  const NotInteract::FootprintLayout layout = NotInteract::FridgeLayout(GetCurrentSize(), Grid::GridSystem::GetCellSize());
  NotInteract::ApplySprite(MainSpritePart(), layout);
  NotInteract::ApplyCollider(BlockGrid.Get(*this), layout);
}

void FridgeFurniture::SetupSelect() {
  if (!isSetupSelect) return;
  auto [width, height] = GetFurnitureSize();
  PlaceSelectAt(static_cast<float>(width), static_cast<float>(height), PictureX(), 0.f);
}

void FridgeFurniture::SetupDeleteSelect() {
  // The frame's middle is 1.5 cells above the anchor cell's centre: four cells tall, it reaches
  // from 1.5 - 2 = -0.5, that cell's lower edge, up to 3.5.
  PlaceSelectAt(static_cast<float>(GetFurnitureSize().first), 4.f, PictureX(), 1.5f * Grid::GridSystem::GetCellSize().y);
}

// Both frames take their horizontal middle from the picture, so they follow it when the layout
// shifts it; without a picture they stay at 0.
float FridgeFurniture::PictureX() const {
  const zeve::Transform* picture = MainSpritePart();
  return picture ? picture->localPosition.x : 0.f;
}

BaseClass::FurnitureBase::Size FridgeFurniture::GetCurrentSize(const FurnitureBaseSO* furnitureBaseSo) const {
  const auto* kind = dynamic_cast<const Tessarets::FurnitureData::FridgeSO*>(furnitureBaseSo);
  return kind ? kind->furnitureSize : furnitureSize;
}

int FridgeFurniture::GetSellPrice() const {
  // The same capped price the purchase asks, with the fridge already out of the registry.
  const Tessarets::FurnitureData::FurnitureBaseSO* kind = GetFurnitureBaseSo();
  return kind ? kind->GetCurrentPrice() : 0;
}

bool FridgeFurniture::IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) {
  return characterWorkBehavior.CheckIsBareHand() && MultiInteractFurniture::IsCanReserve(characterWorkBehavior);
}

void FridgeFurniture::ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) {
  // An employee who already holds a slot must not take the second one, and without a free slot the
  // cell must not be marked, since no Release would follow to clear it.
  if (GetWorkerByCharacter(characterWorkBehavior) || !GetFreeWorker()) return;
  MultiInteractFurniture::ReserveCounter(characterWorkBehavior);
  // Release clears this mark through the same field, so targetGridPosition has to stay unchanged
  // until the work ends.
  SetGridIsHaveInteract(characterWorkBehavior.targetGridPosition, true);
}

bool FridgeFurniture::IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) {
  const WorkManager* board = WorkManager::Instance;
  // The entry is looked up by employee, so a slot alone is not enough: someone must have assigned
  // this employee a fetch on the board.
  return MultiInteractFurniture::IsCanInteract(characterWorkBehavior) && characterWorkBehavior.CheckIsBareHand() &&
         board && WorkManager::GetSendIngredientByEmployee(board->collectIngredientList, &characterWorkBehavior);
}

void FridgeFurniture::Interact(CharacterWorkBehavior& characterWorkBehavior) {
  BaseClass::Worker* slot = GetWorkerByCharacter(characterWorkBehavior);
  if (!slot) return;
  TraceWorkStep("Ingredient", characterWorkBehavior, true);
  PlayOnScreen(SoundKitchen::FrigdeInteract);
  slot->working = true;
  characterWorkBehavior.isWorking = true;
  characterWorkBehavior.SetInteractTime(EmployeeStatusData::Get(&EmployeeStatusData::collectIngredientDuration));
}

void FridgeFurniture::FinishInteract(CharacterWorkBehavior& characterWorkBehavior) {
  BaseClass::Worker* slot = GetWorkerByCharacter(characterWorkBehavior);
  if (!slot) return;
  TraceWorkStep("FinishIngredient", characterWorkBehavior, true);
  PlayOnScreen(SoundKitchen::FrigdeFinishInteract);
  slot->working = false;

  WorkManager* board = WorkManager::Instance;
  SendIngredientRef entry =
      board ? WorkManager::GetSendIngredientByEmployee(board->collectIngredientList, &characterWorkBehavior) : nullptr;
  // The board is only dereferenced when an entry was found, which implies that the board exists.
  const CookingOrder* order = entry ? board->GetCookingOrderById(entry->cookingCookingOrderId) : nullptr;
  if (!entry || !order || !order->foodOrder) {
    zeve::Log::Warning("[FridgeFurniture]" + characterWorkBehavior.gameObject().name() +
                       " has no ingredient to take out of " + gameObject().name());
    // The slot and the cell are freed on this path too; otherwise a vanished order would block
    // half of the fridge.
    Release(characterWorkBehavior, *slot);
    return;
  }
  const BaseIngredientData* ingredient = entry->ingredientData;
  const zeve::Sprite* picture = ingredient ? ingredient->ingredientSprite : nullptr;
  // A processed ingredient leaves in its raw form; the preparation counter changes it.
  if (const auto* processed = dynamic_cast<const ProcessedIngredientData*>(ingredient)) {
    // With no raw form set the picture becomes null; the processed sprite is not used in its
    // place.
    const BaseIngredientData* raw = processed->baseIngredientData.get();
    picture = raw ? raw->ingredientSprite : nullptr;
  }
  // The employee gets the food order and the picture before the entry moves on, and the slot is
  // released last, once nothing here needs it.
  characterWorkBehavior.CollectIngredientFood(*order->foodOrder, picture);
  board->AddSendIngredientList(entry);
  Release(characterWorkBehavior, *slot);
}

// Undoes a reservation in full: the slot, the holder and the cell mark go together, so the next
// employee finds all three free.
void FridgeFurniture::Release(CharacterWorkBehavior& employee, BaseClass::Worker& slot) {
  slot.ResetValue();
  ReleaseHolder(&employee);
  SetGridIsHaveInteract(employee.targetGridPosition, false);
}

}  // namespace Furniture::MultiInteract
