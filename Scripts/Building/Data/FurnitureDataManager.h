#pragma once
// FurnitureDataManager: only the call the backdrop makes; the furniture registry fills it in.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Data {

class FurnitureDataManager : public Singleton<FurnitureDataManager> {
 public:
  // Waters every plot waiting for water that no one works on. There are no plots yet.
  // Virtual so tests can watch the call.
  virtual void SetRainPlant();
};

}  // namespace Data
