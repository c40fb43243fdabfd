/*
 * Swaps the Open and Close buttons as the café's day starts and ends. Awake binds the clicks once,
 * and OnEnable picks the button from the day's state and hooks both sequences. A click hides its
 * own button, tells the day summary and starts its sequence; the hook, or Play itself when nothing
 * can play, then shows the other button.
 */
#include "Scripts/UI/Phone/HeaderUI/OpenAndCloseRestaurantButtonUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Transition/TransitionUI.h"

ZEVE_REGISTER_COMPONENT(OpenAndCloseRestaurantButtonUI);

namespace {
// Gives null for an unset reference, so callers need one test for both unset and unresolved.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void OpenAndCloseRestaurantButtonUI::Awake() {
  // A second run would add the handlers again, and one click would then act twice.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(openCustomButton, *this)) b->onClick.Add([this] { ClickOpen(); });
  if (CustomButton* b = Get(closeCustomButton, *this)) b->onClick.Add([this] { ClickClose(); });
  sequencePlayer_.Attach(Get(clipPlayer, *this));
}

void OpenAndCloseRestaurantButtonUI::OnEnable() {
  const TimeCircleManager* day = TimeCircleManager::Instance;
  // With no time manager the café counts as closed, so Open is offered.
  if (!day || day->isRealClose)
    EnableNextDayButton();
  else
    DisableNextDayButton();
  // Cleared first, so that enabling again cannot stack a second pair of hooks.
  hooks_.Clear();
  hooks_.Add(openRestaurant, [this] { DisableNextDayButton(); });
  hooks_.Add(closeRestaurant, [this] { EnableNextDayButton(); });
}

void OpenAndCloseRestaurantButtonUI::OnDisable() { hooks_.Clear(); }

void OpenAndCloseRestaurantButtonUI::ShowButton(zeve::SceneRef<CustomButton>& b, bool shown) {
  if (CustomButton* button = Get(b, *this)) button->gameObject().SetActive(shown);
}

void OpenAndCloseRestaurantButtonUI::EnableNextDayButton() {
  if (zeve::GameObject* go = Get(animationObject, *this)) go->SetActive(false);
  ShowButton(openCustomButton, true);
  ShowButton(closeCustomButton, false);
}

void OpenAndCloseRestaurantButtonUI::DisableNextDayButton() {
  if (zeve::GameObject* go = Get(animationObject, *this)) go->SetActive(false);
  ShowButton(closeCustomButton, true);
  ShowButton(openCustomButton, false);
}

void OpenAndCloseRestaurantButtonUI::ActiveButtonInteractable() {
  if (CustomButton* b = Get(openCustomButton, *this)) b->SetInteractable(true);
  if (CustomButton* b = Get(closeCustomButton, *this)) b->SetInteractable(true);
}

void OpenAndCloseRestaurantButtonUI::DeactiveButtonInteractable() {
  if (CustomButton* b = Get(openCustomButton, *this)) b->SetInteractable(false);
  if (CustomButton* b = Get(closeCustomButton, *this)) b->SetInteractable(false);
}

zeve::Routine OpenAndCloseRestaurantButtonUI::ActiveButtonInteractableWithDelay(float delay) {
  co_await zeve::WaitForSeconds{delay};
  ActiveButtonInteractable();
}

// onEnd runs only when there is no player or no clip. Otherwise the hook added in OnEnable for the
// same sequence does the swap, so the onEnd passed here must match that hook.
void OpenAndCloseRestaurantButtonUI::Play(zeve::ClipSequence& sequence, void (OpenAndCloseRestaurantButtonUI::*onEnd)()) {
  if (zeve::GameObject* go = Get(animationObject, *this)) go->SetActive(true);
  if (!sequencePlayer_.player() || sequence.empty()) {
    (this->*onEnd)();  // nothing to play: the other button shows at once
    return;
  }
  sequencePlayer_.Play(&sequence);
}

void OpenAndCloseRestaurantButtonUI::ClickOpen() {
  // Checked before anything changes, so a refusal leaves the button and the day as they were. With
  // no building system the check is skipped.
  if (BuildingSystem* building = BuildingSystem::Instance; building && !building->CheckCanClose()) return;
  ShowButton(openCustomButton, false);
  if (DailyTotalSummary::DailyTotalSummaryManager* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance) summary->StartNewDay();
  if (UIPhone* phone = UIPhone::Instance) phone->onClickOpenRestaurant.Invoke();
  Play(openRestaurant, &OpenAndCloseRestaurantButtonUI::DisableNextDayButton);
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Click, {openZeve.get(), nullptr});
}

void OpenAndCloseRestaurantButtonUI::ClickClose() {
  ShowButton(closeCustomButton, false);
  DeactiveButtonInteractable();
  // The transition may end after this object is gone, so the callback keeps a Ref and tests it
  // instead of capturing this.
  zeve::Ref<OpenAndCloseRestaurantButtonUI> self(this);
  auto wake = [self] {
    if (OpenAndCloseRestaurantButtonUI* ui = self.get()) ui->ActiveButtonInteractable();
  };
  // Added before CloseRestaurant, so a transition started by that call cannot end unheard.
  if (TransitionUI* transition = TransitionUI::Instance)
    transition->onTransitionInEnd.Add(wake);
  if (DailyTotalSummary::DailyTotalSummaryManager* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance) summary->CloseRestaurant(true);
  if (!TransitionUI::Instance) wake();  // no screen to cover: nothing to wait for
  Play(closeRestaurant, &OpenAndCloseRestaurantButtonUI::EnableNextDayButton);
}
