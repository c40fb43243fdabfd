/*
 * Defines the record that carries a cell's tile into a stored layout, with both a ZSV and a JSON
 * form.
 */
#pragma once
// The tile one grid cell shows, as a stored layout keeps it.
#include "Engine/Core/JsonMacros.h"

#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Tessarets/LevelData/TileType.h"

namespace Grid {
class GridCellData;
}
namespace Tessarets::LevelData {
// The bounds are the first and last enumerators, so a new kind or row needs a higher upper bound.
ZSV_ENUM(TileType, 0, 2)
ZSV_ENUM(TilePosition, 0, 3)
}  // namespace Tessarets::LevelData

namespace Tessarets::Layout {

struct TileSaveData {
  int tileID = -1;
  LevelData::TilePosition tilePosition = LevelData::TilePosition::Bottom;
  LevelData::TileType tileType = LevelData::TileType::Floor;
  int tileIndex = 0;
  int tileColorIndex = 0;

  // The layout's map needs this to create an entry through its index operator.
  TileSaveData() = default;
  explicit TileSaveData(const Grid::GridCellData& cell);
  bool operator==(const TileSaveData&) const = default;
};

ZSV_RECORD(TileSaveData, tileID, tilePosition, tileType, tileIndex, tileColorIndex)
ZEVE_JSON_TYPE_WITH_DEFAULT(TileSaveData, tileID, tilePosition, tileType, tileIndex, tileColorIndex)

}  // namespace Tessarets::Layout
