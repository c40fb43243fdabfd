// The phone's tutorial hooks: locks and unlocks step by step, the app grid held on its first row,
// the world arrow over the cells the pages name, and the fresh save at the end.
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Furniture/ClickInteractManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/CustomUI/AppSlot.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

// Each entry is a page's arrow name, its zone and the cell's x and y. OpenTutorialArrow compares
// names exactly and takes the first match, so a changed spelling loses the arrow and a second
// entry of the same name is never reached.
std::vector<TutorialArrowCell> DefaultTutorialArrowCells() {
  using Zone::ShopZone;
  return {{"PlantCoffee", ShopZone::Farm, 17, 3},          {"HarvestCoffee", ShopZone::Farm, 19, 3},
          {"PlaceCoffeeMaker", ShopZone::Kitchen, 13, 3},  {"PlaceMill", ShopZone::Kitchen, 12, 3},
          {"FoodDeliveryKitchen", ShopZone::Kitchen, 11, 3}, {"DeliveryStationDinner", ShopZone::Diner, 8, 3},
          {"DoorDinner", ShopZone::Diner, 6, 3},           {"TableDinner", ShopZone::Diner, 4, 3},
          {"ChairDinner", ShopZone::Diner, 2, 3}};
}

namespace {
CustomButton* Button(zeve::SceneRef<CustomButton>& ref, const UIPhone& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetButton(CustomButton* b, bool on) {
  if (b) b->SetInteractable(on);
}
// Null for a missing slot as well as for a slot without a button; SetButton accepts both.
CustomButton* SlotButton(AppSlot* slot) { return slot && !slot->button.empty() ? slot->button.Get(*slot) : nullptr; }

// The focus timer's start and set-time buttons.
void SetTimerButtons(PomodoroUI* timer, bool on) {
  if (timer) timer->SetAllButtonTutorial(on);
}

// Goes through the static instance instead of a member, so with no phone or no tutorial UI the
// answer is simply false.
bool TutorialRuns() {
  const UIPhone* phone = UIPhone::Instance;
  const UI::UITutorial* tutorial = phone ? phone->tutorialUI() : nullptr;
  return tutorial && tutorial->IsTutorial;
}
}  // namespace

// ---- slots ----

void UIPhone::UnlockTutorialSlot(zeve::Ref<AppSlot>& slot) {
  AppSlot* s = slot.get();
  if (!s) return;
  // Done before the search below, so a slot that already has its handler is still enabled again.
  s->SetInteractable(true);
  // One handler per slot, however many pages unlock it: a click must raise onClickBuild once.
  for (auto& [owner, token] : tutorialClicks_)
    if (owner.get() == s) return;
  // The token is stored with its slot because LockTutorialSlot needs it to take off this handler
  // alone and leave the button's others in place.
  if (CustomButton* b = SlotButton(s)) tutorialClicks_.emplace_back(zeve::Ref<AppSlot>(s), b->onClick.Add([this] { OnClickButton(); }));
}

void UIPhone::LockTutorialSlot(zeve::Ref<AppSlot>& slot) {
  AppSlot* s = slot.get();
  CustomButton* b = SlotButton(s);
  // A button that is already off leaves the handler list untouched. OpenButtonForTutorial switches
  // buttons off directly, so an entry may outlive its lock; UnlockTutorialSlot finds it and adds
  // no second one.
  if (!b || !b->interactable()) return;  // locked already
  for (auto it = tutorialClicks_.begin(); it != tutorialClicks_.end(); ++it)
    if (it->first.get() == s) {
      b->onClick.Remove(it->second);
      tutorialClicks_.erase(it);
      // The erase has made the iterator invalid, so the loop must end here; one entry per slot
      // means there is nothing more to find.
      break;
    }
  s->SetInteractable(false);
}

void UIPhone::OpenButtonForTutorial() {
  for (auto* ref : {&closeButton, &backgroundButton, &storageCustomButton, &settingCustomButton})
    SetButton(Button(*ref, *this), false);
  SetTimerButtons(pomodoroUI.get(), false);
  HidePageArrows();
  // Every slot's button is locked with its icon left as it is.
  for (auto& slot : allAppSlots) SetButton(SlotButton(slot.get()), false);
  // Must follow the loop that locks the slots, or the one app the player needs would be locked
  // with the rest.
  UnlockTutorialSlot(farmButton);
  isTutorial = true;
  SetCanInteract(true);
}

void UIPhone::OpenStationTutorial() { UnlockTutorialSlot(stationButton); }

void UIPhone::OpenBuildingTutorial() {
  UnlockTutorialSlot(buildingButton);
  isTutorial = true;
}

void UIPhone::CloseButtonForTutorial() { LockTutorialSlot(farmButton); }
void UIPhone::CloseStationForTutorial() { LockTutorialSlot(stationButton); }
void UIPhone::CloseBuildingTutorial() { LockTutorialSlot(buildingButton); }

// Gives back what OpenButtonForTutorial took away: the phone's buttons, the timer and the slots.
// The entries in tutorialClicks_ stay.
void UIPhone::OpenRestaurantTutorial() {
  if (AppSlot* farm = farmButton.get()) farm->SetInteractable(true);
  if (CustomButton* close = Button(closeButton, *this)) {
    close->SetInteractable(true);
    close->gameObject().SetActive(true);
  }
  for (auto* ref : {&backgroundButton, &storageCustomButton, &settingCustomButton}) SetButton(Button(*ref, *this), true);
  SetTimerButtons(pomodoroUI.get(), true);
  for (auto& slot : allAppSlots) SetButton(SlotButton(slot.get()), true);
  if (auto* input = Controller::PlayerInputManager::Instance) input->SetEscInput(true);
  isTutorial = false;
  isCannotOpenUI = false;
}

void UIPhone::OnClickButton() {
  // The test keeps a handler left on a slot silent once the tutorial is over, when the same button
  // serves ordinary play.
  if (TutorialRuns()) onClickBuild.Invoke();
}

void UIPhone::SetCanInteract(bool value) {
  // While the tutorial runs a false is overruled, so world clicks stay on: SetCanInteract(false)
  // passes true then and false otherwise.
  if (ClickInteractManager* clicks = ClickInteractManager::Instance) clicks->SetCanInteract(value || TutorialRuns());
}

// ---- the app grid ----

void UIPhone::OnStartTutorial() {
  if (zeve::ScrollRect* scroll = appSlotScrollRect.get()) {
    // Leftover scrolling speed is stopped before the position is set, so it can't carry the grid
    // off the first row.
    scroll->StopMovement();
    scroll->SetNormalizedPosition({0, 1});  // the first row, where the building slots stand
    scroll->SetEnabled(false);
  }
  isPageUp = true;
  HidePageArrows();
}

void UIPhone::OnEndTutorial() {
  if (zeve::ScrollRect* scroll = appSlotScrollRect.get()) {
    scroll->SetEnabled(true);
    // The arrows follow the place the grid really has, as the player may scroll again from here.
    SetPageArrows(scroll->normalizedPosition().y);
  } else {
    // Without a scroll rect the grid is put on its upper page, the state OnStartTutorial noted in
    // isPageUp.
    MovePageTo(true);
  }
  if (BackgroundManager* background = BackgroundManager::Instance) background->SetInteracableExpandSign(true);
}

// ---- saving ----

bool UIPhone::SaveGameFromTutorial() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) {
    zeve::Log::Error("[UIPhone]SaveGameFromTutorial: no save system, the tutorial's café is not saved");
    return false;
  }
  // Success is judged by whether this count grows during the calls below: from 2 to 3 is a
  // failure, while failures from before the call don't matter.
  const long failedBefore = saves->FailedSaves();
  saves->SetNewSave();
  saves->Save(false);  // every section, the layout among them
  saves->StartMainSaveFromCache();
  // Checked after both steps, so a failure in either of them returns false and is logged with the
  // last error.
  if (saves->FailedSaves() != failedBefore) {
    zeve::Log::Error("[UIPhone]SaveGameFromTutorial failed: " + saves->LastSaveError());
    return false;
  }
  zeve::Log::Info("[UIPhone]SaveGameFromTutorial: slot " + std::to_string(Save::SaveSystem::Slot) + " saved");
  return true;
}

// ---- the world arrow ----

void UIPhone::OpenTutorialArrow(const std::string& name) {
  // With no grid there is no arrow to show, and the name isn't even looked up.
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return;
  for (const TutorialArrowCell& cell : tutorialArrowCells)
    if (cell.name == name) {
      grid->OpenPointArrow(cell.zone, zeve::Vector2{static_cast<float>(cell.x), static_cast<float>(cell.y)});
      return;
    }
  zeve::Log::Error("[UIPhone]No tutorial arrow cell named " + name);
  // An unknown name also closes the arrow, so one opened for an earlier page doesn't go on
  // pointing at the wrong cell.
  grid->ClosePointArrow();
}

void UIPhone::OpenPointArrowFoodDeliverDinner() {
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->OpenPointArrowFoodDeliverDinner();
}

void UIPhone::ClosePointArrow() {
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->ClosePointArrow();
}
