#pragma once
// The café grid. Only the cell map and the look-ups world clicks need so far; building the
// grid from its designer sizes comes with the grid itself.
#include <map>
#include <memory>

#include "Engine/Core/Math.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Grid {

class GridSystem : public Singleton<GridSystem> {
 public:
  static constexpr float kCellWidth = 0.48f;
  static constexpr float kCellHeight = 0.34f;

  // Ordered by x, then y.
  std::map<GridPosition, std::unique_ptr<GridCellData>> gridCellDataDictionary;

  // x = -round(worldX / 0.48) (0 for any worldX above 0), y = round(worldY / 0.34), halves to even.
  static GridPosition GetGridPosition(zeve::Vector2 world);
  // The cell, or null when the grid has none there.
  GridCellData* GetGridCellData(GridPosition position) const;
  GridCellData* GetGridCellData(zeve::Vector2 world) const { return GetGridCellData(GetGridPosition(world)); }
  // Adds (or returns) the cell at a position.
  GridCellData& AddGridCellData(GridPosition position);
};

}  // namespace Grid
