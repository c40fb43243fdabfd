#pragma once
// A dish sub-group (breakfast, drinks, ...): the menu app groups and sorts dishes by it. The
// asset's name is all it carries.
#include "Engine/Data/DataAsset.h"
#include "Scripts/Tessarets/GoogleSheetData/IExtensionCookingData.h"

namespace Tessarets::FoodSubGroup {

class FoodSubGroupDataSO : public zeve::DataAsset, public IExtensionCookingData {
 public:
  ZEVE_ASSET_NO_FIELDS()
  // Its row holds nothing it reads.
  void InitData(const SheetRow&, const PackageCookingDatalist&) override {}
};

}  // namespace Tessarets::FoodSubGroup
