/*
 * Takes a counter through one cooking order: an id is bound, deliverers hand in ingredients, one
 * cook reserves the counter, cooks and carries the dish away, and the counter goes back to the
 * board for its next order. Interact and FinishInteract split into a delivery path and a cooking
 * path by the employee's current task. Both paths share worker.working, so CookFood does nothing
 * while a delivery has it set. The order is looked up on WorkManager by cookingOrderIndex at each
 * use, so no pointer to it is kept here. The other methods fit size, picture, sorting and pop-up
 * target to the counter's kind and grid position.
 */
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Character/Employee/InteractTimer.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Effect/EffectPoolingManager.h"
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Furniture::MultiInteract {
ZEVE_REGISTER_COMPONENT(CookingCounterFurniture);

using Tessarets::FurnitureData::CookingCounterSO;

// Null when the stored asset is unset or of another kind, so callers test it before use.
CookingCounterSO* CookingCounterFurniture::GetCookingCounterSo() const {
  return dynamic_cast<CookingCounterSO*>(GetFurnitureBaseSo());
}

void CookingCounterFurniture::ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) {
  StoreAsset<CookingCounterSO>(furnitureBaseSo, true);
  // The cast gives null for a null or foreign asset, and the counter then keeps the station it
  // had.
  if (const auto* kind = dynamic_cast<const CookingCounterSO*>(furnitureBaseSo))
    cookingStationData = kind->cookingStationDataSo.get();
}

int CookingCounterFurniture::GetSellPrice() const {
  return cookingStationData ? cookingStationData->GetCurrentPrice() : SingleInteractFurniture::GetSellPrice();
}

// Measures the kind passed in, not the stored one; without a cooking counter kind the counter's
// own furnitureSize answers.
BaseClass::FurnitureBase::Size CookingCounterFurniture::GetCurrentSize(const FurnitureBaseSO* furnitureBaseSo) const {
  const auto* kind = dynamic_cast<const CookingCounterSO*>(furnitureBaseSo);
  return kind ? kind->furnitureSize : furnitureSize;
}

void CookingCounterFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  SingleInteractFurniture::SetupFurnitureData(isSetFurnitureBaseSoData);
  furnitureType = BaseClass::FurnitureType::CookingCounter;
  // Set before the early return below, so the click target matches the binding even when the
  // counter has no kind.
  SetPopupTarget(cookingOrderIndex != 0);
  const CookingCounterSO* kind = GetCookingCounterSo();
  if (!kind) return;
  cookingStationData = kind->cookingStationDataSo.get();
  furnitureSize = kind->furnitureSize;
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this)) {
    sprite->SetShadowSprite(kind->shadowSprite, kind->shadowPosition);
    sprite->SetLook(kind->spriteLibraryList, colorIndex, kind->name());
  }
  // The sorting layer is derived from the grid position, so a counter that is not placed yet keeps
  // its effect's sorting.
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this); effect && currentGridPosition)
    effect->SetSorting(Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(*currentGridPosition), 30);
}

void CookingCounterFurniture::LayOutFootprint() {
  const std::optional<NotInteract::CounterLayout> layout =
      NotInteract::CookingCounterLayout(GetCurrentSize(), Grid::GridSystem::GetCellSize());
  if (!layout) return;
  NotInteract::ApplySprite(MainSpritePart(), layout->footprint);
  NotInteract::ApplyCollider(BlockGrid.Get(*this), layout->footprint);
  zeve::GameObject* target = clickCookingCounterPopupCollider.Get(*this);
  // Only width and horizontal offset follow the footprint; the collider's height and vertical
  // offset stay as they were.
  if (zeve::BoxCollider2D* popup = target ? target->GetComponent<zeve::BoxCollider2D>() : nullptr) {
    popup->size.x = layout->popupWidth;
    popup->offset.x = layout->popupOffsetX;
  }
}

void CookingCounterFurniture::SetupSelect() {
  if (!isSetupSelect) return;
  auto [width, height] = GetFurnitureSize();
  const zeve::Transform* picture = MainSpritePart();
  PlaceSelectAt(static_cast<float>(width), static_cast<float>(height), picture ? std::optional<float>(picture->localPosition.x) : std::nullopt, 0.f);
  CookingCounterSprite* sprite = cookingCounterSprite.Get(*this);
  zeve::SpriteRenderer* shadow = sprite ? sprite->shadowSprite.Get(*sprite) : nullptr;
  // The frame is placed by now; only the sorting below needs a grid position.
  if (!currentGridPosition) return;
  const std::string& layer = Utilities::SortingOrderByGird::GetSortingLayerNameFurniture(*currentGridPosition);
  if (shadow) {
    shadow->SetSortingLayerName(layer);
    shadow->sortingOrder = Utilities::SortingOrderByGird::furnitureShadow;
  }
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this))
    effect->SetSorting(layer, Utilities::SortingOrderByGird::effectOnFurniture);
}

