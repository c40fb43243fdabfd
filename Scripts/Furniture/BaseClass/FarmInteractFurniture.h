#pragma once
// The base of the farm pieces (plant plots and animal stables): the water/feed marker, the
// product state, the worker slot, the item's own cell as its interaction cell and the farm
// drawing order. A step the player or the rain runs (isClicked) takes the piece from any
// employee who had only reserved it; a running employee's step is never taken over.
#include <string>
#include <string_view>

#include "Engine/Core/Object.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/WorkInRestaurant/TaskType.h"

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
  bool isSeason = false;   // the watering now running is the rain's: no click sound or effect
  int productIndex = 0;
  zeve::DataAssetRef<IngredientData> feedIngredient;
  float currentDuration = 0;

  // The water/feed marker and the hover area among the piece's children point back at it.
  void Awake() override;
  // The player watered or fed the piece.
  virtual void OnClickWaterFeedFarm() {}
  // An employee who holds the piece without working yet loses it ("CancelReserve : " and its name).
  virtual void CancelReserve();
  // Puts the piece's soil tile on the soil map for its current state (after a tile redraw).
  virtual void SetTile() {}
  // The farm's own cell is where it is worked.
  void AddInteractGrid() override;
  // The nearest interaction cell nobody occupies: the piece itself stands on it, so the building
  // mark that rules out other pieces' cells does not count here.
  bool GetInteractGrid(zeve::Vector3 currentPosition, Grid::GridCellData*& gridCellData) override;
  using SingleInteractFurniture::GetInteractGrid;
  // Each farm item takes the next farm drawing order, so later items draw behind earlier ones.
  void SetMainSpriteSortingOrder() override;
  // Preview items draw at order 0 on their row's furniture layer.
  virtual void SetupSpriteForBuilding();
  virtual void SetSortingOrder(int order);
  // Seconds until the product is ready; 0 in the base.
  virtual float GetDurationLeft() const { return 0; }
  // Whether the water/feed marker is showing.
  bool IsWaterFeedMarkerShowing() const;
  void ShowWaterFeedMarker(bool shown);
  // An employee is busy at the piece.
  bool IsWork() const { return worker.working; }
  // Picked up by the farm move tool: marked as worked, so no job starts at it meanwhile, its
  // reservation is dropped and its jobs lose their employees.
  virtual void SetWorkingAfterMoveSelect();
  // The move is over: employees may work at it again.
  void ResetWorking() { worker.working = false; }
  // Also takes the soil tile away from the old cell.
  void MoveFurniture(Grid::GridCellData& cell) override;
  // The soil tile goes, then the piece as any worked piece.
  void RemoveFurniture(bool isRefund) override;
  // The café closed: what an interrupted job had taken is given back, then the slot is free.
  void ResetInteractFurniture() override = 0;
  // The saved growth state comes back into the piece. A product index outside the kind's list
  // is clamped with a warning.
  virtual void SetupStateFromSave(const Save::SaveStateFarm& saveStateFarm);
  // Removes the piece with refund unless someone works at it (then it stays). False when refused.
  virtual bool DeleteFurniture(bool isDontHaveSound) = 0;

  // Employees: free (no click or rain step running, nobody holds it) and bare-handed.
  bool IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) override;
  void ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) override;

 protected:
  FarmInteractFurniture() = default;
  // The holder's task is `first` with its job in `firstList`'s entry for this piece, or the same
  // for `second`.
  bool HolderHasJob(CharacterWorkBehavior& characterWorkBehavior, TaskType first, TaskType second) const;
  // The board's trace of one step: a quote, ten hyphens, the step, " | " and the holder's name.
  void TraceStep(std::string_view step) const;  // a view: no string is built unless it logs
  // The holder's work is over: it has no job and nobody holds the piece.
  void ReleaseHolderAfterWork();
  // The piece's world sounds play only while it is in view.
  template <class Sound>
  void PlayOnScreen(Sound sound) const {
    if (IsOnScreen()) PlaySound(sound);
  }
  template <class Sound>
  static void PlaySound(Sound sound) {
    if (SonavoPlaySound* player = SonavoPlaySound::Instance) player->Play(sound);
  }
  static void PlayEffect(const std::string& key, zeve::Vector3 position);
  zeve::Vector3 WaterFeedMarkerPosition() const;
  // The interaction's seconds from the employees' timing values.
  static float EmployeeDuration(TaskType task);
  // Clamps productIndex into [0, count) (count 0 leaves it at 0), with a warning when it was outside.
  void ClampProductIndex(int count);
};

}  // namespace Furniture::BaseClass
