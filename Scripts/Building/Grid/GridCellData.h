#pragma once
// One cell of the café grid. The cell refers to what stands on it but owns none of it.
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/Grid/GridType.h"

namespace Furniture::BaseClass {
class FurnitureBase;
}

namespace Grid {

class GridCellData {
 public:
  GridType gridType = GridType::Floor;
  GridPosition gridPosition;
  zeve::Vector3 centerPosition;  // (-x * 0.48, y * 0.34, 0)
  bool isHaveBuilding = false;   // a piece of furniture occupies the cell
  zeve::Ref<Furniture::BaseClass::FurnitureBase> building;  // the piece occupying the cell, if any

  // Usable as an interaction cell: a floor cell without a building.
  bool CheckIsCanInteract() const { return gridType == GridType::Floor && !isHaveBuilding; }
};

}  // namespace Grid