void CookingCounterFurniture::SetupDeleteSelect() {
  PlaceSelectAt(static_cast<float>(GetFurnitureSize().first), 3.f, std::nullopt, Grid::GridSystem::GetCellSize().y);
}

// The look list comes from the stored kind; the asset passed in goes to the base class only.
void CookingCounterFurniture::UpdateSprite(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colour) {
  SingleInteractFurniture::UpdateSprite(furnitureBaseSo, colour);
  const CookingCounterSO* kind = GetCookingCounterSo();
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this); sprite && kind)
    sprite->SetLook(kind->spriteLibraryList, colour, kind->name());
}

void CookingCounterFurniture::UpgradeFurniture(int index) {
  // Stored so that a later SetupFurnitureData, which reads colorIndex, shows the same look again.
  colorIndex = index;
  if (EffectPoolingManager* effects = EffectPoolingManager::Instance)
    effects->GetEffectFromPool("LevelUpKitchen", transform().position().xy());
  const CookingCounterSO* kind = GetCookingCounterSo();
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this); sprite && kind)
    sprite->SetLook(kind->spriteLibraryList, index, kind->name());
}

// The id must not be 0: that value means free, yet the click target would still be switched on.
void CookingCounterFurniture::SetFreeCookingOrderIndexList(int id) {
  if (cookingOrderIndex != 0) return;
  cookingOrderIndex = id;
  SetPopupTarget(true);
}

float CookingCounterFurniture::GetCookingTimer() const {
  const CharacterWorkBehavior* holder = worker.characterWork.get();
  const InteractTimer* timer = holder ? holder->interactTimer.get() : nullptr;
  return timer ? timer->GetDuration() : 0.f;
}

// Null without a board, for a free counter, or when the lookup finds nothing. A non-null result
// also proves that the board exists, which callers rely on when they use the board unchecked.
CookingOrder* CookingCounterFurniture::BoundOrder() const {
  const WorkManager* board = WorkManager::Instance;
  return board && cookingOrderIndex != 0 ? board->GetCookingOrderById(cookingOrderIndex) : nullptr;
}

// Counts the open lines of the carried ingredient and takes off those that other deliverers at
// this counter are already filling. With two open lines and one other cook handing in the same
// ingredient, 2 - 1 = 1 and the delivery is needed; with two such cooks it is 0 and refused.
bool CookingCounterFurniture::CarriesNeededIngredient(const CharacterWorkBehavior& employee) const {
  const WorkManager* board = WorkManager::Instance;
  const CookingOrder* order = BoundOrder();
  if (!order || !employee.foodInHand) return false;
  SendIngredientRef entry = WorkManager::GetSendIngredientByEmployee(board->sendIngredientList, &employee);
  if (!entry || entry->cookingCookingOrderId != cookingOrderIndex) return false;
  const BaseIngredientData* ingredient = entry->ingredientData;
  auto missing = std::count_if(order->ingredientList.begin(), order->ingredientList.end(),
                               [ingredient](const DeliverIngredient& line) { return !line.isDeliver && line.ingredientData == ingredient; });
  // Lines of that ingredient other cooks are handing in right now are taken.
  for (const zeve::Ref<CharacterWorkBehavior>& other : sendIngredientEmployeeList) {
    // The employee itself is skipped, otherwise a cook already in the list would use up the very
    // line it is filling. References to employees that are gone are skipped too.
    if (!other || other.get() == &employee) continue;
    SendIngredientRef theirs = WorkManager::GetSendIngredientByEmployee(board->sendIngredientList, other.get());
    if (theirs && theirs->ingredientData == ingredient) --missing;
  }
  return missing > 0;
}

bool CookingCounterFurniture::HasBoundDishToCook(const CharacterWorkBehavior& employee) const {
  const WorkManager* board = WorkManager::Instance;
  const CookingOrder* order = BoundOrder();
  if (!order || !order->foodOrder || employee.foodInHand) return false;
  // Dishes are matched by menu and customer, so the same menu ordered by another customer does not
  // count.
  FoodOrderRef dish = WorkManager::GetReserveOrder(board->goToCookList, &employee);
  return dish && dish->menu.get() == order->foodOrder->menu.get() &&
         dish->customer.get() == order->foodOrder->customer.get();
}

bool CookingCounterFurniture::IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) {
  if (!BoundOrder() || characterWorkBehavior.isWorking) return false;
  if (CarriesNeededIngredient(characterWorkBehavior)) return true;
  // The slot matters to cooks only: a deliverer has already passed above, even while someone holds
  // the counter.
  return !worker.characterWork && HasBoundDishToCook(characterWorkBehavior);
}

