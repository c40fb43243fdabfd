#pragma once
// The interface's button: grows to `scale` while hovered (0.2 s, out-back; only while the game
// window has the focus or stays on top), plays a hover and a click sound, raises select,
// deselect, enter and exit events, and inside a scroll list decides from a drag's direction
// whether the drag picks its item (a click) or scrolls the list.
//
// Designer fields beside the toolkit button's: "defaultScale", "scale", "duration" (unused: the
// growth always takes 0.2 s), "isDeselectAfterExit", "isNotAnimation", "isCanDrag",
// "isOnlyDrag", "isY", "isX", "isDropOnYAndSlideOnX", "text" (a path), "onSelectSound".
#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/Selectable.h"
#include "Scripts/Audio/SoundEnums.h"

namespace zeve {
class CanvasGroup;
class ScrollRect;
class Text;
}  // namespace zeve

class CustomButton : public zeve::Button {
 public:
  static constexpr float kHoverSeconds = 0.2f;

  float defaultScale = 1;
  float scale = 1.1f;
  float duration = 0.01f;
  bool isDeselectAfterExit = false;
  bool isNotAnimation = false;
  bool isCanDrag = false, isOnlyDrag = false, isY = false, isX = false, isDropOnYAndSlideOnX = false;
  zeve::SceneRef<zeve::Text> text;
  SoundUI onSelectSound = SoundUI::Select;
  ZEVE_FIELDS_WITH_BASE(zeve::Button, defaultScale, scale, duration, isDeselectAfterExit, isNotAnimation, isCanDrag,
                        isOnlyDrag, isY, isX, isDropOnYAndSlideOnX, text, onSelectSound)

  zeve::Action<> onSelect, onDeselect, onPointerEnter, onPointerExit;
  zeve::Ref<zeve::ScrollRect> parentScrollRect;  // the scroll list around it, found at Start
  bool isDraggingItem = false;  // a drag picked the item
  bool isOnlyDraging = false;   // a drag scrolls the list: clicks are ignored until it ends

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetInteractable(bool isInteractable) { zeve::Selectable::SetInteractable(isInteractable); }
  // The uniform scale to `to` over 0.2 s whatever `seconds` says.
  void DOscale(float to, float seconds, zeve::Ease ease);
  // A fading 1 s shake of the rotation.
  void DOrotate();
  void SetButtonToSelect() { Select(); }
  void ResetButtonToDeselect() {}

  void OnPointerEnter(zeve::PointerEventData& d) override;
  void OnPointerExit(zeve::PointerEventData& d) override;
  bool OnPointerClick(zeve::PointerEventData& d) override;
  void OnSelect() override;
  void OnDeselect() override;
  bool OnInitializePotentialDrag(zeve::PointerEventData& d) override;
  void OnBeginDrag(zeve::PointerEventData& d) override;
  void OnDrag(zeve::PointerEventData& d) override;
  void OnEndDrag(zeve::PointerEventData& d) override;

 private:
  bool UsesDragRules() const;
  void Pick(zeve::PointerEventData& d);
  void SetContentCatchesClicks(bool on);
  void ResetDrag();
  void PlaySound(SoundUI sound) const;
  bool deselecting_ = false;
  bool draggingScroll_ = false;  // the scroll list has had a begin without an end
  bool endedEarly_ = false;      // the pointer left the list: the rest of this drag is ignored
  zeve::Ref<zeve::CanvasGroup> scrollContentCanvasGroup_;
  zeve::TweenHandle scaleTween_, shakeTween_;
};
