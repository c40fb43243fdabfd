#pragma once
// LocationManager: only the backdrop lookup of the current location; the locations Part fills in
// the rest (customers, saving, moving the café).
#include "Engine/Data/AssetRef.h"
#include "Scripts/Background/Season.h"
#include "Scripts/Background/TimePeriod.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class LocationManager : public Singleton<LocationManager> {
 public:
  zeve::AssetRef<LocationDataSO> currentLocation;
  ZEVE_FIELDS(currentLocation)

  // Entry `season` of the current location's list for the time period; null when there is no
  // location, no such entry or the period is not one of the four.
  const BackgroundSprite* GetBackgroundSprite(Season season, TimePeriod timePeriod) const;
};
