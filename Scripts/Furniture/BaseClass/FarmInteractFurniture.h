#pragma once
// The base of the farm pieces (plant plots and animal stables). Only what world clicks read so
// far: the water/feed marker and whether a product is ready.
#include "Engine/Core/Object.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

class ClickWaterFeedFarm;

namespace Furniture::BaseClass {

class FarmInteractFurniture : public FurnitureBase {
 public:
  zeve::Ref<ClickWaterFeedFarm> clickWaterFeedFarmObject;  // shown while the piece needs water or food
  bool isCanClick = false;                                 // a product is ready

  // The player watered or fed the piece.
  virtual void OnClickWaterFeedFarm() {}
  // Puts the piece's soil tile on the soil map for its current state (after a tile redraw).
  virtual void SetTile() {}
  // Whether the water/feed marker is showing.
  bool IsWaterFeedMarkerShowing() const;
};

}  // namespace Furniture::BaseClass
