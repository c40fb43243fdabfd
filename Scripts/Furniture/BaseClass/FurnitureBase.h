#pragma once
// Root of every piece of furniture standing on the café grid; each kind is one subclass.
// A piece names its cells by grid position, so a rebuilt grid never leaves it holding a dead cell.
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Data/AssetRef.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Furniture/BaseClass/FurnitureType.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Grid {
class GridCellData;
}

namespace Furniture::BaseClass {

class FurnitureBase : public zeve::Behaviour {
 public:
  int colorIndex = 0;  // the piece's colour variant (for station counters, its look level)
  FurnitureType furnitureType = FurnitureType::Table;  // the piece's kind
  std::optional<Grid::GridPosition> currentGridPosition;  // the anchor cell, once bound to the grid

  // The player clicked the piece (farm pieces collect a ready product).
  virtual void OnClickFurniture() {}
  // Changes a station counter's look to the given variant; other kinds have one look.
  virtual void UpgradeFurniture(int /*colorIndex*/) {}

  // The kind's data asset the piece was placed from.
  virtual void ChangeFurnitureBaseSo(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo) {
    furnitureBaseSo_ = furnitureBaseSo;
  }
  virtual Tessarets::FurnitureData::FurnitureBaseSO* GetFurnitureBaseSo() const { return furnitureBaseSo_.get(); }
  // Whether characters cannot walk through the piece's floor cells: the kind says so; a piece
  // whose kind is unknown blocks.
  bool BlocksPath() const;
  // The anchor cell of the grid as it stands now; null when unbound or the cell is gone.
  Grid::GridCellData* GetCurrentGridCellData() const;

 protected:
  FurnitureBase() = default;  // only kinds are placed

 private:
  zeve::AssetRef<Tessarets::FurnitureData::FurnitureBaseSO> furnitureBaseSo_;
};

}  // namespace Furniture::BaseClass
