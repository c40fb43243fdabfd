/*
 * Decides which pop-up is open and closes it when its subject goes away. Click pop-ups share
 * isOpen and currentMode, while the farm pop-up has its own isOpenHover and hoverFurniture_. Each
 * click opener hides the other pop-ups, records its mode, and lets Toggle choose between closing
 * the same target and showing a new one. Closing happens in two ways: Update checks the open
 * pop-up each frame, and the CheckToClose methods act at once when told that a particular target
 * is finished. The target held by each pop-up is what these checks compare, so it must be set
 * before Show and is dropped by Hide.
 */
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Controller/GameState.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"

ZEVE_REGISTER_COMPONENT(FurniturePopupManager);

using Furniture::BaseClass::FarmInteractFurniture;
using Furniture::BaseClass::FurnitureBase;
using Furniture::MultiInteract::CookingCounterFurniture;
using Furniture::SingleInteract::PreparationCounterFurniture;

namespace {

void PlayUi(SoundUI sound) {
  if (SonavoPlaySound* player = SonavoPlaySound::Instance) player->Play(sound);
}

// A piece counts as gone when the reference is null and also while it is only marked isDeleting.
bool Alive(const FurnitureBase* piece) { return piece && !piece->isDeleting; }

// Without a GameState instance this is false, so the pop-ups work as outside building mode.
bool InBuildMode() {
  return Controller::GameState::Instance && Controller::GameState::Instance->currentState == Controller::State::Build;
}

}  // namespace

void FurniturePopupManager::Update() {
  if (InBuildMode()) {
    if (isOpen) CloseAllClickPopup();
    if (isOpenHover) CloseAllHoldPopup();
    return;
  }
  // HideOthers clears hoverFurniture_ but leaves isOpenHover set. The null piece then fails Alive
  // here, and the flag is cleared on the next Update outside building mode.
  if (isOpenHover && !Alive(hoverFurniture_.get())) CloseAllHoldPopup();
  if (!isOpen) return;
  if (currentMode == PopupMode::CookingCounter) {
    CookingCounterPopup* popup = cookingCounterPopup.Get(*this);
    const CookingCounterFurniture* counter = popup ? popup->cookingCounterFurniture.get() : nullptr;
    // The order id is compared as well as the counter, because a counter can move on while it
    // still stands. If the pop-up was opened for order 7 and the counter now holds 8 or 0, it
    // closes rather than show a stale order.
    if (popup && popup->IsShown() && (!Alive(counter) || counter->cookingOrderIndex != popup->cookingOrderId))
      CloseAllClickPopup();
  } else if (currentMode == PopupMode::ProcessedCounter) {
    PreparationCounterPopup* popup = preparationCounterPopup.Get(*this);
    const PreparationCounterFurniture* counter = popup ? popup->preparationCounterFurniture.get() : nullptr;
    if (popup && popup->IsShown() && (!Alive(counter) || !counter->worker.working)) CloseAllClickPopup();
  }
}

// The kept pop-up is left untouched because the caller still has to compare its target; hiding it
// here would erase the target and make a second click look like a first. The farm pop-up is hidden
// whatever keep is.
void FurniturePopupManager::HideOthers(PopupMode keep) {
  if (FarmFurniturePopup* p = farmFurniturePopup.Get(*this)) p->Hide();
  hoverFurniture_.reset();
  if (keep != PopupMode::CookingCounter)
    if (CookingCounterPopup* p = cookingCounterPopup.Get(*this)) p->Hide();
  if (keep != PopupMode::ProcessedCounter)
    if (PreparationCounterPopup* p = preparationCounterPopup.Get(*this)) p->Hide();
  if (keep != PopupMode::Dish)
    if (PopupMenu* p = popupMenu.get()) p->Hide();
}

bool FurniturePopupManager::Toggle(bool sameTarget) {
  PlayUi(sameTarget ? SoundUI::Deny : SoundUI::Select);
  // isOpen is settled here for both outcomes, so the caller has only to hide or show its pop-up.
  isOpen = !sameTarget;
  return sameTarget;
}

void FurniturePopupManager::OpenCookingCounterPopup(CookingCounterFurniture* counter) {
  CookingCounterPopup* popup = cookingCounterPopup.Get(*this);
  if (!popup || !counter) return;
  HideOthers(PopupMode::CookingCounter);
  currentMode = PopupMode::CookingCounter;
  // Clicking counter A opens it, clicking A again closes it, and clicking B while A is shown
  // refills the same pop-up with B.
  if (Toggle(popup->IsShown() && popup->cookingCounterFurniture.get() == counter)) {
    popup->Hide();
    return;
  }
  popup->SetCookingCounterFurniture(counter);
  popup->Show();
}

void FurniturePopupManager::OpenPreparationCounterPopup(PreparationCounterFurniture* counter) {
  PreparationCounterPopup* popup = preparationCounterPopup.Get(*this);
  if (!popup || !counter) return;
  HideOthers(PopupMode::ProcessedCounter);
  currentMode = PopupMode::ProcessedCounter;
  if (Toggle(popup->IsShown() && popup->preparationCounterFurniture.get() == counter)) {
    popup->Hide();
    return;
  }
  popup->SetPreparationCounterFurniture(counter);
  popup->Show();
}

