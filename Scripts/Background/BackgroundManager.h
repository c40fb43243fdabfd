#pragma once
// The backdrop's season and time of day. Stand-in until the backdrop lands: it keeps the
// current season and time period and the day's order of time periods, and draws nothing.
// Operations are virtual so tests can stand a recorder in its place.
#include <vector>

#include "Engine/Core/Fields.h"
#include "Scripts/Background/Season.h"
#include "Scripts/Background/TimePeriod.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class BackgroundManager : public Singleton<BackgroundManager> {
 public:
  Season currentSeason = Season::Summer;
  TimePeriod currentTimePeriod = TimePeriod::Day;
  // The order an Open phase walks through; must hold four entries.
  std::vector<TimePeriod> timePeriodList{TimePeriod::Dawn, TimePeriod::Day, TimePeriod::Dusk, TimePeriod::Night};
  ZEVE_FIELDS(currentSeason, currentTimePeriod, timePeriodList)

  // Switches the time of day; the current one again changes nothing (the day cycle asks every frame).
  virtual void PlayChangeBackground(TimePeriod timePeriod);
  // Draws one of the four seasons and starts the day with the list's first time period.
  virtual void RandomSeason();
};
