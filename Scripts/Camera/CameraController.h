#pragma once
// The world camera's controller. Only what world clicks, the input hub and the save system need
// so far: the camera that touch positions are converted through, the switch that allows panning,
// and the centring after a load (nothing to centre on until the grid's zones exist).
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
  // Puts the camera between the kitchen and the diner zones.
  void SetMiddlePosition() {}
  // The camera to convert through, or null when the scene has none.
  zeve::Camera* camera() const;
};
