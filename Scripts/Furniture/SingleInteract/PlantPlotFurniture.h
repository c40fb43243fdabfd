#pragma once
// A plant plot on the farm. It cycles Water -> Growing -> Ready -> Water: it waits for water (an
// employee's, a click's or the rain's), grows for its plant's growDuration, waits to be
// harvested into the stock, and after each harvest waits for water again. A one-time plant shows
// an empty plot after a harvest and grows from seed again; any other plant keeps its stem.
#include "Engine/Core/SceneRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantState.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"

namespace Furniture::SingleInteract {

// Which growth pictures a plot shows: an entry of its plant's sprite list each, -1 for none.
struct PlotPictures {
  int front = -1;
  int back = -1;
  bool operator==(const PlotPictures&) const = default;
};

class PlantPlotFurniture : public BaseClass::FarmInteractFurniture {
 public:
  zeve::SceneRef<zeve::SpriteRenderer> backSprite;     // the back layer of a two-layer plant
  zeve::SceneRef<zeve::BoxCollider2D> collider2D;      // the harvest area, on while ready
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, backSprite, collider2D)

  bool isFinalGrown = false;  // ready at least once
  bool isGrown = false;       // the current growth has passed its half
  PlantState plantState = PlantState::Water;
  bool isTwoSprite = false;

  // Another kind's asset leaves the piece with none.
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    FarmInteractFurniture::ChangeFurnitureBaseSo(
        dynamic_cast<Tessarets::FurnitureData::PlantDataSO*>(furnitureBaseSo) ? furnitureBaseSo : nullptr);
  }
  Tessarets::FurnitureData::PlantDataSO* PlantData() const;

  // The pictures for a moment of the cycle (the picture table).
  static PlotPictures PicturesFor(PlantState state, bool isOneTimeHarvest, bool isFinalGrown, bool isGrown);
  PlotPictures CurrentPictures() const;

  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  void SetSortingOrder(int order) override;
  void SetSortingOrderAndPosition(Grid::GridCellData& cell) override;
  void SetIncreaseSortingOrderSprite() override {}
  void SetupSelect() override;
  void SetupSpriteForBuilding() override;
  void SetFurnitureColorOpacity() override;
  void ResetSetFurnitureColor() override;
  // Dry soil while waiting for water or ready, watered soil while growing.
  void SetTile() override;

  // Joins the plant manager's list of its state with that state's job and pictures; a new plot
  // (isCreate) placed in the rain is watered at once.
  void AddWork(bool isCreate);
  void SetupStateFromSave(const Save::SaveStateFarm& saveStateFarm) override;
  // One frame of growth; the state after it.
  PlantState Growing(float deltaTime);
  void ChangeState(PlantState next);
  void Water();
  void HarvestNotOneTime();
  // Ready to harvest: clickable, the harvest job listed, the ready pictures.
  void SetCanCollectPlantProduct();
  // Watered by the rain (waiting and nobody working at it only).
  void SetWaterPlant();
  float GetDurationLeft() const override;
  void SetRemoveFurniture() { RemoveFurniture(true); }
  bool DeleteFurniture(bool isDontHaveSound) override;
  void ResetInteractFurniture() override;
  // A piece destroyed without the delete tool (a new layout) leaves its lists and jobs too.
  void OnDestroy() override;

  // Employees.
  bool IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  void Interact(CharacterWorkBehavior& characterWorkBehavior) override;
  void FinishInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  void WaterPlant(CharacterWorkBehavior& characterWorkBehavior);
  void CollectPlantProduct(CharacterWorkBehavior& characterWorkBehavior);
  // For an employee, a click or the rain (isClicked set by the last two).
  void FinishWaterPlant();
  void FinishCollectPlantProduct();

  // The player.
  void OnClickWaterFeedFarm() override;
  void OnClickFurniture() override;

 private:
  void SetWater();
  void SetAfterWater();
  void SetGrowing();
  void SetReadyCollect();
  void ShowPictures();
  void EnableCollider(bool on);
  static bool IsRaining();
};

}  // namespace Furniture::SingleInteract
