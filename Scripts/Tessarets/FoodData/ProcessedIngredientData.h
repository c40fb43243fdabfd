#pragma once
// An ingredient made at a processing station from another ingredient (raw or processed), so
// processed ingredients form chains that end in one raw ingredient.
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FoodData/BaseIngredientData.h"
#include "Scripts/Tessarets/GoogleSheetData/IExtensionCookingData.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

class ProcessedIngredientData : public BaseIngredientData, public IExtensionCookingData {
 public:
  zeve::DataAssetRef<BaseIngredientData> baseIngredientData;         // what it is made from
  zeve::DataAssetRef<ProcessedStationDataSO> processedStationData;   // where it is made
  float processDuration = 0;  // seconds, added to the station's per-level work time
  ZEVE_ASSET_FIELDS_WITH_BASE(BaseIngredientData, baseIngredientData, processedStationData, processDuration)

  // Every processing station down the chain is bought and the root has `amount` units.
  bool IsAvailable(int amount) override;
  // The root raw ingredient; null for a broken chain (logged once).
  BaseIngredientData* GetBaseIngredientData() override;
  // Makes each processing station down the chain buyable (marked new) where it was not, then
  // unlocks the root.
  void UnlockIngredient() override;
  // Row reader: "OriginalIngredient", "ProcessedStation", "IngredientSprite", "ProcessDuration".
  void InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) override;
};
