#pragma once
// Building mode and the pre-opening check. So far only the flag the quit save reads and the
// check the day cycle asks; the building Part fills it in. The check is virtual so tests can
// stand in another verdict.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace System {

class BuildingSystem : public Singleton<BuildingSystem> {
 public:
  bool isOpen = false;  // building mode is open

  // Whether the café's layout allows opening. No furniture exists yet, so nothing can fail.
  virtual bool CheckCanClose() { return true; }
};

}  // namespace System
