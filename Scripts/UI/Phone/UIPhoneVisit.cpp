// The phone's visit mode: while a friend's café is shown the player only looks and pops bubbles.
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace {
// A reference left unset gives null and is not resolved, so the callers below need only a null
// test.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const UIPhone& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

void ShowRect(zeve::RectTransform* rect, bool shown) {
  if (rect) rect->gameObject().SetActive(shown);
}

void ShowClock(const UIPhone& phone, bool shown) {
  if (DayCircleUI* clock = phone.dayCircleUI.get()) clock->gameObject().SetActive(shown);
}

// Both expansion signs take clicks, or neither.
void SetSignsInteractable(bool value) {
  if (BackgroundManager* background = BackgroundManager::Instance) background->SetInteracableExpandSign(value);
}

void SetOpenMenuKey(bool value) {
  if (auto* input = Controller::PlayerInputManager::Instance) input->SetOpenMenuInput(value);
}
}  // namespace

// Hides a different set by mode: fullscreen loses VisitZeveDisablePanel and the clock, otherwise
// phonePanel goes. The flag is set first and the event is raised last, so a listener finds the
// panels, signs and menu key already switched.
void UIPhone::EnableVisitZeveMode() {
  isVisitZeve = true;
  if (isFullscreenMode) {
    ShowRect(Get(VisitZeveDisablePanel, *this), false);
    ShowClock(*this, false);
  } else {
    ShowRect(Get(phonePanel, *this), false);
  }
  if (zeve::GameObject* hud = Get(moneyTipUI, *this)) hud->SetActive(false);
  SetSignsInteractable(false);
  SetOpenMenuKey(false);
  onVisitZeveEnable.Invoke();
}

// Shows phonePanel, VisitZeveDisablePanel and the clock without asking isFullscreenMode, so
// whatever either branch of EnableVisitZeveMode hid comes back even if the mode changed during the
// visit.
void UIPhone::DisableVisitZeveMode() {
  isVisitZeve = false;
  ShowRect(Get(phonePanel, *this), true);
  ShowRect(Get(VisitZeveDisablePanel, *this), true);
  ShowClock(*this, true);
  if (zeve::GameObject* hud = Get(moneyTipUI, *this)) hud->SetActive(true);
  SetSignsInteractable(true);
  SetOpenMenuKey(true);
  onVisitZeveDisable.Invoke();
}
