#include "Scripts/Camera/CameraController.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(CameraController);

zeve::Camera* CameraController::camera() const {
  if (zeve::Camera* c = cam.get()) return c;
  if (zeve::Camera* own = gameObject().GetComponent<zeve::Camera>()) return own;
  return zeve::Camera::main();
}