void FurniturePopupManager::OpenMenuPopup(MenuData* menu) {
  zeve::Log::Info("OpenMenuPopup =====");
  PopupMenu* popup = popupMenu.get();
  if (!popup || !menu) return;
  HideOthers(PopupMode::Dish);
  currentMode = PopupMode::Dish;
  // Targets are compared by menu, not by table: with one dish shown, clicking another table's dish
  // that has the same menu closes the pop-up.
  const bool same = Toggle(popup->IsShown() && popup->menuData.get() == menu);
  zeve::Log::Info(same ? "True" : "False");
  if (same) {
    popup->Hide();
    return;
  }
  popup->SetMenuData(menu);
  popup->Show();
}

// A null dish becomes a null menu, which the other overload ignores without a sound or a change of
// state.
void FurniturePopupManager::OpenMenuPopup(DishOnTable* dish) { OpenMenuPopup(dish ? dish->menuData.get() : nullptr); }

// Hovering plays no sound and leaves an open click pop-up and isOpen as they are.
void FurniturePopupManager::OpenFarmPopup(FarmInteractFurniture* piece) {
  isOpenHover = true;
  hoverFurniture_ = piece;
  if (FarmFurniturePopup* popup = farmFurniturePopup.Get(*this)) {
    popup->SetFarmInteractFurniture(piece);
    popup->Show();
  }
}

// All three are hidden without looking at currentMode, which keeps its last value; isOpen alone
// tells that nothing is open.
void FurniturePopupManager::CloseAllClickPopup() {
  if (!isOpen) return;
  if (CookingCounterPopup* p = cookingCounterPopup.Get(*this)) p->Hide();
  if (PreparationCounterPopup* p = preparationCounterPopup.Get(*this)) p->Hide();
  if (PopupMenu* p = popupMenu.get()) p->Hide();
  isOpen = false;
}

void FurniturePopupManager::CloseAllHoldPopup() {
  if (!isOpenHover) return;
  zeve::Log::Info("2.1 CloseAllHoldPopup");
  if (FarmFurniturePopup* p = farmFurniturePopup.Get(*this)) p->Hide();
  hoverFurniture_.reset();
  isOpenHover = false;
}

// True only when the cooking pop-up is visible, is the current mode and shows this very counter. A
// true result also guarantees that the pop-up reference resolves, which is why callers use it
// without a null check.
bool FurniturePopupManager::CookingShows(const CookingCounterFurniture* counter) {
  CookingCounterPopup* popup = cookingCounterPopup.Get(*this);
  return counter && popup && popup->IsShown() && currentMode == PopupMode::CookingCounter &&
         popup->cookingCounterFurniture.get() == counter;
}

void FurniturePopupManager::CheckToCloseCookingCounterPopup(const CookingCounterFurniture* counter) {
  if (!CookingShows(counter)) return;
  isOpen = false;
  cookingCounterPopup.Get(*this)->Hide();
}

void FurniturePopupManager::CheckToClosePreparationCounterPopup(const PreparationCounterFurniture* counter) {
  PreparationCounterPopup* popup = preparationCounterPopup.Get(*this);
  if (!counter || !popup || !popup->IsShown() || currentMode != PopupMode::ProcessedCounter ||
      popup->preparationCounterFurniture.get() != counter)
    return;
  isOpen = false;
  popup->Hide();
}

void FurniturePopupManager::CheckToCloseFarmPopup(const FarmInteractFurniture* item) {
  FarmFurniturePopup* popup = farmFurniturePopup.Get(*this);
  if (!item || !popup || !popup->IsShown() || currentMode != PopupMode::Farm || popup->farmFurniture.get() != item) return;
  isOpenHover = false;
  hoverFurniture_.reset();
  popup->Hide();
}

// Each condition must hold, so news about a menu that is not on show leaves the open pop-up alone.
void FurniturePopupManager::CheckToCloseMenuPopup(const MenuData* menu) {
  PopupMenu* popup = popupMenu.get();
  if (!menu || !popup || !popup->IsShown() || currentMode != PopupMode::Dish || popup->menuData.get() != menu) return;
  isOpen = false;
  popup->Hide();
}

void FurniturePopupManager::SetSendIngredientCookingCounter(const CookingCounterFurniture* counter) {
  if (!CookingShows(counter)) return;
  CookingCounterPopup* popup = cookingCounterPopup.Get(*this);
  // Once the countdown runs, the pictures are left as they are. The last delivery therefore has to
  // be reported before SetCookCookingCounter, or its picture stays in the inactive color.
  if (!popup->isTiming) popup->SetCookingCounterFurnitureIngredient();
}

void FurniturePopupManager::SetCookCookingCounter(const CookingCounterFurniture* counter) {
  if (!CookingShows(counter)) return;
  CookingCounterPopup* popup = cookingCounterPopup.Get(*this);
  // A repeated call during the countdown does nothing. If lines are still missing, the timer step
  // keeps the preparing text and a later call can try again.
  if (!popup->isTiming) popup->SetCookingCounterFurnitureTimer();
}

// Asks the pop-up itself rather than isOpen or currentMode, as do the two getters below.
const CookingCounterFurniture* FurniturePopupManager::GetCookingCounterShown() {
  CookingCounterPopup* popup = cookingCounterPopup.Get(*this);
  return popup && popup->IsShown() ? popup->cookingCounterFurniture.get() : nullptr;
}

const PreparationCounterFurniture* FurniturePopupManager::GetPreparationCounterShown() {
  PreparationCounterPopup* popup = preparationCounterPopup.Get(*this);
  return popup && popup->IsShown() ? popup->preparationCounterFurniture.get() : nullptr;
}

const MenuData* FurniturePopupManager::GetMenuShown() {
  PopupMenu* popup = popupMenu.get();
  return popup && popup->IsShown() ? popup->menuData.get() : nullptr;
}
