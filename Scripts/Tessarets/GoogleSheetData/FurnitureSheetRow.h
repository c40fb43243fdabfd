#pragma once
// The import's reader of one furniture sheet row (tables, chairs, carpets, decorations, windows,
// lobby counters, food passes, dish returns). Columns: "Price", "StarPrice", "StylePoint",
// "Kitchen" ("1" for a kitchen decoration), "Size" (a footprint name such as "X2Y1", for the kinds
// that have one), "RealSize" (floor decorations' removal highlight), "DecorationType" (floor
// decorations: Plant, Cabinet, Ceramic, Light, Fountain), "IsAnimation" (wall decorations, "1"),
// "Sprite" (the pictures' base name P, the row's Name when empty: P_0, P_1, ... are the colour
// variants, a chair's armrests P_0_Armrest, ...; "#rrggbb" codes in their file names give the
// variants' swatches). A missing or empty cell leaves its value as the designer set it.
#include <string>
#include <vector>

#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/GoogleSheetData/SheetRow.h"

namespace sheet {

struct FurnitureRowResult {
  std::vector<std::string> problems;  // cells not understood (the rest of the row is read)
};

// `sprites` are the pictures of the sheet's folder; `subType` the floor decoration kind the
// sheet holds. Runs the kind's validation hook last (zones, number).
FurnitureRowResult ReadFurnitureRow(Tessarets::FurnitureData::FurnitureBaseSO& kind, const SheetRow& row,
                                    const std::vector<const zeve::Sprite*>& sprites,
                                    Tessarets::FurnitureData::SubFurnitureType subType);

}  // namespace sheet
