#pragma once
// WarningTextData: the sentence each warning shows, as localisation terms.
#include <string>

#include "Engine/Data/DataAsset.h"
#include "Engine/Data/OrderedMap.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/UI/Phone/WarningText.h"

class WarningTextData : public zeve::DataAsset {
 public:
  zeve::OrderedMap<WarningText, zeve::LocalizedString> warningTextDictionary;
  ZEVE_ASSET_FIELDS(warningTextDictionary)

  // The warning's text in the current language; a warning without an entry shows its name, so
  // the player still sees something and the log says what is missing.
  std::string GetText(WarningText warning) const;
};
