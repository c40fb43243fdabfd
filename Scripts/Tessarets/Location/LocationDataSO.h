#pragma once
// LocationDataSO: a café location: its name (saves refer to it by name), its displayed name, the
// price of moving there, the customers who come, and the backdrop's pictures and extra land.
#include <string>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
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
  // The extra land as it looks in each season (Fall, Rainy, Summer, Winter); a missing entry
  // shows moreLand1 or moreLand2.
  std::vector<const zeve::Sprite*> seasonMoreLand1, seasonMoreLand2;
  // The ground under the café and its land, per season (same order); it moves with the café.
  std::vector<const zeve::Sprite*> seasonGround;
  zeve::DataAssetRef<CustomerSetSO> customerSetSO;  // who comes to the café here
  zeve::LocalizedString locationTerm;           // the displayed name
  int moveToPrice = 5000;                       // money for moving the café here
  ZEVE_ASSET_FIELDS(locationName, dawnBackgrounds, dayBackgrounds, duskBackgrounds, nightBackgrounds, moreLand1,
                    moreLand2, seasonMoreLand1, seasonMoreLand2, seasonGround, customerSetSO, locationTerm, moveToPrice)

  const zeve::Sprite* MoreLand1(int season) const { return InSeason(seasonMoreLand1, season, moreLand1); }
  const zeve::Sprite* MoreLand2(int season) const { return InSeason(seasonMoreLand2, season, moreLand2); }
  const zeve::Sprite* Ground(int season) const { return InSeason(seasonGround, season, nullptr); }

 private:
  static const zeve::Sprite* InSeason(const std::vector<const zeve::Sprite*>& list, int season,
                                      const zeve::Sprite* fallback) {
    bool listed = season >= 0 && season < static_cast<int>(list.size()) && list[static_cast<size_t>(season)];
    return listed ? list[static_cast<size_t>(season)] : fallback;
  }
};
