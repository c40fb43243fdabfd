#include "Scripts/Furniture/NotInteract/WallDecorationFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(WallDecorationFurniture);

void WallDecorationFurniture::LayOutFootprint() {
  const FootprintLayout layout = WallDecorationLayout(GetCurrentSize(), Grid::GridSystem::GetCellSize());
  ApplySprite(MainSpritePart(), layout);
  ApplyCollider(BlockGrid.Get(*this), layout);
}

}  // namespace Furniture::NotInteract
