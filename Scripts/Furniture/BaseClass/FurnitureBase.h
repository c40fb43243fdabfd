#pragma once
// Root of every piece of furniture standing on the café grid; each kind is one subclass.
#include "Engine/Core/Component.h"

namespace Furniture::BaseClass {

class FurnitureBase : public zeve::Behaviour {
 public:
  int colorIndex = 0;  // the piece's colour variant (for station counters, its look level)

  // The player clicked the piece (farm pieces collect a ready product).
  virtual void OnClickFurniture() {}
  // Changes a station counter's look to the given variant; other kinds have one look.
  virtual void UpgradeFurniture(int /*colorIndex*/) {}

 protected:
  FurnitureBase() = default;  // only kinds are placed
};

}  // namespace Furniture::BaseClass
