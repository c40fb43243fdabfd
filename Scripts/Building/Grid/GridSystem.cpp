#include "Scripts/Building/Grid/GridSystem.h"

#include <algorithm>
#include <cmath>

namespace Grid {
namespace {
// Ties to even (the default rounding mode); points far outside any café clamp instead of
// overflowing the int.
int RoundToCell(float quotient) {
  double r = std::nearbyint(static_cast<double>(quotient));
  if (std::isnan(r)) return 0;
  return static_cast<int>(std::clamp(r, static_cast<double>(-INT_MAX), static_cast<double>(INT_MAX)));
}
}  // namespace

GridPosition GridSystem::GetGridPosition(zeve::Vector2 worldPosition) const {
  zeve::Vector2 size = GetCellSize();
  // Single-precision quotients, as the cell size is a float.
  float u = worldPosition.x > 0 ? 0.0f : worldPosition.x / size.x;
  float v = worldPosition.y / size.y;
  return {-RoundToCell(u), RoundToCell(v)};
}

bool GridSystem::GetGridCellData(GridPosition position, GridCellData*& cell) {
  auto it = gridCellDataDictionary.find(position);
  cell = it == gridCellDataDictionary.end() ? nullptr : &it->second;
  return cell != nullptr;
}

int GridSystem::CheckDistance(zeve::Vector3 startPoint, zeve::Vector3 endPoint) const {
  return pathNodeCount ? pathNodeCount(startPoint, endPoint) : INT_MAX;
}

GridCellData* GridSystem::CheckDistance(zeve::Vector3 currentPosition,
                                        const std::vector<GridCellData*>& gridCellDataList) const {
  if (gridCellDataList.empty()) return nullptr;
  GridCellData* nearest = gridCellDataList.front();
  int best = INT_MAX;
  for (GridCellData* cell : gridCellDataList) {
    zeve::Vector3 centre = cell->centerPosition;
    centre.z = 0;
    int count = CheckDistance(currentPosition, centre);
    if (count < best) {
      best = count;
      nearest = cell;
    }
  }
  return nearest;
}

}  // namespace Grid
