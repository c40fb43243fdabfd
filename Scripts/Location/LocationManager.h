#pragma once
// The café's locations. So far only the list the slot preview looks names up in.
#include <string>
#include <vector>

#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class LocationDataSO;

class LocationManager : public Singleton<LocationManager> {
 public:
  std::vector<LocationDataSO*> allLocationDataSo;

  // The first location with that name, or null.
  LocationDataSO* FindLocation(const std::string& locationName) const;
};
