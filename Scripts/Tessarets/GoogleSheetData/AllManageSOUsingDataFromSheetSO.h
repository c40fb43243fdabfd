#pragma once
// The catalogue assets the spreadsheet import feeds, in the designers' order.
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Scripts/Tessarets/GoogleSheetData/SheetRow.h"

class AllManageSOUsingDataFromSheetSO : public zeve::DataAsset {
 public:
  std::vector<zeve::DataAssetRef<zeve::DataAsset>> allManager;
  ZEVE_ASSET_FIELDS(allManager)

  // Hands each listed receiver its own copy of the package, in list order. An entry that takes
  // no package is reported and skipped. Returns how many entries were skipped.
  int SetDataToAllManage(const PackageCookingDatalist& package);
};
