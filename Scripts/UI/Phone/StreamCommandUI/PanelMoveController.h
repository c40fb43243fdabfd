#pragma once
// Drags the overlay by its header: on the header's object, it moves `rectTransform` (the panel)
// with the pointer. However it is dragged, and whenever the window changes size, the whole header
// stays on the screen, so the panel can always be taken back.
#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/UIBehaviour.h"

namespace zeve {
class RectTransform;
}

class PanelMoveController : public zeve::UIBehaviour {
 public:
  zeve::SceneRef<zeve::RectTransform> headerArea;     // empty: this object
  zeve::SceneRef<zeve::RectTransform> rectTransform;  // the panel
  ZEVE_FIELDS(headerArea, rectTransform)

  bool isDragging = false;

  bool OnInitializePotentialDrag(zeve::PointerEventData&) override { return true; }
  bool OnPointerDown(zeve::PointerEventData&) override { return true; }
  void OnBeginDrag(zeve::PointerEventData&) override { isDragging = true; }
  void OnDrag(zeve::PointerEventData& event) override;
  void OnEndDrag(zeve::PointerEventData&) override { isDragging = false; }
  void OnEnable() override;
  void OnDisable() override;

  // Moves the panel by a screen-pixel step (y down); the next layout keeps the header on the screen.
  void MoveBy(zeve::Vector2 screenDelta);
  void KeepHeaderOnScreen();

 private:
  zeve::Subscription afterLayout_;
};
