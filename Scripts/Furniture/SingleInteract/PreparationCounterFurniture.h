#pragma once
// A preparation counter: a cook brings the raw form of a processed ingredient, works for the
// ingredient's processing time plus its station level's, and leaves with the processed one for
// the order's cooking counter. One cook at a time. It may stand on another preparation counter's
// interaction cell, on no other piece's, and never on the kitchen's middle rows or edge columns
// (it could not be worked from there).
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterSprite.h"
#include "Scripts/Furniture/MultiInteract/InteractCounterEffect.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

namespace Tessarets::FurnitureData {
class PreparationCounterSO;
}

namespace Furniture::SingleInteract {

class PreparationCounterFurniture : public BaseClass::SingleInteractFurniture {
 public:
  zeve::SceneRef<CookingCounterSprite> cookingCounterSprite;
  zeve::SceneRef<InteractCounterEffect> interactCounterEffect;
  zeve::SceneRef<zeve::GameObject> clickPreparationCounterPopupObject;  // shown only while a cook works
  ZEVE_FIELDS_WITH_BASE(SingleInteractFurniture, cookingCounterSprite, interactCounterEffect,
                        clickPreparationCounterPopupObject)
  zeve::DataAssetRef<ProcessedStationDataSO> processedStationData;  // the station it belongs to
  const ProcessedIngredientData* sendIngredientInCounter = nullptr;  // being made now (kept after)

  Tessarets::FurnitureData::PreparationCounterSO* GetPreparationCounterSo() const;
  // The asset's common values, its station, shadow and the look of the colour index.
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
  void UpdateSprite(Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, int colour) override;
  // The station's level changed the look: the effect plays and the new look shows (a running
  // work clip runs on).
  void UpgradeFurniture(int index) override;
  // The frame over the footprint, level with the cells.
  void SetupSelect() override;
  // The removal frame covers the counter: footprint-wide and three cells tall, raised one cell.
  void SetupDeleteSelect() override;
  void AddInteractGrid() override { AddCounterInteractGrid(); }
  // The counter belongs to its kind's station.
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override;
  // What the copy now being sold cost: the station's price at the number still standing.
  int GetSellPrice() const override;
  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;

  // Nobody holds it and the employee carries something.
  bool IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) override;
  // The holder has a delivery entry on the work board.
  bool IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  void Interact(CharacterWorkBehavior& characterWorkBehavior) override { PrepareFood(characterWorkBehavior); }
  void FinishInteract(CharacterWorkBehavior& characterWorkBehavior) override { FinishPrepareFood(characterWorkBehavior); }
  // The holder starts processing its delivery entry's ingredient; without a processed
  // ingredient to make, it is let go.
  void PrepareFood(CharacterWorkBehavior& characterWorkBehavior);
  // The holder leaves with the processed ingredient; it still names this counter as its job
  // until it reserves the cooking counter.
  void FinishPrepareFood(CharacterWorkBehavior& characterWorkBehavior);
  void ResetInteractFurniture() override;

  // For the pop-up: the seconds left of the working cook, 0 when nobody holds the counter.
  float GetProcessedTimer() const;
  const ProcessedIngredientData* GetProcessedIngredientData() const { return sendIngredientInCounter; }

 private:
  void SetPopupTarget(bool shown);
};

}  // namespace Furniture::SingleInteract
