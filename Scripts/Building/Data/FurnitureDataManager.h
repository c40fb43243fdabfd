#pragma once
// The registry of placed furniture. For now only what the café's close calls; the registry
// Part fills it in. Operations are virtual so tests can stand a recorder in its place.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Data {

class FurnitureDataManager : public Singleton<FurnitureDataManager> {
 public:
  // Frees every piece's interaction state when the café closes. No pieces yet: nothing to free.
  virtual void RestInteractFurniture() {}
};

}  // namespace Data
