#pragma once
// A save slot's preview for the title screen.
#include <string>

#include "Engine/Save/DateTime.h"

class LocationDataSO;

struct SaveSlotData {
  zeve::DateTime lastExitDateTime;
  LocationDataSO* locationData = nullptr;
  std::string restaurantName;
  int money = 0;
  int starPoint = 0;
  int currentDay = 0;
};
