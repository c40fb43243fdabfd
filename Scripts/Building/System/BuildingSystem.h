#pragma once
// Building mode. So far only the flag the quit save reads.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace System {

class BuildingSystem : public Singleton<BuildingSystem> {
 public:
  bool isOpen = false;  // building mode is open
};

}  // namespace System
