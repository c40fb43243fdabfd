/*
 * Runs one cook's visit to a preparation counter, from the check for a free counter to the moment
 * the cook leaves with the finished ingredient. PrepareFood looks up the cook's delivery entry on
 * the work board, stores its ingredient in sendIngredientInCounter and sets the work time, and
 * FinishPrepareFood hands that ingredient's picture over and frees the slot. Both steps rely on
 * the shared worker slot, whose holder and working flag decide which call is accepted. The rest
 * covers the look, which follows the asset and the colour index, and the rules for where a counter
 * may be placed.
 */
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingModule/PlacementRule.h"
#include "Scripts/Character/Employee/InteractTimer.h"
#include "Scripts/Effect/EffectPoolingManager.h"
#include "Scripts/Furniture/BaseClass/SameKindInteractCell.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(PreparationCounterFurniture);

using Tessarets::FurnitureData::PreparationCounterSO;

// Null when no asset is set or the asset is of another kind, so callers test the result before
// they use it.
PreparationCounterSO* PreparationCounterFurniture::GetPreparationCounterSo() const {
  return dynamic_cast<PreparationCounterSO*>(GetFurnitureBaseSo());
}

// The station changes only when the new asset is a preparation counter's. Null or another kind
// leaves the earlier station in place.
void PreparationCounterFurniture::ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) {
  StoreAsset<PreparationCounterSO>(furnitureBaseSo, false);
  if (const auto* kind = dynamic_cast<const PreparationCounterSO*>(furnitureBaseSo))
    processedStationData = kind->processedStationData.get();
}

void PreparationCounterFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  SingleInteractFurniture::SetupFurnitureData(isSetFurnitureBaseSoData);
  // The pop-up object follows the working flag instead of being switched off, so a setup repeated
  // during work keeps it shown.
  SetPopupTarget(worker.working);
  const PreparationCounterSO* kind = GetPreparationCounterSo();
  if (!kind) return;
  processedStationData = kind->processedStationData.get();
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this)) {
    sprite->SetShadowSprite(kind->shadowSprite, kind->shadowPosition);
    sprite->SetLook(kind->spriteLibraryList, colorIndex, kind->name());
  }
  // The sorting layer is derived from the grid position, so a counter that is not placed yet skips
  // this step.
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this); effect && currentGridPosition)
    effect->SetSorting(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(*currentGridPosition), 30);
}

// The frame is placed even without a grid position, but the shadow and the effect need one,
// because their layer comes from the cell. The shadow belongs to the sprite component and is
// missing whenever that component is.
void PreparationCounterFurniture::SetupSelect() {
  if (!isSetupSelect) return;
  auto [width, height] = GetFurnitureSize();
  PlaceSelectAt(static_cast<float>(width), static_cast<float>(height), 0.f, 0.f);
  CookingCounterSprite* sprite = cookingCounterSprite.Get(*this);
  zeve::SpriteRenderer* shadow = sprite ? sprite->shadowSprite.Get(*sprite) : nullptr;
  if (!currentGridPosition) return;
  const std::string& layer = Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(*currentGridPosition);
  if (shadow) {
    shadow->SetSortingLayerName(layer);
    shadow->sortingOrder = Utilities::SortingOrderByGird::furnitureShadow;
  }
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this))
    effect->SetSorting(layer, Utilities::SortingOrderByGird::effectOnFurniture);
}

void PreparationCounterFurniture::SetupDeleteSelect() {
  PlaceSelectAt(static_cast<float>(GetFurnitureSize().first), 3.f, std::nullopt, Grid::GridSystem::GetCellSize().y);
}

void PreparationCounterFurniture::UpdateSprite(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colour) {
  SingleInteractFurniture::UpdateSprite(furnitureBaseSo, colour);
  const PreparationCounterSO* kind = GetPreparationCounterSo();
  // The look uses the colour passed in, not the stored colorIndex, and this method does not store
  // it itself.
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this); sprite && kind)
    sprite->SetLook(kind->spriteLibraryList, colour, kind->name());
}

void PreparationCounterFurniture::UpgradeFurniture(int index) {
  // Stored first so that a later SetupFurnitureData, which reads colorIndex, shows the upgraded
  // look again.
  colorIndex = index;
  if (EffectPoolingManager* effects = EffectPoolingManager::Instance)
    effects->GetEffectFromPool("LevelUpKitchen", transform().position().xy());
  const PreparationCounterSO* kind = GetPreparationCounterSo();
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this); sprite && kind)
    sprite->SetLook(kind->spriteLibraryList, index, kind->name());
}

// The same-kind rule is tested first and can refuse in any zone. The row and column limits below
// apply to kitchen cells only.
bool PreparationCounterFurniture::CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug,
                                                          bool isCheckBuilding) {
  if (!BaseClass::FreeOrWorkedFromSameKind<PreparationCounterFurniture>(
          cell, debug, isCheckBuilding, "Can PlaceBuilding building is PreparationCounterFurniture",
          "Cannot PlaceBuilding building isn't PreparationCounterFurniture"))
    return false;
  if (cell.zoneID.shopZone != Zone::ShopZone::Kitchen) return true;
  // Counters there would have no cell to be worked from.
  const Grid::GridPosition at = cell.gridPosition;
  if (at.y == 1 || at.y == 2) {
    debug = "Floor : " + std::to_string(at.y) + " is 1 or 2";
    return false;
  }
  int first = 0, last = 0;
  // When KitchenEdges gives no edges, the column test is skipped. With edges 4 and 9, a counter at
  // x 4 or 9 is refused, while x 5 to 8 passes if its row does.
  if (System::BuildingModule::KitchenEdges(first, last) && (at.x == first || at.x == last)) {
    debug = "Floor : " + std::to_string(at.y) + " is Right or Left " + std::to_string(at.x);
    return false;
  }
  return true;
}

