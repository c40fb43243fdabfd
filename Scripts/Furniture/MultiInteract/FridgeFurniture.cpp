#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::MultiInteract {
ZEVE_REGISTER_COMPONENT(FridgeFurniture);

int FridgeFurniture::GetSellPrice() const {
  const Tessarets::FurnitureData::FurnitureBaseSO* kind = GetFurnitureBaseSo();
  return kind ? kind->GetCurrentPrice() : 0;
}
}
