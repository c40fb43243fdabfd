#pragma once
// A café location. So far only its name, by which saves refer to it.
#include <string>

class LocationDataSO {
 public:
  std::string locationName;
};
