#pragma once
// One seat of a table: its chair and whether a dish (food or a used dish) stands there.
#include "Engine/Core/Object.h"

namespace Furniture::NotInteract {
class ChairFurniture;
}

namespace Furniture::SingleInteract {

struct FoodOnTable {
  zeve::Ref<NotInteract::ChairFurniture> chair;
  bool hasDish = false;

  void ResetSeat() { hasDish = false; }
};

}  // namespace Furniture::SingleInteract
