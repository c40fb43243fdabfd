#pragma once
// The base of the farm pieces (plant plots and animal stables): the water/feed marker, whether a
// product is ready, the item's own cell as its interaction cell and the farm drawing order.
#include "Engine/Core/Object.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"

class ClickWaterFeedFarm;

namespace Furniture::BaseClass {

class FarmInteractFurniture : public SingleInteractFurniture {
 public:
  zeve::Ref<ClickWaterFeedFarm> clickWaterFeedFarmObject;  // shown while the piece needs water or food
  bool isCanClick = false;                                 // a product is ready

  // The player watered or fed the piece.
  virtual void OnClickWaterFeedFarm() {}
  // Puts the piece's soil tile on the soil map for its current state (after a tile redraw).
  virtual void SetTile() {}
  // The farm's own cell is where it is worked.
  void AddInteractGrid() override;
  // Each farm item takes the next farm drawing order, so later items draw behind earlier ones.
  void SetMainSpriteSortingOrder() override;
  // Preview items draw at order 0 on their row's furniture layer.
  virtual void SetupSpriteForBuilding();
  // Whether the water/feed marker is showing.
  bool IsWaterFeedMarkerShowing() const;
};

}  // namespace Furniture::BaseClass
