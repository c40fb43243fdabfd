#pragma once
// Which processed ingredients each processing station makes, in designer order.
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/OrderedMap.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/GoogleSheetData/IManageDataFromSheet.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

class ProcessedIngredientManageSO : public zeve::DataAsset, public IManageDataFromSheet {
 public:
  zeve::OrderedMap<zeve::DataAssetRef<ProcessedStationDataSO>, std::vector<zeve::DataAssetRef<ProcessedIngredientData>>>
      processedStationForIngredient;
  ZEVE_ASSET_FIELDS(processedStationForIngredient)

  // The import: one entry per processing station of the package (empty when it makes nothing).
  void AddDataToManage(const PackageCookingDatalist& package) override;
};
