#pragma once
// Fits the game to the display. Only what start-up needs so far.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class WindowController : public Singleton<WindowController> {
 public:
  // Applies zoom and task-bar offset to every camera; nothing to fit yet.
  void SetAllCamera() {}
};
