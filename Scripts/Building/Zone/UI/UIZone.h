#pragma once
// The zone app as the painting tools reach it: picking a style for painting and the
// eyedropper's pick of a painted cell's style and colour.
#include "Engine/Core/Component.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"

namespace Grid {
class GridCellData;
}

namespace Zone::UI {

class UIZone : public zeve::Behaviour {
 public:
  bool isSelectFurniture = false;  // a style is picked for painting
  bool isCopyFurniture = false;    // the eyedropper is active

  // The style the player may paint with that id in the list of the cell's kind gets the cell's
  // colour and becomes the painting tool's brush. A style the app does not offer (locked, or
  // one of the farm's own) is not picked; false then (logged).
  bool SelectTileButtonByCopy(const Grid::GridCellData& thisGridCellData);
  // Makes the style the painting tool's brush.
  void SelectSpriteForZone(Tessarets::LevelData::TileBaseSO* tile);
  // Whether the app offers the style: unlocked and not one of the farm's own tiles.
  static bool IsOffered(const Tessarets::LevelData::TileBaseSO& tile);
};

}  // namespace Zone::UI
