#pragma once
// Building mode. Only what world clicks and the cursor read so far.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class BuildingSystem : public Singleton<BuildingSystem> {
 public:
  bool isOpen = false;         // building mode is open
  bool pointerOverUI = false;  // the pointer is over an interface element, refreshed each frame
};
