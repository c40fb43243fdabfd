#include "Scripts/Furniture/NotInteract/ChairFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(ChairFurniture);

void ChairFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  FurnitureBase::SetupFurnitureData(isSetFurnitureBaseSoData);
  if (const auto* kind = dynamic_cast<const Tessarets::FurnitureData::ChairSO*>(GetFurnitureBaseSo()))
    SetGroundShadow(kind->shadowSprite, kind->shadowPosition);
}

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
        // A joined table's seats are counted by its host as well.
        if (SingleInteract::TableFurniture* host = owner->tableParent.get(); host && host->availableSeatAmount > 0)
          --host->availableSeatAmount;
      }
    table = nullptr;
    if (CustomerManager* customers = CustomerManager::Instance) customers->SetCustomerPerGroup();
  }
  FurnitureBase::RemoveFurniture(isRefund);
}

}  // namespace Furniture::NotInteract
