#pragma once
// The world camera's controller. Only what world clicks and the input hub need so far: the
// camera that touch positions are converted through, and the switch that allows panning.
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Render/Camera.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class CameraController : public Singleton<CameraController> {
 public:
  zeve::Ref<zeve::Camera> cam;  // the world camera; unset: the camera on this object, else the main one
  bool canMoveCam = true;       // panning allowed
  ZEVE_FIELDS(canMoveCam)

  void SetCanMoveCam(bool value) { canMoveCam = value; }
  // The camera to convert through, or null when the scene has none.
  zeve::Camera* camera() const;
};
