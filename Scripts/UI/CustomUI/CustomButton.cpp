/*
 * Adds hover growth, sounds and scroll-list drag rules to the toolkit button. Start finds the
 * surrounding list and a canvas group on its content. OnBeginDrag then picks the item or hands the
 * drag to the list, OnDrag feeds the list and OnEndDrag closes what was begun. isDraggingItem,
 * isOnlyDraging and draggingScroll_ carry that choice from call to call; ResetDrag clears them and
 * lets the content catch clicks again, also when the button is disabled during a drag.
 */
#include "Scripts/UI/CustomUI/CustomButton.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/Application.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Devices/WindowController.h"

ZEVE_REGISTER_COMPONENT(CustomButton);

void CustomButton::Start() {
  // A list that is already set is kept; otherwise the search starts at this object and climbs, so
  // the nearest one wins.
  if (!parentScrollRect)
    for (zeve::GameObject* g = &gameObject(); g; g = g->parent())
      if (auto* s = g->GetComponent<zeve::ScrollRect>()) {
        parentScrollRect = s;
        break;
      }
  zeve::ScrollRect* scroll = parentScrollRect.get();
  if (zeve::RectTransform* content = scroll ? scroll->content() : nullptr) {
    zeve::CanvasGroup* group = content->gameObject().GetComponent<zeve::CanvasGroup>();
    // Content without a canvas group gets one, because SetContentCatchesClicks works through its
    // blocksRaycasts.
    scrollContentCanvasGroup_ = group ? group : &content->gameObject().AddComponent<zeve::CanvasGroup>();
  }
}

void CustomButton::OnEnable() {
  Button::OnEnable();
  // Killed before the scale is reset, or a running hover tween would write over the reset value.
  scaleTween_.Kill();
  transform().localScale = {defaultScale, defaultScale, defaultScale};
}

void CustomButton::OnDisable() {
  Button::OnDisable();
  scaleTween_.Kill();
  transform().localScale = {defaultScale, defaultScale, defaultScale};
  // Hidden mid-drag, the drag never ends here: forget it so clicks work when shown again.
  if (draggingScroll_)
    if (zeve::ScrollRect* scroll = parentScrollRect.get()) {
      zeve::PointerEventData none;
      scroll->OnEndDrag(none);
    }
  ResetDrag();
}

void CustomButton::PlaySound(SoundUI sound) const {
  if (SonavoPlaySound* player = SonavoPlaySound::Instance) player->Play(sound);
}

void CustomButton::DOscale(float to, float /*seconds*/, zeve::Ease ease) {
  scaleTween_.Kill();
  zeve::Ref<zeve::GameObject> go(&gameObject());
  scaleTween_ = zeve::Tween::To([go] { return go ? go->transform().localScale : zeve::Vector3{1, 1, 1}; },
                                [go](zeve::Vector3 v) {
                                  if (go) go->transform().localScale = v;
                                },
                                zeve::Vector3{to, to, to}, kHoverSeconds, this)
                    .SetEase(ease)
                    .SetUpdate(true);
}

void CustomButton::DOrotate() {
  shakeTween_.Kill(true);
  zeve::Ref<zeve::GameObject> go(&gameObject());
  // Strength 5 degrees, ten shakes over the second, fading out to rest.
  shakeTween_ = zeve::Tween::Custom(nullptr,
                                    [go](float t) {
                                      if (!go) return;
                                      // The factor 1 - t shrinks the swing: at t = 0.025 the sine
                                      // is 1 and the angle 4.875 degrees, by t = 0.5 the limit is
                                      // 2.5, and at t = 1 it is 0.
                                      go->transform().localRotationZ =
                                          5.0f * (1.0f - t) * std::sin(t * 10.0f * 2.0f * std::numbers::pi_v<float>);
                                    },
                                    1.0f, this)
                    .SetEase(zeve::Ease::Linear)
                    .SetUpdate(true);
}

void CustomButton::OnPointerEnter(zeve::PointerEventData& d) {
  const bool windowLive = zeve::Application::isFocused() || (WindowController::Instance && WindowController::Instance->alwaysOnTop);
  if (!isNotAnimation && interactable() && windowLive) {
    onPointerEnter.Invoke();
    PlaySound(SoundUI::Hover);
    DOscale(scale, duration, zeve::Ease::OutBack);
  }
  Button::OnPointerEnter(d);
}

