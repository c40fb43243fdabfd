#pragma once
// The café's day phase and its countdown. A day is Preparation then Open; between days, and
// whenever the café is closed, the phase is Close. The day's business (counter, saving,
// closing, starting) is DailyTotalSummaryManager's; this manager calls it and is called by it.
//
// Each frame: ChangeTimer, then the audio pump. A phase ends on the first frame that finds the
// timer at or below 0, one frame after it crossed zero. During Open the HUD hand follows the
// timer and the backdrop moves to timePeriodList[1], [2], [3] below 3/4, 1/2 and 1/4 of
// openDuration. After opening_streak_limit completed Open phases in a row the café closes
// itself behind a transition and restarts with Preparation.
//
// Nothing here is saved: every load finds the café closed (Close, isRealClose).
// Main thread only.
#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Scripts/DailyTotalSummary/TimeType.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class TransitionUI;

class TimeCircleManager : public Singleton<TimeCircleManager> {
 public:
  static constexpr float kDefaultPreparationDuration = 30, kDefaultOpenDuration = 600;
  float preparationDuration = kDefaultPreparationDuration;  // seconds of game time, above 0
  float openDuration = kDefaultOpenDuration;                // seconds of game time for a full Open phase, above 0
  TimeType timeType = TimeType::Close;
  float timer = 0;  // seconds left in the current phase
  bool isTiming = false;
  // The café is really closed (start-up, new game, any close); cleared when a day's phase starts.
  // Building, hiring and moving the café consult it.
  bool isRealClose = true;
  // Open time left when the café was closed during Open; 0 when none; the next opening uses it.
  float closeRestaurantButtonDuration = 0;
  int opening_streak = 0;  // Open phases completed since the last close
  int opening_streak_limit = 7;
  bool auto_reopen = false;  // the automatic restart after the streak limit is still pending
  ZEVE_FIELDS(preparationDuration, openDuration, opening_streak_limit)

  zeve::Action<> closeRestaurantButtonAction;  // each close
  zeve::Action<> nextDayTimeAction;            // a new day's phase was set (raised by StartNewDay)
  zeve::Action<> endDayTimeAction;             // a day ended (raised by EndDay)

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Advances the countdown by the frame's scaled time. Allocates nothing.
  void ChangeTimer();
  void SetDayCircleUI();
  // Begins a new day's first phase: Preparation after a real close, else Open at once with a
  // new season. Called only by DailyTotalSummaryManager::StartNewDay.
  void SetStartPreparationDuration();
  void FinishPreparationTime();
  void FinishOpenTime();
  // The really-closed state; called only from DailyTotalSummaryManager's close steps.
  void CloseRestaurant();
  // New game: closed, nothing stored; the streak keeps its value.
  void SetTimeCircleNewGame();
  // The day's request on the global time scale (0 pauses the day, and no tool's speed-up
  // undoes that; 1 lets the request go); a negative value is refused with an error.
  void SetTimeScale(float time);
  static constexpr const char* kTimeScaleRequest = "day";

 private:
  zeve::Routine StartNewDayDelay();
  void RestartAfterLateClose();
  void PickTimeOfDay();
  bool restartChecksDone_ = false;  // the restart routine has made both of its checks
  // The transition whose covered screen restarts a late close; listened to once, not per close.
  zeve::Subscription lateClose_;
};
