#pragma once
// Paints a wall, floor or fence style over a rectangle dragged out with the left button: a floor
// style on the floor rows of the rectangle, a wall or fence style on the whole wall height of its
// columns. While dragging, the new tiles show on the preview maps, a frame outlines the rectangle
// and its price (money, or stars for a star-priced style) turns green or red by what the player
// has. A fence preview lifts the real wall tiles of its columns so it is seen against the scenery.
// The release pays and paints, or changes nothing when the player cannot pay; either way the tool
// closes, as every rectangle is a purchase of its own. Farm cells are never painted.
//
// Leaving mid-drag (a quick right click, the tool switched off, the release landing on the
// interface) puts the lifted wall tiles back and clears the previews.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/System/BuildingModule/BuildingModuleBase.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"

namespace TileMapData {
class TileMapManager;
}

namespace System::BuildingModule {

struct TileCellLess {
  bool operator()(zeve::TileCell a, zeve::TileCell b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

class TileModule : public BuildingModuleBase {
 public:
  static constexpr zeve::Color kAffordable{0.145f, 1, 0.639f, 1};
  static constexpr zeve::Color kUnaffordable{1, 0.076f, 0.145f, 1};

  // Designer: the style's sprite that follows the pointer, the rectangle's frame (a one-cell
  // sprite scaled to the rectangle) and the price shown with it.
  zeve::SceneRef<zeve::SpriteRenderer> reviewSpriteRenderer;
  zeve::SceneRef<zeve::SpriteRenderer> gridSpriteRenderer;
  zeve::SceneRef<zeve::TextRenderer> priceText;
  ZEVE_FIELDS(reviewSpriteRenderer, gridSpriteRenderer, priceText)

  zeve::Ref<TileMapData::TileMapManager> tileMapManager;  // the grid's, taken when first needed
  bool isOpen = false;
  bool isFloor = false;
  bool isClick = false;  // a drag is under way
  int price = 0;         // money for the current rectangle
  int starPrice = 0;     // stars for the current rectangle
  int size = 0;          // cells (floor) or columns (wall, fence) the rectangle changes
  std::optional<Grid::GridPosition> gridCellDataStart;
  std::optional<Grid::GridPosition> gridCellDataEnd;
  Grid::GridPosition min, max;
  zeve::DataAssetRef<Tessarets::LevelData::TileBaseSO> currentTileBaseSo;
  // The new tile of every cell of the rectangle, in drawing order.
  std::vector<std::pair<zeve::TileCell, const zeve::Sprite*>> tileBaseDictionary;
  // Real wall tiles lifted off the wall map during a fence preview, to be put back.
  std::map<zeve::TileCell, zeve::TileSlot, TileCellLess> oldTile;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LeftClickMouseOnPerformed(const zeve::InputActionContext& context) override;
  void RightClickOnCanceled(const zeve::InputActionContext& context) override;

  // The pointer sprite becomes the style's painting preview.
  void UpdatePreviewSprite();

 private:
  TileMapData::TileMapManager* TileMaps();
  void DrawTilePreview();
  void AddDataToOld(zeve::TileCell cell, zeve::TileSlot tile);
  // What the wall map shows at a cell once the lifted tiles are back.
  zeve::TileSlot RealWallTile(zeve::TileCell cell);
  // Puts the lifted tiles back; with a column range, only those outside it.
  void RestoreOldTiles(std::optional<std::pair<int, int>> keepColumns = std::nullopt);
  void ClearPreviewMaps();
  void PlaceFrame();
  void SetPointerSprite(bool shown);
  void SetFrame(bool shown);
  void Paint();
  // Drops a drag under way: lifted tiles back, previews and frame gone, nothing charged.
  void AbandonDrag();
  // The building copy's left button is still down (true when there is no such input).
  bool LeftHeld() const;
};

}  // namespace System::BuildingModule
