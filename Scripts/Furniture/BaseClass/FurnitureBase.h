#pragma once
// Root of every piece of furniture standing on the café grid; each kind is one subclass.
// A piece names its cells by grid position, so a rebuilt grid never leaves it holding a dead cell.
// The piece draws its kind's look with the first SpriteRenderer of its object tree (the main
// sprite, on a child so it can stand over the middle of a wide footprint); a mirrored piece is
// drawn flipped.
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
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tween.h"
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
  Tessarets::FurnitureData::FurnitureSize furnitureSize = Tessarets::FurnitureData::FurnitureSize::X1Y1;
  Grid::GridType gridType = Grid::GridType::Floor;  // where the piece may stand
  std::optional<Grid::GridPosition> currentGridPosition;  // the anchor cell, once bound to the grid
  bool isPlaySoundWhereSpawn = true;   // false silences the piece's own placing sound
  bool isPlaySoundWhereRemove = true;  // false silences its removal sound
  std::vector<Zone::ShopZone> zoneCanPlace;                   // from the asset
  zeve::SceneRef<zeve::SpriteRenderer> selectSpriteRenderer;  // the frame around the footprint
  bool isSetupSelect = true;  // false keeps the frame as the template has it
  bool isDeleting = false;
  int pricePaid = -1;  // the money the player paid for the piece; below 0 when unknown (a designer layout, an older save)
  ZEVE_FIELDS(furnitureType, furnitureSize, gridType, selectSpriteRenderer, isSetupSelect)

  // The player clicked the piece (farm pieces collect a ready product).
  virtual void OnClickFurniture() {}
  // Changes a station counter's look to the given variant; other kinds have one look.
  virtual void UpgradeFurniture(int /*colorIndex*/) {}

  // The kind's data asset the piece was placed from. Each kind takes only its own asset type;
  // another is ignored (the old asset stays) with "Invalid furniture data type".
  virtual void ChangeFurnitureBaseSo(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo) {
    furnitureBaseSo_ = furnitureBaseSo;
  }
  virtual Tessarets::FurnitureData::FurnitureBaseSO* GetFurnitureBaseSo() const { return furnitureBaseSo_.get(); }
  // Whether characters cannot walk through the piece's floor cells: the kind says so; a piece
  // whose kind is unknown blocks.
  bool BlocksPath() const;
  // The anchor cell of the grid as it stands now; null when unbound or the cell is gone.
  Grid::GridCellData* GetCurrentGridCellData() const;
  // Columns and rows of the footprint (GetCurrentSize's).
  // A value outside the footprint list (a damaged number) is logged and counts as one cell.
  std::pair<int, int> GetFurnitureSize() const;
  static std::pair<int, int> GetFurnitureSize(Size size);
  Size GetCurrentSize() const { return GetCurrentSize(GetFurnitureBaseSo()); }
  // The footprint the piece takes with that kind (null: the template's own), read without storing
  // the kind in the piece, so a shared template can be asked about any kind.
  virtual Size GetCurrentSize(const FurnitureBaseSO* /*furnitureBaseSo*/) const { return furnitureSize; }
  // The footprint cells claimed by the last SetupGrid.
  const std::vector<Grid::GridPosition>& GetOwnGridList() const { return ownGridList_; }

  // --- placing and removing ---
  // Reads the asset into the piece (colour, picture, zones) when asked to.
  virtual void SetupFurnitureData(bool isSetFurnitureBaseSoData);
  void SetFurnitureBaseSoData(FurnitureBaseSO* furnitureBaseSo);
  // Binds the piece to the cell under its position: claims every footprint cell (x - i, y + j),
  // joins the cell's zone, takes the cell row's drawing layer and hides the frame. False (logged with the debug
  // switch) when no cell lies under it.
  virtual bool SetupGrid(bool isSetFurnitureBaseSoData);
  // Colour, look and kind from a stored layout, then SetupGrid(false).
  void CrateFurniturePreset(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colorIndex);
  // Frees the cells, leaves the zone and the registry, refunds when asked (stars for a kind
  // bought with stars, else the sell price) and plays the remove effect, which destroys the piece.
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
  // Mirrors the main sprite (a turn of 180 degrees about the vertical axis), or undoes it, with
  // the kind's place sound and the interface's.
  void FlipMainSprite();
  bool IsMirrored() const;
  // Kinds with more parts than the main sprite mirror them too.
  virtual void SetMirrored(bool mirrored);
  // The piece's picture: the first sprite renderer of its object tree other than the frame.
  zeve::SpriteRenderer* MainSprite() const;
  void SetColorIndexInPreview(FurnitureBaseSO* furnitureBaseSo, int colorIndex);
  virtual void SetMainSpriteSortingOrder();
  virtual void SetIncreaseSortingOrderSprite();
  virtual void SetIncreaseSortingOrderSelect();
  virtual void SetupSelect();
  virtual void SetFurnitureColorOpacity();
  virtual void ResetSetFurnitureColor();
  // Place sounds (when isPlaySoundWhereSpawn), then the piece sinks 0.05 units in 0.1 s and
  // bounces back up in another 0.1 s.
  virtual void PlaceVfx();
  // Remove sounds (when isPlaySoundWhereRemove); the picture fades out while the piece rises 0.05
  // units over 0.2 s, and the piece is destroyed when the rise ends.
  virtual void PlayRemoveVFX();
  // Shows or hides the whole piece (a preview off the grid).
  void SetVisible(bool visible);

  // --- the selection frame ---
  void SetColorGreen();
  void SetColorRed();
  void SetColorOrange();
  void SetColorBlue();
  void SetColorWhite();
  void SetColorGrey();  // a piece the delete tool may not take now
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
  // Stores the asset when it is an Asset; otherwise keeps the old one and reports it (always, or
  // only with the debug switch). Null is ignored.
  template <class Asset>
  void StoreAsset(FurnitureBaseSO* furnitureBaseSo, bool alwaysReport) {
    if (dynamic_cast<Asset*>(furnitureBaseSo)) furnitureBaseSo_ = furnitureBaseSo;
    else if (furnitureBaseSo) ReportInvalidAsset(alwaysReport);
  }
  static void ReportInvalidAsset(bool alwaysReport);
  // Releases the footprint cells and the zone's list entry.
  void ReleaseCells();
  // Puts the main sprite over the middle of the footprint and on the row's layer.
  void PlaceMainSprite();
  // Where the picture (and a kind's footprint colliders) sit for the footprint's size; by
  // default a wide piece's main sprite stands over the middle of its footprint. Run when the
  // asset is read, when the piece is bound to its cells and when a preview moves.
  virtual void LayOutFootprint();
  // The main sprite's own transform when it stands on a child object (null when it is the root's).
  zeve::Transform* MainSpritePart() const;
  // The shared part of both checks; false with debug set when the cell is taken.
  bool CheckBuildingAndInteract(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) const;
  void SetSelectColor(zeve::Color color);
  // The frame over the footprint's middle, moved by (dx, dy) cells and sized width x height cells.
  void SizeSelect(float width, float height, float dx, float dy);
  // The frame at a local point (x kept when none is given), sized width x height cells.
  void PlaceSelectAt(float width, float height, std::optional<float> x, float y);
  // Puts a child part (the picture, the frame) over the middle of the footprint.
  void PlaceOverFootprint(zeve::Transform& part) const;
  // Whether world sounds of the piece may play: it stands in the camera's view (always, without a
  // window to ask).
  bool IsOnScreen() const;
  // Moves the piece up by dy (down when negative) over the duration.
  zeve::TweenHandle RiseBy(float dy, float duration, zeve::Ease ease);
  // The renderer of the piece's ground shadow; kinds that draw one return theirs.
  virtual zeve::SpriteRenderer* GroundShadow() { return nullptr; }
  // The ground shadow shows the sprite at that offset from the picture's foot.
  void SetGroundShadow(const zeve::Sprite* sprite, zeve::Vector2 offset);
  // The shadow lies under the picture on the picture's layer, below every piece of its row, so a
  // row's shadows fall over the rows behind it and never over its own pieces.
  void PlaceGroundShadow();

 private:
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> furnitureBaseSo_;
  std::vector<Grid::GridPosition> ownGridList_;
  bool mirrored_ = false;  // kept when no sprite renderer is there to carry it
  zeve::Vector2 shadowOffset_;
};

}  // namespace Furniture::BaseClass
