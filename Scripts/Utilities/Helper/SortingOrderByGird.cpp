/*
 * Maps a grid row to the name of a drawing layer for furniture, front furniture or characters. The
 * row becomes an enum value, and ToString uses that value as an index, so each name table must
 * keep the order of its enum. The returned references point at function statics and stay valid
 * after the call.
 */
#include "Scripts/Utilities/Helper/SortingOrderByGird.h"

namespace Utilities {
namespace {
// Names are kept as strings so callers can hold them without a copy each frame; function
// statics, so start-up code in other files may already ask.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

template <size_t N>
const std::string& NameOf(const std::string (&names)[N], int index) {
  // An enum value outside the table, possible through a cast, gives the empty string instead of a
  // read past the array.
  return index >= 0 && index < static_cast<int>(N) ? names[index] : Empty();
}
bool IsFloorRow(int y) { return y >= 0 && y <= 3; }
}  // namespace

const std::string& ToString(SortingLayerNameFurniture layer) {
  static const std::string names[] = {"FunitureWall", "Funiture1", "Funiture2", "Funiture3", "Funiture4"};
  return NameOf(names, static_cast<int>(layer));
}
const std::string& ToString(SortingLayerNameFrontFurniture layer) {
  static const std::string names[] = {"FrontFurniture1", "FrontFurniture2", "FrontFurniture3", "FrontFurniture4"};
  return NameOf(names, static_cast<int>(layer));
}
const std::string& ToString(SortingLayerNameCharter layer) {
  static const std::string names[] = {"Character1", "Character2", "Character3", "Character4"};
  return NameOf(names, static_cast<int>(layer));
}

const std::string& SortingOrderByGird::GetSortingLayerNameFurniture(Grid::GridPosition gridPosition) {
  int y = gridPosition.y;
  if (y > 3) return ToString(SortingLayerNameFurniture::FunitureWall);
  if (y < 0) return Empty();
  // Value 0 is the wall, so floor rows count down from 4: row 0 gives 4, row 3 gives 1. The other
  // two enums have no wall entry and count down from 3.
  return ToString(static_cast<SortingLayerNameFurniture>(4 - y));
}

const std::string& SortingOrderByGird::GetSortingLayerNameFrontFurniture(Grid::GridPosition gridPosition) {
  int y = gridPosition.y;
  return IsFloorRow(y) ? ToString(static_cast<SortingLayerNameFrontFurniture>(3 - y)) : Empty();
}

const std::string& SortingOrderByGird::GetSortingLayerNameCharacter(Grid::GridPosition gridPosition) {
  int y = gridPosition.y;
  return IsFloorRow(y) ? ToString(static_cast<SortingLayerNameCharter>(3 - y)) : Empty();
}

}  // namespace Utilities
