#pragma once
// Keeps a button's hover growth relative to its current size: on each zoom step its resting
// scale becomes its present horizontal scale and its hover scale 1.1 times that.
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"

class CustomButton;
class WindowController;

namespace UI {

class UIButtonScaleController : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> button;
  ZEVE_FIELDS(button)

  void OnEnable() override;
  void OnDisable() override;
  void UpdateButtonScale();

 private:
  zeve::Subscription zoomed_;
};

}  // namespace UI
