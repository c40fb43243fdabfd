/*
 * Picks the sprites of a wall, floor or fence style and paints grid cells with it. SetTileBuilding
 * writes the style's id, kind, chosen variant and element index into a cell; GetTileFromGrid later
 * turns those stored numbers back into a sprite, and GetTileBuildingOnly gives a sprite without
 * touching the cell. Painting and previews share currentColorIndex, while a painted cell keeps its
 * own variant.
 */
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"

namespace Tessarets::LevelData {

ZEVE_REGISTER_ASSET(TileBaseSO);

// The flag is set before the window is looked up, so a missing phone or window costs only the
// display, not the unlock.
void TileBaseSO::ClaimReward(bool isNotification) {
  isUnlock = true;
  if (isNotification)
    if (UIPhone* phone = UIPhone::Instance)
      if (UnlockRewardUI* window = phone->unlockRewardUI.get()) window->SetRewardData({this});
}

// Bottom leaves the switch instead of returning, so a value outside the enum also ends at the
// bottom row and a valid reference is returned in every case.
const std::vector<const zeve::Sprite*>& TileData::Row(TilePosition position) const {
  switch (position) {
    case TilePosition::Top: return tileTop;
    case TilePosition::MidTop: return tileMidTop;
    case TilePosition::MidBottom: return tileMidBottom;
    case TilePosition::Bottom: break;
  }
  return tileBottom;
}

void from_json(const nlohmann::json& j, TileData& t) {
  // Starting from an empty variant keeps rows of an earlier read from surviving in a reused
  // target.
  t = TileData{};
  zeve::ReadField(j, "previewSprite", t.previewSprite);
  zeve::ReadField(j, "tileTop", t.tileTop);
  zeve::ReadField(j, "tileMidTop", t.tileMidTop);
  zeve::ReadField(j, "tileMidBottom", t.tileMidBottom);
  zeve::ReadField(j, "tileBottom", t.tileBottom);
}

int TileBaseSO::GetTileLength(TilePosition position) const {
  // Counting the upper fence rows as one tile makes SetTileBuilding store element 0 there.
  if (tileType == TileType::Fence && position != TilePosition::Bottom) return 1;
  if (tileSpriteList.empty()) return 0;
  // The length is measured on variant 0 whatever variant is chosen; a stored index too large for
  // another variant's row is caught in GetTileFromGrid.
  return static_cast<int>(tileSpriteList.front().Row(position).size());
}

const zeve::Sprite* TileBaseSO::GetTileFromGrid(const Grid::GridCellData& cell) const {
  if (tileSpriteList.empty()) return nullptr;
  if (tileType == TileType::Fence && cell.tilePosition != TilePosition::Bottom) return nullptr;
  int variant = cell.tileColorIndex;
  if (variant < 0 || variant >= static_cast<int>(tileSpriteList.size())) variant = 0;
  const auto& row = tileSpriteList[static_cast<size_t>(variant)].Row(cell.tilePosition);
  if (row.empty()) return nullptr;
  int n = static_cast<int>(row.size());
  int element = cell.tileIndex;
  // The remainder of a negative column is negative, so n is added and the remainder taken again:
  // column -1 in a row of 4 gives -1, then 3.
  if (element < 0 || element >= n) element = ((cell.gridPosition.x % n) + n) % n;
  return row[static_cast<size_t>(element)];
}

namespace {
// An empty row gives 0 instead of a division by zero.
int Wrap(int x, int n) { return n > 0 ? ((x % n) + n) % n : 0; }
}  // namespace

const zeve::Sprite* TileBaseSO::GetTileBuildingOnly(const Grid::GridCellData& cell) const {
  if (tileType == TileType::Fence && cell.tilePosition != TilePosition::Bottom) return nullptr;
  // A chosen variant the style lacks gives null here, with no fallback to variant 0 as for painted
  // cells.
  if (currentColorIndex < 0 || currentColorIndex >= static_cast<int>(tileSpriteList.size())) return nullptr;
  const auto& row = tileSpriteList[static_cast<size_t>(currentColorIndex)].Row(cell.tilePosition);
  if (row.empty()) return nullptr;
  return row[static_cast<size_t>(Wrap(cell.gridPosition.x, static_cast<int>(row.size())))];
}

// gridPosition and tilePosition are inputs and must be set before the call. With 4 tiles in the
// row, column 6 stores element 2.
void TileBaseSO::SetTileBuilding(Grid::GridCellData& cell) const {
  cell.tileIndex = Wrap(cell.gridPosition.x, GetTileLength(cell.tilePosition));
  cell.tileColorIndex = currentColorIndex;
  cell.tileID = tileID;
  cell.tileType = tileType;
}

const zeve::Sprite* TileBaseSO::GetLevelSprite(int colorIndex) const {
  if (colorIndex < 0 || colorIndex >= static_cast<int>(tileSpriteList.size())) return nullptr;
  return tileSpriteList[static_cast<size_t>(colorIndex)].previewSprite;
}

const zeve::Sprite* TileBaseSO::GetPreViewBuilding() const {
  if (tileType == TileType::Wall) return GetCurrentLevelSprite();
  if (currentColorIndex < 0 || currentColorIndex >= static_cast<int>(tileSpriteList.size())) return nullptr;
  const auto& bottom = tileSpriteList[static_cast<size_t>(currentColorIndex)].tileBottom;
  return bottom.empty() ? nullptr : bottom.front();
}

ZSV_ASSET_WRITER(TileBaseSO)

}  // namespace Tessarets::LevelData
