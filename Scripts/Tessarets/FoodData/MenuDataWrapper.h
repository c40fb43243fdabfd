#pragma once
// A reduced dish record kept by the import (sprites, sub-group, station, ingredients). Nothing
// in the game reads it.
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Tessarets/FoodData/BaseIngredientData.h"
#include "Scripts/Tessarets/FoodSubGroup/FoodSubGroupDataSO.h"
#include "Scripts/Tessarets/GoogleSheetData/IExtensionCookingData.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"

class MenuDataWrapper : public zeve::DataAsset, public IExtensionCookingData {
 public:
  zeve::DataAssetRef<Tessarets::FoodSubGroup::FoodSubGroupDataSO> foodSubGroupDataSo;
  const zeve::Sprite* foodSprite = nullptr;
  const zeve::Sprite* dishSprite = nullptr;
  std::vector<zeve::DataAssetRef<BaseIngredientData>> ingredients;
  zeve::DataAssetRef<CookingStationDataSO> cookingStationDataSo;
  ZEVE_ASSET_FIELDS(foodSubGroupDataSo, foodSprite, dishSprite, ingredients, cookingStationDataSo)

  // Row reader: as a dish's for the sprites, station and sub-group; it appends (without emptying
  // first) every non-empty cell whose column name holds "Ingredient".
  void InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) override;
};
