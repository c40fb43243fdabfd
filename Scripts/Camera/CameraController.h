#pragma once
// The world camera's controller. So far only the centring the save system asks for; it has
// nothing to centre on until the grid's zones exist.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class CameraController : public Singleton<CameraController> {
 public:
  // Puts the camera between the kitchen and the diner zones.
  void SetMiddlePosition() {}
};
