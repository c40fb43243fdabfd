#pragma once
// A café location. So far only its name, by which saves refer to it.
#include <string>

#include "Engine/Data/DataAsset.h"

class LocationDataSO : public zeve::DataAsset {
 public:
  std::string locationName;
  ZEVE_ASSET_FIELDS(locationName)
};
