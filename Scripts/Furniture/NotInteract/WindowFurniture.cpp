#include "Scripts/Furniture/NotInteract/WindowFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(WindowFurniture);

void WindowFurniture::LayOutFootprint() {
  const std::optional<FootprintLayout> layout = WindowLayout(GetCurrentSize(), Grid::GridSystem::GetCellSize());
  if (!layout) return;
  ApplySprite(MainSpritePart(), *layout);
  ApplyCollider(BlockGrid.Get(*this), *layout);
}

}  // namespace Furniture::NotInteract
