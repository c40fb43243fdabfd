#pragma once
// The focus timer on the phone's home page. The phone ticks it every frame, refreshes its stage
// label when it opens, closes or returns to its grid, and the title resets it on continuing and
// on a new game. It holds the timer's state, the reset, the countdown and the stage label; the
// clock page, the set-time panel and the reward page have no objects in the scenes yet, so a
// call that would show one of them says so in the log.
#include <string>

#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Text.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class PomodoroOutMenuUI;

enum class PomodoroStage { Focus = 0, Rest = 1, LongRest = 2 };

class PomodoroUI : public zeve::Behaviour {
 public:
  // The starting durations (seconds) and the mode a reset loads.
  float defaultTime = 300;        // the plain timer
  float defaultFocusTime = 1500;  // a focus stage of the cycle
  bool isPomodoro = false;        // false: plain timer; true: focus cycle
  float rewardStarRatio = 60;     // seconds per star
  zeve::SceneRef<PomodoroOutMenuUI> pomodoroOutMenuUI;
  zeve::SceneRef<zeve::Text> currentTimeText, defaultTimeText, pomodoroStatusText;
  zeve::LocalizedString pomodoroStatusString, shortRestStatusString, longRestStatusString;
  ZEVE_FIELDS(defaultTime, defaultFocusTime, isPomodoro, rewardStarRatio, pomodoroOutMenuUI, currentTimeText,
              defaultTimeText, pomodoroStatusText, pomodoroStatusString, shortRestStatusString, longRestStatusString)

  // Run-time state; none of it is saved.
  bool isTimer = false;   // counting down
  bool isFinish = false;  // plain mode: the time ran out and its reward waits
  float timer = 0;        // seconds left
  int pomodoroRound = 1;
  int rewardStarAmount = 0;
  PomodoroStage pomodoroStage = PomodoroStage::Focus;

  // The phone's per-frame tick: game time counts down while the timer runs; a countdown found
  // at zero or below stops, and its end waits for the reward.
  void UpdateTimer();
  // Stopped, nothing waiting, the starting duration loaded (cycle: focus, round 1), the outside
  // panel closed at once.
  void SetToDefault();
  // Redraws the stage label ("Focus#1", "Rest#2", "Long rest") here and on the outside panel.
  void SetCurrentPomodoroStatus();
  void OpenSetTimePanel();
  // Empty.
  void ForceCloseSetTimePanel() {}
  void CalculateRewardStar(float time);

  // The stage label's text by the stage rule.
  std::string StatusText() const;
  // "mm:ss" under an hour, else "hh:mm:ss" with every whole hour counted; whole seconds.
  static std::string TimeText(float seconds);

 private:
  void DrawTime();
};
