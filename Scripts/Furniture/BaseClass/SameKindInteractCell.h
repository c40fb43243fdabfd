#pragma once
// Tables and preparation counters may stand on a cell another piece is worked from only when
// that piece is of their own kind (their workers share the cell).
#include <string>

#include "Scripts/Building/Grid/GridCellData.h"

namespace Furniture::BaseClass {

template <class Kind>
bool FreeOrWorkedFromSameKind(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding,
                              const char* sameKindText, const char* otherKindText) {
  debug.clear();
  if (isCheckBuilding && cell.isHaveBuilding) {
    debug = "isHaveBuilding";
    return false;
  }
  if (!cell.isInteractGrid) return true;
  for (const auto& user : cell.interactFurnitureInGird)
    if (dynamic_cast<const Kind*>(user.get())) {
      debug = sameKindText;
      return true;
    }
  debug = otherKindText;
  return false;
}

}  // namespace Furniture::BaseClass
