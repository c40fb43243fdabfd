#pragma once
// The base of every placed piece. Only the click entry world clicks use so far.
#include "Engine/Core/Component.h"

namespace Furniture {

class FurnitureBase : public zeve::Behaviour {
 public:
  // The player clicked the piece (farm pieces collect a ready product).
  virtual void OnClickFurniture() {}
};

}  // namespace Furniture
