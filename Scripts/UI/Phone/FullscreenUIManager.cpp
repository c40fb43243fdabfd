/*
 * Moves the canvases supplied by CameraZoomForUI into the full-screen strip and back.
 * SetUIPhoneToReferenceUI gives them the marker's pivot and place and the strip's scale, while
 * SetUIPivotToOriginal and SetUIPhoneToOriginal restore the pivot and the horizontal position in
 * separate calls. SetFullScreenPositionUISize is independent of these and sizes the content
 * rectangle from a world point.
 */
#include "Scripts/UI/Phone/FullscreenUIManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Camera/CameraZoomForUI.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(FullscreenUIManager);

// An anchored position is measured from the anchor, so the point is taken into the parent's space
// and the anchor's place is subtracted. With a parent rect at x -100, width 200 and anchorMin.x 1,
// the anchor lies at 100, and a point at 30 becomes -70. Without a parent the point is used
// unchanged.
void PlacePivotAt(zeve::RectTransform& rt, zeve::Vector2 canvasPoint) {
  zeve::Vector2 at = canvasPoint;
  if (zeve::RectTransform* parent = rt.parentRect()) {
    at = parent->canvasMatrix().Inverse().Apply(at);
    const zeve::RectF& r = parent->rect();
    at = at - zeve::Vector2{r.x + rt.anchorMin().x * r.w, r.y + rt.anchorMin().y * r.h};
  }
  rt.SetAnchoredPosition(at);
}

namespace {
// The list is empty while there is no CameraZoomForUI, which turns the loops over it into no-ops.
std::vector<zeve::RectTransform*> CanvasRects() {
  return CameraZoomForUI::Instance ? CameraZoomForUI::Instance->CanvasRects() : std::vector<zeve::RectTransform*>{};
}
}  // namespace

void FullscreenUIManager::SetUIPhoneToReferenceUI() {
  zeve::RectTransform* reference = rightReferenceUI.Get(*this);
  for (zeve::RectTransform* rt : CanvasRects()) {
    // Without a marker the canvases keep their pivot and place but are still scaled.
    if (reference) {
      rt->SetPivot(reference->pivot());
      PlacePivotAt(*rt, reference->canvasMatrix().Apply({0, 0}));
    }
    const float s = fullScreenUISizeWithFilter;
    rt->transform().localScale = {s, s, s};
    zeve::Log::Info("SetUIPhoneToReferenceUI");
  }
  for (auto& ref : fullscreenRectsItems)
    if (zeve::RectTransform* rt = ref.Get(*this)) {
      const float s = 2 * fullScreenUISizeWithFilter;
      rt->transform().localScale = {s, s, s};
    }
  SetWindowScales(fullScreenUISizeWithFilter);
  zeve::UISystem::MarkLayoutDirty();
}

// The phone's pop-up windows open to the strip's interface size, and back to 1 off it.
void FullscreenUIManager::SetWindowScales(float scale) {
  const UIPhone* phone = UIPhone::Instance;
  if (!phone) return;
  if (NewMenuUI* window = phone->GetNewMenuUI()) window->currentScaleSize = scale;
  if (UnlockRewardUI* window = phone->unlockRewardUI.get()) window->currentScaleSize = scale;
}

void FullscreenUIManager::SetFullScreenPositionUISize(zeve::Vector3 worldBottomPoint) {
  zeve::Camera* cam = zeve::Camera::main();
  zeve::Canvas* c = canvas.Get(*this);
  zeve::RectTransform* content = contentReferenceUI.Get(*this);
  // The scale factor divides below, so it has to be above 0.
  if (!cam || !c || !content || c->scaleFactor() <= 0) return;
  // Pixels from the screen's bottom edge up to the point.
  const float y = zeve::UISystem::ScreenSize().y - cam->WorldToScreenPoint(worldBottomPoint).y;
  // Turns pixels into canvas units: on a screen 1080 high, a point at y 900 is 180 pixels up,
  // which at scale factor 1.5 gives a height of 120.
  uiSize = y / c->scaleFactor();
  content->SetSizeDelta({content->sizeDelta().x, uiSize});
}

void FullscreenUIManager::SetUIPivotToOriginal() {
  for (zeve::RectTransform* rt : CanvasRects()) rt->SetPivot({1, 0.9f});
}

void FullscreenUIManager::SetUIPhoneToOriginal() {
  // Only x goes back to 0; the vertical position is kept.
  for (zeve::RectTransform* rt : CanvasRects()) rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
  SetWindowScales(1);
}

}  // namespace UI