// This task picks the path in both Interact and FinishInteract, so it must not change between
// them. A deliverer whose task changed would end up in FinishCookFood, which ignores anyone not
// holding the counter, and would stay in the delivering list.
bool CookingCounterFurniture::IsSendIngredient(const CharacterWorkBehavior& characterWorkBehavior) const {
  return characterWorkBehavior.taskIndex == TaskType::PrepareIngredient;
}

void CookingCounterFurniture::ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) {
  if (IsSendIngredient(characterWorkBehavior)) return;  // deliverers work side by side without the slot
  // Checked again here because the slot may have been taken; a cook who fails gets no error, but
  // CookFood later ignores whoever does not hold the counter.
  if (!worker.characterWork && characterWorkBehavior.taskIndex == TaskType::CookFood &&
      HasBoundDishToCook(characterWorkBehavior))
    worker = BaseClass::Worker(&characterWorkBehavior);
}

// Unlike IsCanReserve this ignores the slot and isWorking, so the cook who already holds the
// counter still passes.
bool CookingCounterFurniture::IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) {
  return CarriesNeededIngredient(characterWorkBehavior) || HasBoundDishToCook(characterWorkBehavior);
}

void CookingCounterFurniture::Interact(CharacterWorkBehavior& characterWorkBehavior) {
  if (IsSendIngredient(characterWorkBehavior)) {
    SendIngredient(characterWorkBehavior);
    return;
  }
  CookFood(characterWorkBehavior);
}

void CookingCounterFurniture::FinishInteract(CharacterWorkBehavior& characterWorkBehavior) {
  if (IsFinishSendIngredient(characterWorkBehavior)) {
    FinishSendIngredient(characterWorkBehavior);
    return;
  }
  FinishCookFood(characterWorkBehavior);
}

void CookingCounterFurniture::SendIngredient(CharacterWorkBehavior& characterWorkBehavior) {
  const bool already = std::any_of(sendIngredientEmployeeList.begin(), sendIngredientEmployeeList.end(),
                                   [&](const zeve::Ref<CharacterWorkBehavior>& e) { return e.get() == &characterWorkBehavior; });
  // A repeated call during the same delivery must not add a second entry or restart the interact
  // time.
  if (already) return;
  // Asked again on arrival, since other deliverers may have filled the last open line in the
  // meantime. This must run before the employee joins the list and before any state is marked.
  if (!CarriesNeededIngredient(characterWorkBehavior)) {
    zeve::Log::Warning("[CookingCounterFurniture]" + gameObject().name() + " refuses what " +
                       characterWorkBehavior.gameObject().name() + " brings: its order does not need it");
    ReleaseHolder(&characterWorkBehavior);
    return;
  }
  TraceWorkStep("CookFood", characterWorkBehavior, false);
  PlayOnScreen(SoundKitchen::CookingCounterSendIngredient);
  // Keeps CookFood from starting until the last deliverer is done.
  worker.working = true;
  sendIngredientEmployeeList.emplace_back(&characterWorkBehavior);
  characterWorkBehavior.isWorking = true;
  characterWorkBehavior.SetInteractTime(EmployeeStatusData::Get(&EmployeeStatusData::sendIngredientDuration));
}

void CookingCounterFurniture::FinishSendIngredient(CharacterWorkBehavior& characterWorkBehavior) {
  auto it = std::find_if(sendIngredientEmployeeList.begin(), sendIngredientEmployeeList.end(),
                         [&](const zeve::Ref<CharacterWorkBehavior>& e) { return e.get() == &characterWorkBehavior; });
  if (it == sendIngredientEmployeeList.end()) return;
  TraceWorkStep("FinishCookFood", characterWorkBehavior, false);
  PlayOnScreen(SoundKitchen::CookingCounterFinishSendIngredient);
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->PlayFinishAnimation();
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this)) sprite->PlayInteractAnimation();
  sendIngredientEmployeeList.erase(it);
  // Dropped before the empty test, so that an employee destroyed while delivering cannot leave
  // worker.working set.
  std::erase_if(sendIngredientEmployeeList, [](const zeve::Ref<CharacterWorkBehavior>& e) { return !e; });
  // With two deliverers, the first to finish leaves one entry and the flag stays set; the second
  // empties the list and clears it.
  if (sendIngredientEmployeeList.empty()) worker.working = false;

  WorkManager* board = WorkManager::Instance;
  SendIngredientRef entry =
      board ? WorkManager::GetSendIngredientByEmployee(board->sendIngredientList, &characterWorkBehavior) : nullptr;
  // When the order or the entry is gone, the board is left alone, but the employee is still
  // released below.
  if (CookingOrder* order = BoundOrder(); order && entry) {
    // The line has to be marked as delivered before CheckIsCanCook looks at the order, or the last
    // ingredient would not count.
    order->SendIngredient(entry->ingredientData);
    board->RemoveSendIngredient(entry);
    board->CheckIsCanCook(cookingOrderIndex);
  }
  characterWorkBehavior.SendPreparationFood();
  ReleaseHolder(&characterWorkBehavior);
  characterWorkBehavior.isWorking = false;
  if (FurniturePopupManager* popups = FurniturePopupManager::Instance) popups->SetSendIngredientCookingCounter(this);
}

