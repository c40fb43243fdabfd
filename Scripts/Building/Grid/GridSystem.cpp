#include "Scripts/Building/Grid/GridSystem.h"

#include <cmath>

#include "Engine/Core/ComponentFactory.h"

namespace Grid {

ZEVE_REGISTER_COMPONENT(GridSystem);

GridPosition GridSystem::GetGridPosition(zeve::Vector2 world) {
  // nearbyint rounds halves to even in the default rounding mode.
  int x = world.x > 0 ? 0 : -static_cast<int>(std::nearbyint(world.x / kCellWidth));
  int y = static_cast<int>(std::nearbyint(world.y / kCellHeight));
  return {x, y};
}

GridCellData* GridSystem::GetGridCellData(GridPosition position) const {
  auto it = gridCellDataDictionary.find(position);
  return it == gridCellDataDictionary.end() ? nullptr : it->second.get();
}

GridCellData& GridSystem::AddGridCellData(GridPosition position) {
  auto& cell = gridCellDataDictionary[position];
  if (!cell) {
    cell = std::make_unique<GridCellData>();
    cell->gridPosition = position;
  }
  return *cell;
}

}  // namespace Grid
