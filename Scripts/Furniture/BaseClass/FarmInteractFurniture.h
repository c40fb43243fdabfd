#pragma once
// The base of the farm pieces (plant plots and animal stables): the water/feed marker, the
// product state, the worker slot, the item's own cell as its interaction cell and the farm
// drawing order.
#include "Engine/Core/Object.h"
#include "Engine/Data/AssetRef.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"

class ClickWaterFeedFarm;
namespace Save {
struct SaveStateFarm;
}

namespace Furniture::BaseClass {

class FarmInteractFurniture : public SingleInteractFurniture {
 public:
  zeve::Ref<ClickWaterFeedFarm> clickWaterFeedFarmObject;  // shown while the piece needs water or food
  bool isCanClick = false;                                 // a product is ready
  bool isClicked = false;  // the step now running was the player's or the rain's: no employee may take it
  int productIndex = 0;
  zeve::AssetRef<IngredientData> feedIngredient;
  float currentDuration = 0;

  // The water/feed marker and the hover area among the piece's children point back at it.
  void Awake() override;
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
  // An employee is busy at the piece.
  bool IsWork() const { return worker.working; }
  // Picked up by the farm move tool: marked as worked, so no job starts at it meanwhile, and its
  // reservation is dropped.
  virtual void SetWorkingAfterMoveSelect();
  // The move is over: employees may work at it again.
  void ResetWorking() { worker.working = false; }
  // Also takes the soil tile away from the old cell.
  void MoveFurniture(Grid::GridCellData& cell) override;
  // The saved growth state comes back into the piece.
  virtual void SetupStateFromSave(const Save::SaveStateFarm& saveStateFarm);
  // Removes the piece with refund unless someone works at it (then it stays). False when refused.
  bool DeleteFurniture(bool isDontHaveSound);
};

}  // namespace Furniture::BaseClass
