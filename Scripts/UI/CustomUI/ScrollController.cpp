/*
 * Pages a strip of items. Awake takes the strip's starting place as item 1, Next and Back change
 * currentItem and targetPos together, and MoveItem tweens the strip to targetPos. OnEndDrag turns
 * a finished swipe into one of these three.
 */
#include "Scripts/UI/CustomUI/ScrollController.h"

#include <cmath>
#include <cstdio>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

ZEVE_REGISTER_COMPONENT(ScrollController);

void ScrollController::Awake() {
  currentItem = 1;
  if (zeve::RectTransform* strip = itemRect.Get(*this)) {
    zeve::Vector2 p = strip->anchoredPosition();
    targetPos = {p.x, p.y, 0};
  }
  // A screen 1920 pixels wide gives a threshold of 128.
  dragThreshold = zeve::UISystem::ScreenSize().x / 15.0f;
}

void ScrollController::Next() {
  if (currentItem >= maxItem) return;
  ++currentItem;
  // Steps from the last target, not from where the strip is now, so a swipe during a move still
  // lands on a whole item.
  targetPos = targetPos + itemStep;
  MoveItem();
}

void ScrollController::Back() {
  if (currentItem <= 1) return;
  --currentItem;
  targetPos = targetPos - itemStep;
  MoveItem();
}

void ScrollController::MoveItem() {
  zeve::RectTransform* strip = itemRect.Get(*this);
  if (!strip) return;
  move_.Kill();
  zeve::Ref<zeve::RectTransform> r(strip);
  const zeve::Vector3 to{targetPos.x, targetPos.y, 0};
  move_ = zeve::Tween::To([r] {
            zeve::Vector2 p = r ? r->anchoredPosition() : zeve::Vector2{};
            return zeve::Vector3{p.x, p.y, 0};
          },
          [r](zeve::Vector3 v) {
            if (r) r->SetAnchoredPosition({v.x, v.y});
          },
          to, moveTime, strip)
              .SetEase(ease)
              .SetUpdate(true);
}

void ScrollController::OnEndDrag(zeve::PointerEventData& d) {
  // Screen y grows downwards: a pointer that ended above its press has a smaller y.
  const float difference = d.position.y - d.pressPosition.y;
  char line[96];
  std::snprintf(line, sizeof line, "%g - %g = %g", d.position.y, d.pressPosition.y, difference);
  zeve::Log::Info(line);
  // With a threshold of 128, a press at y = 600 released at 400 gives -200 and goes back, 800 goes
  // on, and 700 only snaps.
  if (std::fabs(difference) <= dragThreshold)
    MoveItem();
  else if (difference < 0)
    Back();
  else
    Next();
}
