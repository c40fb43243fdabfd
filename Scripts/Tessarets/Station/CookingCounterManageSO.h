#pragma once
// Every counter kind of the kitchen, kept only so the import can link counters and stations.
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/Tessarets/GoogleSheetData/IManageDataFromSheet.h"

class CookingCounterManageSO : public zeve::DataAsset, public IManageDataFromSheet {
 public:
  std::vector<zeve::DataAssetRef<Tessarets::FurnitureData::CookingCounterSO>> cookingCounterSOList;
  std::vector<zeve::DataAssetRef<Tessarets::FurnitureData::PreparationCounterSO>> preparationCounterSoList;
  ZEVE_ASSET_FIELDS(cookingCounterSOList, preparationCounterSoList)

  // The import: each station of the package forgets its counter, then every counter whose name's
  // third "_" part is the station's name (blanks removed) serves it, and the one named by the
  // station's furnitureBaseString becomes its main counter.
  void AddDataToManage(const PackageCookingDatalist& package) override;
};
