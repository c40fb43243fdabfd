#pragma once
// Root of every piece of furniture standing on the café grid; each kind is one subclass.
// A piece names its cells by grid position, so a rebuilt grid never leaves it holding a dead cell.
// The piece draws its kind's look with the first SpriteRenderer of its object tree (the main
// sprite, on a child so it can stand over the middle of a wide footprint); a mirrored piece is
// drawn flipped.
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Data/AssetRef.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/Grid/GridType.h"
#include "Scripts/Furniture/BaseClass/FurnitureType.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureSize.h"

namespace zeve {
class SpriteRenderer;
}
namespace Grid {
class GridCellData;
}

namespace Furniture::BaseClass {

class FurnitureBase : public zeve::Behaviour {
 public:
  int colorIndex = 0;  // the piece's colour variant (for station counters, its look level)
  FurnitureType furnitureType = FurnitureType::Table;  // the piece's kind
  Tessarets::FurnitureData::FurnitureSize furnitureSize = Tessarets::FurnitureData::FurnitureSize::X1Y1;
  Grid::GridType gridType = Grid::GridType::Floor;  // where the piece may stand
  std::optional<Grid::GridPosition> currentGridPosition;  // the anchor cell, once bound to the grid
  bool isPlaySoundWhereSpawn = true;   // false silences the piece's own placing sound
  bool isPlaySoundWhereRemove = true;  // false silences its removal sound
  ZEVE_FIELDS(furnitureType, furnitureSize, gridType)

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
  // Columns and rows of the footprint.
  std::pair<int, int> GetFurnitureSize() const;
  // The footprint cells claimed by the last SetupGrid.
  const std::vector<Grid::GridPosition>& GetOwnGridList() const { return ownGridList_; }

  // --- placing and removing ---
  // Binds the piece to the cell under its position: claims every footprint cell (x - i, y + j),
  // joins the cell's zone and takes the cell row's drawing layer. False (logged with the debug
  // switch) when no cell lies under it.
  virtual bool SetupGrid(bool isSetFurnitureBaseSoData);
  // Colour, look and kind from a stored layout, then SetupGrid(false).
  void CrateFurniturePreset(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colorIndex);
  // Frees the cells, leaves the zone and the registry, refunds when asked (stars for a kind
  // bought with stars, else the sell price) and destroys the piece at the end of the frame.
  virtual void RemoveFurniture(bool isRefund);
  // Leaves the old cells and zone and moves to the cell's centre; SetupGrid claims the new cells.
  virtual void MoveFurniture(Grid::GridCellData& cell);
  // Shows the main sprite on the furniture layer of the cell's row and moves to its centre.
  virtual void SetSortingOrderAndPosition(Grid::GridCellData& cell);
  // Prepares the outline used when the piece is picked for removal.
  virtual void SetupDeleteSelect() {}
  // The money given back when the piece is sold.
  virtual int GetSellPrice() const;

  // --- look ---
  // The main sprite shows the kind's sprite of that colour variant.
  virtual void UpdateSprite(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colour);
  // Mirrors the main sprite (a turn of 180 degrees about the vertical axis), or undoes it.
  void FlipMainSprite() { SetMirrored(!IsMirrored()); }
  bool IsMirrored() const;
  void SetMirrored(bool mirrored);
  zeve::SpriteRenderer* MainSprite() const;

 protected:
  FurnitureBase() = default;  // only kinds are placed
  // Releases the footprint cells and the zone's list entry.
  void ReleaseCells();
  // Puts the main sprite over the middle of the footprint and on the row's layer.
  void PlaceMainSprite();

 private:
  zeve::AssetRef<Tessarets::FurnitureData::FurnitureBaseSO> furnitureBaseSo_;
  std::vector<Grid::GridPosition> ownGridList_;
  bool mirrored_ = false;  // kept when no sprite renderer is there to carry it
};

}  // namespace Furniture::BaseClass