void CookingCounterFurniture::CookFood(CharacterWorkBehavior& characterWorkBehavior) {
  // Ignores a cook without the slot, a repeated call during cooking, and a start while deliveries
  // are running.
  if (!worker.IsHeldBy(characterWorkBehavior) || worker.working) return;
  const WorkManager* board = WorkManager::Instance;
  FoodOrderRef dish = board ? WorkManager::GetReserveOrder(board->goToCookList, &characterWorkBehavior) : nullptr;
  const MenuData* menu = dish ? dish->menu.get() : nullptr;
  if (!menu) {
    zeve::Log::Warning("[CookingCounterFurniture]" + characterWorkBehavior.gameObject().name() + " has no dish to cook at " +
                       gameObject().name());
    // Giving up has to free the slot too, because IsCanReserve turns cooks away while
    // worker.characterWork is set.
    worker.ResetValue();
    ReleaseHolder(&characterWorkBehavior);
    return;
  }
  TraceWorkStep("CookFood", characterWorkBehavior, false);
  worker.working = true;
  // Kept for FinishCookFood, which takes the dish from here instead of searching the board again.
  worker.reserveFood = dish;
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->PlayStartAnimation();
  characterWorkBehavior.isWorking = true;
  const CookingStationDataSO* station = cookingStationData.get();
  // The two durations add up: a dish of 10 at a station with 2 takes 12, and without a station it
  // takes 10.
  characterWorkBehavior.SetInteractTime(menu->cookDuration + (station ? station->GetInteractDuration() : 0.f));
  if (const CookingCounterSO* kind = GetCookingCounterSo()) PlayOnScreen(kind->cookingSound);
  if (FurniturePopupManager* popups = FurniturePopupManager::Instance) popups->SetCookCookingCounter(this);
}

void CookingCounterFurniture::FinishCookFood(CharacterWorkBehavior& characterWorkBehavior) {
  // A second finish call stops here, because the first one cleared worker.working and the slot.
  if (!worker.IsHeldBy(characterWorkBehavior) || !worker.working) return;
  TraceWorkStep("FinishCookFood", characterWorkBehavior, false);
  PlayOnScreen(SoundKitchen::CookingCounterFinishCookFood);
  worker.working = false;
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->PlayFinishAnimation();
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this)) sprite->FinishInteractAnimation();

  WorkManager* board = WorkManager::Instance;
  // Copied out first, since worker is reset before this method ends.
  FoodOrderRef dish = worker.reserveFood;
  if (board) {
    board->AddCookList(dish);
    // Needs the old id, so it runs before the index is cleared.
    board->RemoveCookingCookingOrderList(cookingOrderIndex);
  }
  cookingOrderIndex = 0;
  if (dish) characterWorkBehavior.CollectCookFood(*dish);  // none when the board was emptied meanwhile
  ReleaseHolder(&characterWorkBehavior);
  worker.ResetValue();
  if (FurniturePopupManager* popups = FurniturePopupManager::Instance) popups->CheckToCloseCookingCounterPopup(this);
  // Hidden before the counter is offered to the board: a new order bound by the call below shows
  // the target again, and hiding it afterwards would leave a bound counter without its click
  // target.
  SetPopupTarget(false);
  // Must stay last. SetFreeCookingOrderIndexList ignores a counter whose index is not 0, so the
  // old order has to be cleared before a new one can be bound.
  if (board) board->AddCookingCookingOrderList(this);
}

// Clears the counter's side only and does not touch the board. Deliveries under way are forgotten,
// so a late FinishSendIngredient finds no entry in the list and returns.
void CookingCounterFurniture::ResetInteractFurniture() {
  SingleInteractFurniture::ResetInteractFurniture();
  cookingOrderIndex = 0;
  sendIngredientEmployeeList.clear();
  if (CookingCounterSprite* sprite = cookingCounterSprite.Get(*this)) sprite->FinishInteractAnimation();
  if (InteractCounterEffect* effect = interactCounterEffect.Get(*this)) effect->StopCurrentAnimation();
  // The café closed: an open pop-up of this counter would show an order the board dropped.
  if (FurniturePopupManager* popups = FurniturePopupManager::Instance) popups->CheckToCloseCookingCounterPopup(this);
  SetPopupTarget(false);
}

void CookingCounterFurniture::SetPopupTarget(bool shown) {
  if (zeve::GameObject* target = clickCookingCounterPopupCollider.Get(*this)) target->SetActive(shown);
}

}  // namespace Furniture::MultiInteract
