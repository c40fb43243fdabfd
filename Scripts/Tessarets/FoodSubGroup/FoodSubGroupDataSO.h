#pragma once
// A dish sub-group (breakfast, drinks, ...): the menu app groups and sorts dishes by it. The
// asset's name is all it carries.
#include "Engine/Data/DataAsset.h"

namespace Tessarets::FoodSubGroup {

class FoodSubGroupDataSO : public zeve::DataAsset {
 public:
  ZEVE_ASSET_NO_FIELDS()
};

}  // namespace Tessarets::FoodSubGroup
