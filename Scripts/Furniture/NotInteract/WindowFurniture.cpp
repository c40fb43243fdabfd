#include "Scripts/Furniture/NotInteract/WindowFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(WindowFurniture);

void WindowFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  FurnitureBase::SetupFurnitureData(isSetFurnitureBaseSoData);
  const auto* kind = dynamic_cast<const Tessarets::FurnitureData::WindowSO*>(GetFurnitureBaseSo());
  if (zeve::SpriteMask* mask = spriteMask.Get(*this)) mask->sprite = kind ? kind->spriteMask : nullptr;
}

}  // namespace Furniture::NotInteract
