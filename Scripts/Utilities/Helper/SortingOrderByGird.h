#pragma once
// Drawing layers by grid row, and the fixed drawing orders within a layer. Lower rows are
// nearer the viewer, so they take the higher-numbered layers.
#include <string>

#include "Scripts/Building/Grid/GridPosition.h"

namespace Utilities {

// The layer's name is the value's name.
enum class SortingLayerNameFurniture { FunitureWall = 0, Funiture1 = 1, Funiture2 = 2, Funiture3 = 3, Funiture4 = 4 };
enum class SortingLayerNameFrontFurniture { FrontFurniture1 = 0, FrontFurniture2 = 1, FrontFurniture3 = 2, FrontFurniture4 = 3 };
enum class SortingLayerNameCharter { Character1 = 0, Character2 = 1, Character3 = 2, Character4 = 3 };

const std::string& ToString(SortingLayerNameFurniture layer);
const std::string& ToString(SortingLayerNameFrontFurniture layer);
const std::string& ToString(SortingLayerNameCharter layer);

class SortingOrderByGird {
 public:
  static constexpr int furnitureShadow = -20;
  static constexpr int furniture = 0;
  static constexpr int table = 10;
  static constexpr int foodOnFurniture = 20;
  static constexpr int effectOnFurniture = 30;
  static constexpr int bubbleChat = 50;
  static constexpr int foodInHead = 40;
  static constexpr int effectOnCharacter = 999999;
  static constexpr int character = 10;
  static constexpr int employee = 10;
  static constexpr int shadowCharater = 0;
  static constexpr int backHair = 5;
  static constexpr int cloth = 15;
  static constexpr int face = 20;
  static constexpr int frontHair = 25;
  static constexpr int hat = 30;

  // Rows 0-3 give "Funiture4" down to "Funiture1", rows above 3 "FunitureWall", rows below 0 "".
  static const std::string& GetSortingLayerNameFurniture(Grid::GridPosition gridPosition);
  // Rows 0-3 give "FrontFurniture4" down to "FrontFurniture1", any other row "".
  static const std::string& GetSortingLayerNameFrontFurniture(Grid::GridPosition gridPosition);
  // Rows 0-3 give "Character4" down to "Character1", any other row "".
  static const std::string& GetSortingLayerNameCharacter(Grid::GridPosition gridPosition);
};

}  // namespace Utilities
