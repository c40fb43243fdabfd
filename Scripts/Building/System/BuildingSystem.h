#pragma once
// Building mode and the pre-opening check. For now only the check the day cycle asks; the
// building Part fills it in. Virtual so tests can stand a stand-in in its place.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace System {

class BuildingSystem : public Singleton<BuildingSystem> {
 public:
  // Whether the café's layout allows opening. No furniture exists yet, so nothing can fail.
  virtual bool CheckCanClose() { return true; }
};

}  // namespace System
