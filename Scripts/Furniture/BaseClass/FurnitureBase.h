#pragma once
// Root of every piece of furniture standing on the café grid; each kind is one subclass.
// A piece names its cells by grid position, so a rebuilt grid never leaves it holding a dead cell.
//
// Placing a piece: ChangeFurnitureBaseSo, SetSortingOrderAndPosition(target cell),
// SetupGrid(true), SetColorWhite, PlaceVfx, SetupDeleteSelect. Building previews call
// SetSortingOrderAndPosition, both placement checks and the colour setters each time the
// pointer enters a new cell.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/AssetRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/Grid/GridType.h"
#include "Scripts/Building/Zone/ShopZone.h"
#include "Scripts/Furniture/BaseClass/FurnitureType.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureSize.h"

namespace Grid {
class GridCellData;
}

namespace Furniture::BaseClass {

class FurnitureBase : public zeve::Behaviour {
 public:
  using FurnitureBaseSO = Tessarets::FurnitureData::FurnitureBaseSO;
  using Size = Tessarets::FurnitureData::FurnitureSize;

  int colorIndex = 0;  // the piece's colour variant (for station counters, its look level)
  FurnitureType furnitureType = FurnitureType::Table;  // the piece's kind
  std::optional<Grid::GridPosition> currentGridPosition;  // the anchor cell, once bound to the grid
  std::vector<Grid::GridPosition> sizeFurnitureGridCellList;  // the footprint claimed by the last SetupGrid
  Grid::GridType gridType = Grid::GridType::Floor;  // rows the piece may stand on
  Size furnitureSize = Size::X1Y1;                  // footprint (template value)
  std::vector<Zone::ShopZone> zoneCanPlace;         // from the asset
  zeve::SceneRef<zeve::SpriteRenderer> selectSpriteRenderer;  // the frame around the footprint
  bool isSetupSelect = true;  // false keeps the frame as the template has it
  bool isPlaySoundWhereRemove = true;
  bool isPlaySoundWhereSpawn = true;
  bool isDeleting = false;
  ZEVE_FIELDS(furnitureType, furnitureSize, gridType, selectSpriteRenderer, isSetupSelect)

  // The player clicked the piece (farm pieces collect a ready product).
  virtual void OnClickFurniture() {}
  // Changes a station counter's look to the given variant; other kinds have one look.
  virtual void UpgradeFurniture(int /*colorIndex*/) {}

  // The kind's data asset the piece was placed from.
  virtual void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) { furnitureBaseSo_ = furnitureBaseSo; }
  virtual FurnitureBaseSO* GetFurnitureBaseSo() const { return furnitureBaseSo_.get(); }
  // Whether characters cannot walk through the piece's floor cells: the kind says so; a piece
  // whose kind is unknown blocks.
  bool BlocksPath() const;
  // The anchor cell of the grid as it stands now; null when unbound or the cell is gone.
  Grid::GridCellData* GetCurrentGridCellData() const;

  // --- set-up on the grid ---
  // Reads the asset into the piece (colour, picture, zones) when asked to.
  virtual void SetupFurnitureData(bool isSetFurnitureBaseSoData);
  void SetFurnitureBaseSoData(FurnitureBaseSO* furnitureBaseSo);
  // Binds the piece to the cell under its position: claims the cells (x - i, y + j) of its
  // footprint that exist, joins the anchor's zone, picks its row's layer and hides the frame.
  // "Can't Found Grid" (debug switch on) when no cell lies under it.
  virtual bool SetupGrid(bool isSetFurnitureBaseSoData);
  virtual Size GetCurrentSize() const { return furnitureSize; }
  // (width, height) in cells.
  std::pair<int, int> GetFurnitureSize() const;
  static std::pair<int, int> GetFurnitureSize(Size size);
  void CrateFurniturePreset(FurnitureBaseSO* furnitureBaseSo, int colorIndex);

  // --- drawing ---
  // The piece's picture: the first sprite renderer of its object tree other than the frame.
  zeve::SpriteRenderer* MainSprite() const;
  virtual void UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int color);
  void SetColorIndexInPreview(FurnitureBaseSO* furnitureBaseSo, int colorIndex);
  virtual void SetMainSpriteSortingOrder();
  // Shows the piece as if standing on the cell: order 0 on the row's furniture layer, at the
  // cell's centre.
  virtual void SetSortingOrderAndPosition(Grid::GridCellData& cellData);
  virtual void SetIncreaseSortingOrderSprite();
  virtual void SetIncreaseSortingOrderSelect();
  virtual void SetupSelect();
  virtual void SetupDeleteSelect() {}
  virtual void SetFurnitureColorOpacity();
  virtual void ResetSetFurnitureColor();
  // Place sounds (when isPlaySoundWhereSpawn).
  virtual void PlaceVfx();
  // Shows or hides the whole piece (a preview off the grid).
  void SetVisible(bool visible);

  // --- the selection frame ---
  void SetColorGreen();
  void SetColorRed();
  void SetColorOrange();
  void SetColorBlue();
  void SetColorWhite();
  void OpenSelect();
  void CloseSelect();

  // --- placement checks (debug: why, or empty) ---
  // The anchor cell: a cell holding a building (when isCheckBuilding) or an interaction cell of a
  // piece other than a table, stable or plot is refused.
  virtual bool CheckIsCanPlaceBuilding(const Grid::GridCellData& gridCellData, std::string& debug,
                                       bool isCheckBuilding);
  // One footprint cell with the anchor `current`: the anchor rules, then a kitchen cell for a piece
  // that may not stand in the kitchen.
  virtual bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& gridCellData, const Grid::GridCellData& current,
                                              std::string& debug, bool isCheckBuilding);
  bool CanPlaceInKitchen() const;

 protected:
  FurnitureBase() = default;  // only kinds are placed
  // The shared part of both checks; false with debug set when the cell is taken.
  bool CheckBuildingAndInteract(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) const;
  void SetSelectColor(zeve::Color color);
  // Puts a child part (the picture, the frame) over the middle of the footprint.
  void PlaceOverFootprint(zeve::Transform& part) const;

 private:
  zeve::AssetRef<FurnitureBaseSO> furnitureBaseSo_;
};

}  // namespace Furniture::BaseClass
