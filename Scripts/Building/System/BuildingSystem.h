#pragma once
// Building mode and the pre-opening check. So far only what world clicks, the cursor and the
// quit save read, and the check the day cycle asks. The check is virtual so tests can stand in
// another verdict.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class BuildingSystem : public Singleton<BuildingSystem> {
 public:
  bool isOpen = false;         // building mode is open
  bool pointerOverUI = false;  // the pointer is over an interface element, refreshed each frame

  // Whether the café's layout allows opening. No furniture exists yet, so nothing can fail.
  virtual bool CheckCanClose() { return true; }
};
