#pragma once
// The café's locations. So far the list the slot preview looks names up in and the backdrop
// lookup of the current location; customers, saving and moving the café come later.
#include <string>
#include <vector>

#include "Engine/Data/AssetRef.h"
#include "Scripts/Background/Season.h"
#include "Scripts/Background/TimePeriod.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class LocationManager : public Singleton<LocationManager> {
 public:
  zeve::AssetRef<LocationDataSO> currentLocation;
  ZEVE_FIELDS(currentLocation)

  std::vector<LocationDataSO*> allLocationDataSo;

  // The first location with that name, or null.
  LocationDataSO* FindLocation(const std::string& locationName) const;
  // Entry `season` of the current location's list for the time period; null when there is no
  // location, no such entry or the period is not one of the four.
  const BackgroundSprite* GetBackgroundSprite(Season season, TimePeriod timePeriod) const;
};
