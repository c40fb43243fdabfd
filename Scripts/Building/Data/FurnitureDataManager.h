#pragma once
// The registry of placed furniture. For now only what the café's close and the backdrop call;
// there are no pieces yet. Operations are virtual so tests can stand a recorder in its place.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Data {

class FurnitureDataManager : public Singleton<FurnitureDataManager> {
 public:
  // Frees every piece's interaction state when the café closes. No pieces yet: nothing to free.
  virtual void RestInteractFurniture() {}
  // Waters every plot waiting for water that no one works on. There are no plots yet.
  virtual void SetRainPlant() {}
};

}  // namespace Data
