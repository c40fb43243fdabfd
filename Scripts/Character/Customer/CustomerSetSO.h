#pragma once
// The customer characters of a location, each with the weight of its draw.
// In data: {"customerList": [{"characterData": "Fox", "rate": 2.0}, ...]}.
#include <vector>

#include "Engine/Core/JsonMacros.h"

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"

struct CustomerRate {
  zeve::DataAssetRef<CharacterDataSO> characterData;
  float rate = 1;
};
ZEVE_JSON_TYPE_WITH_DEFAULT(CustomerRate, characterData, rate)

class CustomerSetSO : public zeve::DataAsset {
 public:
  std::vector<CustomerRate> customerList;
  ZEVE_ASSET_FIELDS(customerList)
};
