#pragma once
// The café's cell grid: cell lookups, world<->cell conversion and path distances between points.
#include <climits>
#include <functional>
#include <map>
#include <vector>

#include "Engine/Core/Math.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Grid {

class GridSystem : public Singleton<GridSystem> {
 public:
  static constexpr zeve::Vector2 CellSize{48, 34};  // sprite pixels

  // Every cell, enumerated by ascending x and, within a column, ascending y.
  std::map<GridPosition, GridCellData> gridCellDataDictionary;

  // Node count of the path between two world points on the path graph; supplied by the
  // path-finding service. Unset, every point is unreachable (INT_MAX).
  std::function<int(zeve::Vector3, zeve::Vector3)> pathNodeCount;

  static zeve::Vector2 GetCellSize() { return {CellSize.x / 100.0f, CellSize.y / 100.0f}; }
  // The cell under a world point: x = -round(worldX / 0.48) (0 for any worldX above 0),
  // y = round(worldY / 0.34), halves to even. y is not clamped.
  GridPosition GetGridPosition(zeve::Vector2 worldPosition) const;
  // False (and null) when no cell has that position.
  bool GetGridCellData(GridPosition position, GridCellData*& cell);

  int CheckDistance(zeve::Vector3 startPoint, zeve::Vector3 endPoint) const;
  // The cell whose centre has the fewest path nodes from currentPosition; on equal counts the
  // earlier cell stays. Null for an empty list.
  GridCellData* CheckDistance(zeve::Vector3 currentPosition, const std::vector<GridCellData*>& gridCellDataList) const;
};

}  // namespace Grid
