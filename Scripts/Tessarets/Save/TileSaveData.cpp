/*
 * Copies a cell's tile fields into a record; the cell's position is left out, since the layout's
 * map uses it as key.
 */
#include "Scripts/Tessarets/Save/TileSaveData.h"

#include "Scripts/Building/Grid/GridCellData.h"

namespace Tessarets::Layout {

TileSaveData::TileSaveData(const Grid::GridCellData& cell)
    : tileID(cell.tileID),
      tilePosition(cell.tilePosition),
      tileType(cell.tileType),
      tileIndex(cell.tileIndex),
      tileColorIndex(cell.tileColorIndex) {}

}  // namespace Tessarets::Layout
