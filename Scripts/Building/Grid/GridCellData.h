#pragma once
// One grid cell. Only what world clicks read so far: its place and the piece standing on it.
#include "Engine/Core/Object.h"
#include "Scripts/Building/Grid/GridPosition.h"

namespace Furniture {
class FurnitureBase;
}

namespace Grid {

struct GridCellData {
  GridPosition gridPosition;
  zeve::Ref<Furniture::FurnitureBase> building;  // the piece occupying the cell, if any
};

}  // namespace Grid
