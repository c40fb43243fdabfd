#pragma once
// A customer look: its localised name and the further names chat viewers may type to pick it.
// Reviews refer to it by asset name. The sprite library it loads on demand comes with the
// customers themselves.
#include <string>
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"

class CharacterDataSO : public zeve::DataAsset {
 public:
  zeve::LocalizedString customerName;
  std::vector<std::string> commandName;
  ZEVE_ASSET_FIELDS(customerName, commandName)
};
