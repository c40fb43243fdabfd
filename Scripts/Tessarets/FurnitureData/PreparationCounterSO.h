#pragma once
// The furniture kind of a processing station's counter: one sprite per look, and the station it
// serves.
#include "Engine/Data/AssetRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

namespace Tessarets::FurnitureData {

class PreparationCounterSO : public FurnitureBaseSO {
 public:
  zeve::AssetRef<ProcessedStationDataSO> processedStationData;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, processedStationData)
};

}  // namespace Tessarets::FurnitureData
