/*
 * Resizes and lifts one panel from the window controller's zoom values, listening to its zoom and
 * task-bar events between OnEnable and OnDisable.
 */
#include "Scripts/UI/Phone/UIScaleToGameplay.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(UIScaleToGameplay);

void UIScaleToGameplay::OnEnable() {
  WindowController* window = WindowController::Instance;
  // A live zoomed_ means the events are already bound, so a repeated enable adds no second
  // handlers. Without a controller nothing is bound until a later enable.
  if (!window || zoomed_) return;
  window_ = window;
  zoomed_ = window->OnZoom.Subscribe([this] { UpdateSelfScale(); });
  taskbarChanged_ = window->updateTaskbar.Subscribe([this] { UpdateSelfScale(); });
}

void UIScaleToGameplay::OnDisable() {
  // The handlers capture this, so they must be dropped before the component can go away.
  zoomed_.Reset();
  taskbarChanged_.Reset();
  window_ = nullptr;
}

void UIScaleToGameplay::UpdateSelfScale() {
  WindowController* window = window_.get();
  zeve::RectTransform* rt = panel.Get(*this);
  if (!window || !rt) return;
  const bool fullscreen = UIPhone::Instance && UIPhone::Instance->isFullscreenMode;
  const float step = fullscreen ? window->fullscreenReferenceUIHeightFactor : window->initStepToZoom;
  rt->SetAnchoredPosition({rt->anchoredPosition().x, step * window->heightScale * 0.5f * 100});
  // With a step of 1 and the default reference of 1080 the height is 1 * 1080 * 0.125 = 135; the
  // width stays as laid out.
  rt->SetSizeDelta({rt->sizeDelta().x, step * SCREEN_HEIGHT_REFERENCE * 0.125f});
}

}  // namespace UI
