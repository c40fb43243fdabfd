#pragma once
// TileBaseSO: the data asset of one wall, floor or fence style: its id, price, style points and,
// per colour variant, four rows of tiles that repeat across the café's columns (a plain tile is
// its sprite).
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Audio/SoundEnums.h"
#include "Scripts/Quest/IReward.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/LevelData/TileType.h"

namespace Grid {
class GridCellData;
}

namespace Tessarets::LevelData {

// One colour variant of a style.
struct TileData {
  const zeve::Sprite* previewSprite = nullptr;
  std::vector<const zeve::Sprite*> tileTop;
  std::vector<const zeve::Sprite*> tileMidTop;
  std::vector<const zeve::Sprite*> tileMidBottom;
  std::vector<const zeve::Sprite*> tileBottom;

  const std::vector<const zeve::Sprite*>& Row(TilePosition position) const;
};
void from_json(const nlohmann::json& j, TileData& t);

class TileBaseSO : public zeve::DataAsset, public IReward {
 public:
  int tileID = 0;  // unique within its kind's list
  TileType tileType = TileType::Floor;
  int price = 10;     // money per painted cell (floor) or column (wall, fence)
  int starPrice = 0;  // above 0: bought with star points instead
  int stylePoint = 0;
  bool isUnlock = false;
  bool isQuest = false;
  std::vector<TileData> tileSpriteList;  // one per colour variant
  std::vector<FurnitureData::ColorPalette> colorPaletteList;
  int currentColorIndex = 0;  // the variant the player chose
  SoundMaterial placeSound = SoundMaterial::None;
  ZEVE_ASSET_FIELDS(tileID, tileType, price, starPrice, stylePoint, isUnlock, isQuest, tileSpriteList,
                    colorPaletteList, currentColorIndex, placeSound)

  // Tiles in that row of variant 0; a fence has one (empty) tile in each upper row.
  int GetTileLength(TilePosition position) const;
  // The tile a cell shows: its variant, its row, its element. Indices out of range (an edited
  // style, a damaged record) fall back to variant 0 and to the element of the cell's column.
  // None for a fence's upper rows.
  const zeve::Sprite* GetTileFromGrid(const Grid::GridCellData& cell) const;
  bool IsUseStarPrice() const { return starPrice > 0; }
  // The tile this style would give the cell in the chosen variant (the cell is not changed).
  const zeve::Sprite* GetTileBuildingOnly(const Grid::GridCellData& cell) const;
  // Paints the cell with this style in the chosen variant.
  void SetTileBuilding(Grid::GridCellData& cell) const;
  const zeve::Sprite* GetTileBuilding(Grid::GridCellData& cell) const {
    SetTileBuilding(cell);
    return GetTileFromGrid(cell);
  }
  // The variant's preview; null for a variant the style does not have.
  const zeve::Sprite* GetLevelSprite(int colorIndex) const;
  const zeve::Sprite* GetCurrentLevelSprite() const { return GetLevelSprite(currentColorIndex); }
  // What follows the pointer while painting: a wall's preview, else the first bottom tile.
  const zeve::Sprite* GetPreViewBuilding() const;
  // Unlocks the style; with isNotification the unlock window shows it.
  void ClaimReward(bool isNotification) override;
  bool GetIsUnlock() const override { return isUnlock; }
};

// A style is saved by its identity and its unlock flag alone.
ZSV_ASSET_SPEC(TileBaseSO, isUnlock)

}  // namespace Tessarets::LevelData
