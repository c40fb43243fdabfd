#pragma once
// LocationDataSO: a café location: its name (saves refer to it by name), its displayed name, the
// price of moving there, the customers who come, and the backdrop's pictures and extra land.
#include <string>
#include <vector>

#include "Engine/Data/AssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Character/Customer/CustomerSetSO.h"
#include "Scripts/Tessarets/Location/BackgroundSprite.h"

class LocationDataSO : public zeve::DataAsset {
 public:
  std::string locationName;
  // Per time of day, one entry per season in the order Fall, Rainy, Summer, Winter.
  std::vector<BackgroundSprite> dawnBackgrounds, dayBackgrounds, duskBackgrounds, nightBackgrounds;
  const zeve::Sprite* moreLand1 = nullptr;
  const zeve::Sprite* moreLand2 = nullptr;
  zeve::AssetRef<CustomerSetSO> customerSetSO;  // who comes to the café here
  zeve::LocalizedString locationTerm;           // the displayed name
  int moveToPrice = 5000;                       // money for moving the café here
  ZEVE_ASSET_FIELDS(locationName, dawnBackgrounds, dayBackgrounds, duskBackgrounds, nightBackgrounds, moreLand1,
                    moreLand2, customerSetSO, locationTerm, moveToPrice)
};
