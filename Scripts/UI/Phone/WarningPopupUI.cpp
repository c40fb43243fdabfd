/*
 * Shows a warning by chaining tweens on one handle: the pop-in's end starts a delayed shrink, and
 * the shrink's end hides the panel. The click map of a dedicated PlayerInput is switched on for
 * the wait and off once the panel is hidden. Two flags guard the overlap: scalingIn_ keeps a
 * running pop-in from restarting, and isPlaying keeps clicks from closing a warning that has just
 * arrived.
 */
#include "Scripts/UI/Phone/WarningPopupUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/UI/Phone/PopupMotion.h"

ZEVE_REGISTER_COMPONENT(WarningPopupUI);

namespace {
PlayerInput* WarningInput() {
  auto* hub = Controller::PlayerInputManager::Instance;
  return hub ? hub->warningPopupPlayerInput.get() : nullptr;
}
}  // namespace

void WarningPopupUI::Awake() {
  PlayerInput* input = WarningInput();
  if (!input || !input->PlayerActionMaps.LeftClick) return;
  inputHub_ = Controller::PlayerInputManager::Instance;
  zeve::Ref<WarningPopupUI> self(this);
  // The input object may outlive this pop-up, so the handler holds a Ref and does nothing once the
  // pop-up is gone.
  input->PlayerActionMaps.LeftClick->started.Add([self](const zeve::InputActionContext&) {
    if (WarningPopupUI* popup = self.get()) popup->OnPerformed();
  });
}

void WarningPopupUI::OnDestroy() {
  tween_.Kill();
  SetClickMap(false);
}

// The const_cast is there because resolving a SceneRef needs non-const access; nothing visible
// changes.
bool WarningPopupUI::IsShown() const {
  zeve::RectTransform* p = const_cast<WarningPopupUI*>(this)->panel.Get(*this);
  return p && p->gameObject().activeSelf();
}

void WarningPopupUI::Show(bool shown) {
  if (zeve::RectTransform* p = panel.Get(*this)) p->gameObject().SetActive(shown);
  if (zeve::RectTransform* b = panelBackground.Get(*this)) b->gameObject().SetActive(shown);
}

void WarningPopupUI::SetClickMap(bool enabled) {
  if (!inputHub_) return;  // the hub is gone or never was
  if (PlayerInput* input = WarningInput()) {
    if (enabled)
      input->Enable();
    else
      input->Disable();
  }
}

bool WarningPopupUI::PointerOverUI() {
  if (BuildingSystem* building = BuildingSystem::Instance) return building->pointerOverUI;
  return zeve::EventSystem::IsPointerOverUI();
}

void WarningPopupUI::OpenWarningPopup(WarningText warning) {
  isPlaying = true;
  if (zeve::Text* label = warningText.Get(*this)) {
    const WarningTextData* data = warningTextData.get();
    label->SetText(data ? data->GetText(warning) : std::string(ToString(warning)));
  }
  if (scalingIn_) return;  // the new text rides on the running pop-in
  zeve::RectTransform* p = panel.Get(*this);
  if (!p) return;
  tween_.Kill();
  PopupMotion::SetScale(p->gameObject(), 0);
  Show(true);
  PopupMotion::Centre(*p);
  scalingIn_ = true;
  // scalingIn_ drops before the close is started, so a warning arriving from here on replays the
  // pop-in. With the default openDuration a warning lasts 0.2 + 3 + 0.2 = 3.4 s.
  tween_ = PopupMotion::ScaleTo(p->gameObject(), 1, PopupMotion::kPopSeconds, zeve::Ease::InCubic, [this] {
    scalingIn_ = false;
    CloseWarningPopup();
    isPlaying = false;
  });
}

void WarningPopupUI::CloseWarningPopup() {
  zeve::RectTransform* p = panel.Get(*this);
  if (!p) return;
  tween_.Kill();
  scalingIn_ = false;
  SetClickMap(true);
  tween_ = PopupMotion::ScaleTo(p->gameObject(), 0, PopupMotion::kPopSeconds, zeve::Ease::OutCirc, [this] {
             Show(false);
             SetClickMap(false);
           });
  // The delay holds back the shrink, so the panel stays at full size and clickable for
  // openDuration seconds.
  tween_.SetDelay(openDuration);
}

void WarningPopupUI::FastCloseWarningPopUp() {
  zeve::RectTransform* p = panel.Get(*this);
  if (!p) return;
  tween_.Kill();
  scalingIn_ = false;
  tween_ = PopupMotion::ScaleTo(p->gameObject(), 0, PopupMotion::kPopSeconds, zeve::Ease::OutCubic, [this] {
    Show(false);
    SetClickMap(false);
  });
}

void WarningPopupUI::CloseUI() {
  tween_.Kill();
  scalingIn_ = false;
  isPlaying = false;
  Show(false);
  SetClickMap(false);
}

void WarningPopupUI::OnPerformed() {
  // The isPlaying test matters when a warning arrives during another's wait: the click map is
  // still on while the new text pops in.
  if (!IsShown() || PointerOverUI() || isPlaying) return;
  FastCloseWarningPopUp();
}
