#pragma once
// Keeps a panel as high as the café's world view lets it: on each zoom step and task-bar change
// its height and place follow the zoom value and the task-bar lift.
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"

class WindowController;
namespace zeve {
class RectTransform;
}

namespace UI {

class UIScaleToGameplay : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::RectTransform> panel;
  float SCREEN_HEIGHT_REFERENCE = 1080;
  ZEVE_FIELDS(panel, SCREEN_HEIGHT_REFERENCE)

  void OnEnable() override;
  void OnDisable() override;
  void UpdateSelfScale();

 private:
  zeve::Ref<WindowController> window_;
  zeve::Subscription zoomed_, taskbarChanged_;
};

}  // namespace UI
