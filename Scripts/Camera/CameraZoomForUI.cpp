#include "Scripts/Camera/CameraZoomForUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/UI/Phone/UIBellScaleController.h"

ZEVE_REGISTER_COMPONENT(CameraZoomForUI);

UI::UIBellScaleController* CameraZoomForUI::uiBellScaleController() const {
  if (uiBellScaleControllerPath.empty()) return gameObject().GetComponentInChildren<UI::UIBellScaleController>(true);
  zeve::GameObject* go = zeve::GameObject::Find(uiBellScaleControllerPath);
  return go ? go->GetComponent<UI::UIBellScaleController>() : nullptr;
}
