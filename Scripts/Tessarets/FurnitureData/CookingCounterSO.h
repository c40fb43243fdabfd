#pragma once
// The furniture kind of a cooking station's counter: one sprite per look (station level band),
// and the station it serves. Linked to its station by the third "_" part of its asset name.
#include "Engine/Data/AssetRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"

namespace Tessarets::FurnitureData {

class CookingCounterSO : public FurnitureBaseSO {
 public:
  zeve::AssetRef<CookingStationDataSO> cookingStationDataSo;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, cookingStationDataSo)
};

}  // namespace Tessarets::FurnitureData