void CustomButton::OnPointerExit(zeve::PointerEventData& d) {
  onPointerExit.Invoke();
  // Unlike on enter, neither focus nor interactable is checked, so a grown button shrinks back
  // even if it lost one of them while hovered.
  if (!isNotAnimation) DOscale(defaultScale, duration, zeve::Ease::OutBack);
  Button::OnPointerExit(d);
  if (isDeselectAfterExit && zeve::EventSystem::selected() == rectTransformIfAny()) {
    // While this is set OnDeselect does not raise onDeselect, so listeners do not hear of a
    // deselection caused only by the pointer leaving.
    deselecting_ = true;
    zeve::EventSystem::SetSelected(nullptr);
    deselecting_ = false;
  }
}

bool CustomButton::OnPointerClick(zeve::PointerEventData& d) {
  // A click that arrives while the drag scrolls the list is swallowed, without sound or event.
  if (isOnlyDraging) return true;
  PlaySound(onSelectSound);
  onSelect.Invoke();
  Button::OnPointerClick(d);
  return true;
}

void CustomButton::OnSelect() { Button::OnSelect(); }

void CustomButton::OnDeselect() {
  if (!deselecting_) onDeselect.Invoke();
  Button::OnDeselect();
}

// A locked button counts too. isX and isY do not switch the rules on by themselves; they only
// choose the axis in OnBeginDrag.
bool CustomButton::UsesDragRules() const { return !interactable() || isCanDrag || isOnlyDrag || isDropOnYAndSlideOnX; }

bool CustomButton::OnInitializePotentialDrag(zeve::PointerEventData&) {
  // Without drag rules the scroll list above takes every drag itself.
  return parentScrollRect && UsesDragRules();
}

void CustomButton::SetContentCatchesClicks(bool on) {
  if (zeve::CanvasGroup* g = scrollContentCanvasGroup_.get()) g->blocksRaycasts = on;
}

void CustomButton::Pick(zeve::PointerEventData& d) {
  // Makes OnDrag and OnEndDrag leave the list alone for the rest of this drag.
  isDraggingItem = true;
  PlaySound(onSelectSound);
  onSelect.Invoke();
  Button::OnPointerClick(d);
}

void CustomButton::OnBeginDrag(zeve::PointerEventData& d) {
  endedEarly_ = false;
  zeve::ScrollRect* scroll = parentScrollRect.get();
  const float dx = std::fabs(d.position.x - d.pressPosition.x);
  const float dy = std::fabs(d.position.y - d.pressPosition.y);
  auto passOn = [&] {
    if (!scroll) return;
    draggingScroll_ = true;
    scroll->OnBeginDrag(d);
  };
  // Mostly vertical movement picks the item and mostly horizontal movement scrolls: with dx = 3
  // and dy = 12 the item is picked. On a tie neither happens here, and OnDrag starts the scroll
  // with the next move inside the list.
  if (isDropOnYAndSlideOnX) {
    SetContentCatchesClicks(false);
    if (dy > dx) {
      Pick(d);
    } else if (dx > dy) {
      isOnlyDraging = true;
      passOn();
    }
    return;
  }
  // isX is tested before isY, so it wins when both are set; with neither, every direction counts.
  // With isX, dx = 12 and dy = 3 lies along the axis and picks the item, or scrolls under
  // isOnlyDrag; dx = 3 and dy = 12 goes straight to the list.
  const bool alongPickAxis = isX ? dx > dy : isY ? dy > dx : true;
  if (!alongPickAxis) {
    passOn();
    return;
  }
  SetContentCatchesClicks(false);
  if (isOnlyDrag) {
    isOnlyDraging = true;
    passOn();
  } else {
    Pick(d);
  }
}

void CustomButton::OnDrag(zeve::PointerEventData& d) {
  zeve::ScrollRect* scroll = parentScrollRect.get();
  if (isDraggingItem || endedEarly_ || !scroll) return;
  if (!isOnlyDraging && !scroll->rectTransform().ContainsScreenPoint(d.position)) {
    // Leaving the list ends its scroll now. OnEndDrag clears draggingScroll_, so the real end of
    // the drag does not end the list a second time.
    OnEndDrag(d);
    endedEarly_ = true;
    return;
  }
  // After a tie in OnBeginDrag the list has had no begin yet, so it gets one before its first
  // OnDrag.
  if (!draggingScroll_) {
    draggingScroll_ = true;
    scroll->OnBeginDrag(d);
  }
  scroll->OnDrag(d);
}

void CustomButton::OnEndDrag(zeve::PointerEventData& d) {
  if (!isDraggingItem && draggingScroll_)
    if (zeve::ScrollRect* scroll = parentScrollRect.get()) scroll->OnEndDrag(d);
  ResetDrag();
}

void CustomButton::ResetDrag() {
  SetContentCatchesClicks(true);
  draggingScroll_ = false;
  isDraggingItem = false;
  isOnlyDraging = false;
}
