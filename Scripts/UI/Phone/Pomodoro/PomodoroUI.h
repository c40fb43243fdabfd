#pragma once
// The focus timer on the phone's home page: a plain countdown, or a cycle of focus stages and
// rests, that pays a star for each whole minute (rewardStarRatio seconds) of a finished stage.
// The phone ticks it every frame, shown or not, refreshes its stage label when it opens, closes
// or returns to its grid, and the title resets it on continuing and on a new game. The settings
// it runs on are the PomodoroData asset; every change it shows is drawn on the outside panel too.
// Its running state is never saved.
#include <string>

#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/PomodoroData.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroFace.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class PomodoroOutMenuUI;

class PomodoroUI : public zeve::Behaviour {
 public:
  zeve::DataAssetRef<PomodoroData> pomodoroDataSO;
  zeve::SceneRef<PomodoroOutMenuUI> pomodoroOutMenuUI;
  zeve::SceneRef<zeve::GameObject> homePage;  // the widget: shown with the phone's app grid
  float rewardStarRatio = 60;                 // seconds per star
  // For benches and checks: Continue on the title starts the countdown as Start would, and a
  // plain countdown of shortenedDuration seconds (above 0) stands in for the saved one.
  bool startOnContinue = false;
  float shortenedDuration = 0;
  POMODORO_FACE_MEMBERS
  ZEVE_FIELDS_2((pomodoroDataSO, pomodoroOutMenuUI, homePage, rewardStarRatio, startOnContinue, shortenedDuration),
                (POMODORO_FACE_NAMES))

  // Run-time state.
  bool isTimer = false;   // counting down
  bool isFinish = false;  // plain mode: the time ran out and its reward waits
  float timer = 0;        // seconds left
  int pomodoroRound = 1;
  int rewardStarAmount = 0;
  PomodoroStage pomodoroStage = PomodoroStage::Focus;

  void Start() override;

  // The phone's per-frame tick: scaled game time counts down while the timer runs; a countdown
  // found at zero or below (the frame after it got there) stops and its stage ends.
  void UpdateTimer();
  // Stopped, nothing waiting, the configured duration loaded (cycle: focus, round 1), the clock
  // page idle on both panels, the outside panel gone at once.
  void SetToDefault();
  // The title's Continue: a reset, and with startOnContinue the countdown starts.
  void SetToDefaultOnContinue();
  void SetCurrentPomodoroStatus();
  void SetAllButtonTutorial(bool value);

  // Buttons (the outside panel forwards its own here).
  void StartTimer();
  void PauseTimer();
  void ResetTimer();
  void CollectReward();

  // The end of a countdown. Cycle: the ended stage's stars are paid at once and the next stage
  // follows (and starts, unless the long rest ended). Plain: the reward page waits for Collect.
  // Both ring the alarm once.
  void OpenRewardPage();
  void CalculateRewardStar(float time);
  // The configured duration of that stage.
  float StageDuration(PomodoroStage stage) const;
  void SetPomodoroTimer();
  void SetNextPomodoroStatus();
  void SetIdleClock();
  void SetTimeUpClock();
  void SetCurrentTimeText(float time);
  void SetDefaultTimeText(float time);
  void SetPomodoroStatusVirtual();

  void OpenSetTimePanel();
  void CloseSetTimePanel() {}
  void ForceCloseSetTimePanel() {}
  // The widget follows the phone's app grid: hidden while an app stands there.
  void ShowOnHomePage(bool shown);

  // The settings in use; a timer without its asset runs on the asset's defaults.
  PomodoroData& Data();
  const PomodoroData& Data() const;
  // "mm:ss" under an hour, else "hh:mm:ss" with every whole hour counted; whole seconds.
  static std::string TimeText(float seconds);

 private:
  PomodoroFace Face() { return PomodoroFace::Of(*this); }
  template <class Fn>
  void OnBoth(Fn&& draw);
  float PlainDuration() const;
  void PayStars(int stars);
  void BindButtons();

  PomodoroData fallback_;  // only without the asset
  long long shownSecond_ = -1;  // the whole second the clocks show
  bool ratioWarned_ = false;
  bool buttonsBound_ = false;
};
