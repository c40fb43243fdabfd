/*
 * Listens to the window's zoom while enabled and refits the button's resting and hover scales at
 * each step.
 */
#include "Scripts/UI/Phone/UIButtonScaleController.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(UIButtonScaleController);

void UIButtonScaleController::OnEnable() {
  WindowController* window = WindowController::Instance;
  // A live subscription is kept, so enabling twice doesn't double the updates.
  if (!window || zoomed_) return;
  zoomed_ = window->OnZoom.Subscribe([this] { UpdateButtonScale(); });
}

void UIButtonScaleController::OnDisable() {
  zoomed_.Reset();
}

void UIButtonScaleController::UpdateButtonScale() {
  CustomButton* b = button.Get(*this);
  if (!b) return;
  // At a present scale of 0.8 the hover scale becomes 0.88.
  b->defaultScale = b->transform().localScale.x;
  b->scale = b->defaultScale * 1.1f;
}

}  // namespace UI
