#include "Scripts/UI/Phone/UIScaleToGameplay.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(UIScaleToGameplay);

void UIScaleToGameplay::OnEnable() {
  WindowController* window = WindowController::Instance;
  if (!window || zoomToken_) return;
  window_ = window;
  zoomToken_ = window->OnZoom.Add([this] { UpdateSelfScale(); });
  taskbarToken_ = window->updateTaskbar.Add([this] { UpdateSelfScale(); });
}

void UIScaleToGameplay::OnDisable() {
  if (WindowController* window = window_.get()) {
    window->OnZoom.Remove(zoomToken_);
    window->updateTaskbar.Remove(taskbarToken_);
  }
  window_ = nullptr;
  zoomToken_ = taskbarToken_ = 0;
}

void UIScaleToGameplay::UpdateSelfScale() {
  WindowController* window = window_.get();
  zeve::RectTransform* rt = panel.Get(*this);
  if (!window || !rt) return;
  const bool fullscreen = UIPhone::Instance && UIPhone::Instance->isFullscreenMode;
  const float step = fullscreen ? window->fullscreenReferenceUIHeightFactor : window->initStepToZoom;
  rt->SetAnchoredPosition({rt->anchoredPosition().x, step * window->heightScale * 0.5f * 100});
  rt->SetSizeDelta({rt->sizeDelta().x, step * SCREEN_HEIGHT_REFERENCE * 0.125f});
}

}  // namespace UI
