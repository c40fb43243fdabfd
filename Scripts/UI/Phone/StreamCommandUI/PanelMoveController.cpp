#include "Scripts/UI/Phone/StreamCommandUI/PanelMoveController.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UIEvents.h"
#include "Engine/UI/UISystem.h"

ZEVE_REGISTER_COMPONENT(PanelMoveController);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void PanelMoveController::OnDrag(zeve::PointerEventData& event) { MoveBy(event.delta); }

void PanelMoveController::MoveBy(zeve::Vector2 screenDelta) {
  zeve::RectTransform* panel = Get(rectTransform, *this);
  zeve::RectTransform* parent = panel ? panel->parentRect() : nullptr;
  if (!panel || !parent) return;
  // The step in the parent's units: two screen points taken into its space.
  zeve::Vector2 from, to;
  const zeve::Vector2 origin = zeve::UISystem::ScreenSize() * 0.5f;
  if (!parent->ScreenToLocal(origin, from) || !parent->ScreenToLocal(origin + screenDelta, to)) return;
  panel->SetAnchoredPosition(panel->anchoredPosition() + (to - from));
}

void PanelMoveController::KeepHeaderOnScreen() {
  zeve::RectTransform* panel = Get(rectTransform, *this);
  zeve::RectTransform* header = headerArea.empty() ? &zeve::UIBehaviour::rectTransform() : Get(headerArea, *this);
  zeve::RectTransform* parent = panel ? panel->parentRect() : nullptr;
  if (!panel || !header || !parent) return;
  const zeve::Vector2 screen = zeve::UISystem::ScreenSize();
  zeve::Vector2 corners[4];
  header->GetScreenCorners(corners);
  float left = corners[0].x, right = corners[0].x, top = corners[0].y, bottom = corners[0].y;
  for (const zeve::Vector2& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    top = std::min(top, c.y);
    bottom = std::max(bottom, c.y);
  }
  // How far the header stands out of the screen, in screen pixels (y down); a header wider than
  // the screen keeps its left edge in.
  zeve::Vector2 push{0, 0};
  if (right > screen.x) push.x = screen.x - right;
  if (left + push.x < 0) push.x = -left;
  if (bottom > screen.y) push.y = screen.y - bottom;
  if (top + push.y < 0) push.y = -top;
  if (push.x == 0 && push.y == 0) return;
  zeve::Vector2 from, to;
  const zeve::Vector2 origin = screen * 0.5f;
  if (!parent->ScreenToLocal(origin, from) || !parent->ScreenToLocal(origin + push, to)) return;
  panel->SetAnchoredPosition(panel->anchoredPosition() + (to - from));
}

// After each layout, when the corners are fresh: a drag or a new window size is then taken back
// before the next layout.
void PanelMoveController::OnEnable() {
  afterLayout_ = zeve::UISystem::AfterLayoutHook().Subscribe([this] { KeepHeaderOnScreen(); });
}

void PanelMoveController::OnDisable() { afterLayout_ = {}; }