bool PreparationCounterFurniture::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell,
                                                                 const Grid::GridCellData& /*current*/,
                                                                 std::string& debug, bool isCheckBuilding) {
  if (!CheckIsCanPlaceBuilding(cell, debug, isCheckBuilding)) return false;
  // This test comes after the cell rules, so debug holds the reason of the first rule that failed.
  if (!CanPlaceInKitchen() && cell.zoneID.shopZone == Zone::ShopZone::Kitchen) {
    debug = "Can't Place In Kitchen";
    return false;
  }
  return true;
}

// Without a station there is no price by count, and the common furniture price is used.
int PreparationCounterFurniture::GetSellPrice() const {
  return processedStationData ? processedStationData->GetCurrentPrice() : SingleInteractFurniture::GetSellPrice();
}

// An employee who is already working is refused too, so one employee cannot hold a second job
// here.
bool PreparationCounterFurniture::IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) {
  return !worker.characterWork && !characterWorkBehavior.isWorking && !characterWorkBehavior.CheckIsBareHand();
}

bool PreparationCounterFurniture::IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) {
  const WorkManager* board = WorkManager::Instance;
  return worker.IsHeldBy(characterWorkBehavior) && !worker.working && board &&
         WorkManager::GetSendIngredientByEmployee(board->sendIngredientList, &characterWorkBehavior);
}

// The caller must already hold the slot. A second call during the work returns at once, so the
// timer is not restarted and the ingredient is not sent twice.
void PreparationCounterFurniture::PrepareFood(CharacterWorkBehavior& characterWorkBehavior) {
  if (!worker.IsHeldBy(characterWorkBehavior) || worker.working) return;
  const WorkManager* board = WorkManager::Instance;
  SendIngredientRef entry =
      board ? WorkManager::GetSendIngredientByEmployee(board->sendIngredientList, &characterWorkBehavior) : nullptr;
  // The cast yields null for an ingredient that is not a processed one, so a missing board, a
  // missing entry and a wrong ingredient all end in the same branch below.
  const auto* processed = entry ? dynamic_cast<const ProcessedIngredientData*>(entry->ingredientData) : nullptr;
  if (!processed) {
    zeve::Log::Warning("[PreparationCounterFurniture]" + characterWorkBehavior.gameObject().name() +
                       " brings nothing to process to " + gameObject().name());
    // The slot is reset and the cook released before anything is started, so no sound, animation
    // or flag has to be undone.
    worker.ResetValue();
    ReleaseHolder(&characterWorkBehavior);
    return;
  }
  TraceWorkStep("PrepareFood", characterWorkBehavior, true);
  PlayOnScreen(SoundKitchen::PreparationCounterPrepareFood);
  if (const PreparationCounterSO* kind = GetPreparationCounterSo()) PlayOnScreen(kind->cookingSound);
  worker.working = true;
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->PlayStartAnimation();
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this)) sprite->PlayInteractAnimation();
  characterWorkBehavior.isWorking = true;
  characterWorkBehavior.SendIngredientFood();
  // Kept on the counter because FinishPrepareFood and the pop-up read it later without going back
  // to the work board.
  sendIngredientInCounter = processed;
  const ProcessedStationDataSO* station = processedStationData.get();
  // A processDuration of 4 with a station duration of 1.5 gives 5.5. Without a station the
  // ingredient's own 4 is used.
  characterWorkBehavior.SetInteractTime(processed->processDuration + (station ? station->GetInteractDuration() : 0.f));
  SetPopupTarget(true);
}

// Accepted only from the holder and only after PrepareFood has set working, so a repeated or early
// call changes nothing.
void PreparationCounterFurniture::FinishPrepareFood(CharacterWorkBehavior& characterWorkBehavior) {
  if (!worker.IsHeldBy(characterWorkBehavior) || !worker.working) return;
  TraceWorkStep("FinishPrepareFood", characterWorkBehavior, true);
  PlayOnScreen(SoundKitchen::PreparationCounterFinishPrepareFood);
  worker.working = false;
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->PlayFinishAnimation();
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this)) sprite->FinishInteractAnimation();
  characterWorkBehavior.CollectPreparationFood(sendIngredientInCounter ? sendIngredientInCounter->ingredientSprite : nullptr);
  characterWorkBehavior.isWorking = false;
  // Reset after the hand-over, since the checks at the top depend on the slot. The stored
  // ingredient is left as it is.
  worker.ResetValue();
  SetPopupTarget(false);
  if (FurniturePopupManager* popups = FurniturePopupManager::Instance) popups->CheckToClosePreparationCounterPopup(this);
}

// Ends an interrupted job without handing anything over: the effect is stopped rather than played
// to its finish, and the pop-up is closed.
void PreparationCounterFurniture::ResetInteractFurniture() {
  SingleInteractFurniture::ResetInteractFurniture();
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this)) sprite->FinishInteractAnimation();
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->StopCurrentAnimation();
  if (FurniturePopupManager* popups = FurniturePopupManager::Instance) popups->CheckToClosePreparationCounterPopup(this);
  SetPopupTarget(false);
}

// The counter keeps no time of its own. It reads the holder's timer, so both the holder and the
// timer must exist.
float PreparationCounterFurniture::GetProcessedTimer() const {
  const CharacterWorkBehavior* holder = worker.characterWork.get();
  const InteractTimer* timer = holder ? holder->interactTimer.get() : nullptr;
  return timer ? timer->GetDuration() : 0.f;
}

void PreparationCounterFurniture::SetPopupTarget(bool shown) {
  if (zeve::GameObject* target = clickPreparationCounterPopupObject.Get(*this)) target->SetActive(shown);
}

}  // namespace Furniture::SingleInteract
