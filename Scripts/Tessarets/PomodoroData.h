#pragma once
// PomodoroData: what the player set on the focus timer: the plain timer's duration, the three
// stage durations of the focus cycle, the mode and the alarm. A saved section (six keys); the
// factory values and the cycle length come from the asset every run and are never saved. The
// timer reads and writes these fields directly; the running state is not here.
#include "Engine/Data/DataAsset.h"
#include "Scripts/Save/ISaveAndLoad.h"

class PomodoroData : public zeve::DataAsset, public Save::ISaveAndLoad {
 public:
  float defaultTime = 300;
  float defaultFocusTime = 1500;
  float defaultRestTime = 300;
  float defaultLongRestTime = 900;
  bool isPomodoro = false;  // false: plain timer; true: focus cycle
  int alarmIndex = 0;       // a SoundPomodoro value
  float initTimerTime = 300;
  float initFocusTime = 1500;
  float initRestTime = 300;
  float initLongRestTime = 900;
  int maxPomodoroRound = 4;  // focus stages per cycle; the last one is followed by the long rest
  ZEVE_ASSET_FIELDS(defaultTime, defaultFocusTime, defaultRestTime, defaultLongRestTime, isPomodoro, alarmIndex,
                    initTimerTime, initFocusTime, initRestTime, initLongRestTime, maxPomodoroRound)

  // The longest duration the set-time panel can confirm: 99:59:59.
  static constexpr float kMaxDuration = 359999;
  static constexpr int kAlarmCount = 5;

  void NewGameInitData() override;
  void Save(bool isAutoSave) override;
  // A loaded slot is outside input: a duration that is not 1 s to 99:59:59 takes its factory
  // value and an alarm that is not one of the five becomes the first, each with a warning; an
  // unreadable key keeps its field (logged).
  void Load() override;

  // maxPomodoroRound, at least 1.
  int RoundsPerCycle() const { return maxPomodoroRound < 1 ? 1 : maxPomodoroRound; }
  static bool IsDuration(float seconds);
};
