#pragma once
// Root of every piece of furniture standing on the café grid; each kind is one subclass.
#include "Engine/Core/Component.h"

namespace Furniture::BaseClass {

class FurnitureBase : public zeve::Behaviour {
 public:
  // The player clicked the piece (farm pieces collect a ready product).
  virtual void OnClickFurniture() {}

 protected:
  FurnitureBase() = default;  // only kinds are placed
};

}  // namespace Furniture::BaseClass
