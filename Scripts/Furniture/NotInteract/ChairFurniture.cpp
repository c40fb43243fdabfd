#include "Scripts/Furniture/NotInteract/ChairFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(ChairFurniture);

void ChairFurniture::RotateChair(Directions facing) {
  direction = facing;
  SetMirrored(facing != Directions::Left);
}

void ChairFurniture::RemoveFurniture(bool isRefund) {
  if (SingleInteract::TableFurniture* owner = table.get()) {
    for (SingleInteract::FoodOnTable* seat : {&owner->leftFoodOnTable, &owner->rightFoodOnTable})
      if (seat->chair.get() == this) {
        seat->chair = nullptr;
        if (owner->availableSeatAmount > 0) --owner->availableSeatAmount;
      }
    table = nullptr;
  }
  FurnitureBase::RemoveFurniture(isRefund);
}

}  // namespace Furniture::NotInteract
