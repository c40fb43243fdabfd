#pragma once
// The business steps of the day cycle: counts the café's days, ends a day (quests, reviews,
// saving, the summary page, the next day), starts a day when the layout allows opening, and
// closes the café's activity at once or behind a screen transition. A saved section: the day
// counter under "DailyTotalSummary.DailyTotalSummaryManager currentDay".
// Main thread only.
#include <string>

#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace DailyTotalSummary {

class DailyTotalSummaryManager : public Singleton<DailyTotalSummaryManager>, public Save::ISaveAndLoad {
 public:
  int currentDay = 0;  // days completed by this café; only EndDay raises it
  // A close behind a transition is under way: from CloseRestaurant(true) until its close steps ran.
  bool isClosingRestaurant = false;

  // Called only by TimeCircleManager when Open runs out: counter, quests, reviews, saves,
  // impressions, summary page, endDayTimeAction, then StartNewDay.
  void EndDay();
  // Starts a day when BuildingSystem.CheckCanClose passes; otherwise nothing happens (the
  // check shows its own warnings).
  void StartNewDay();
  // Closes the café's activity: with a transition, when the screen is covered (nothing changes
  // before); without one, at once. Saves nothing and keeps the day counter.
  void CloseRestaurant(bool withTransition);

  void NewGameInitData() override;
  void Save(bool isAutoSave) override;
  void Load() override;

  static const std::string& CurrentDayKey();

 private:
  void CloseSteps();
  // Room in the day's lists, sized from the café as the day starts.
  void KeepRoomForDay();
};

}  // namespace DailyTotalSummary
