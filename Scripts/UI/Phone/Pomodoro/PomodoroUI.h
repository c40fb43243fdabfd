#pragma once
// The focus timer on the phone's home page: a plain countdown, or a cycle of focus stages and
// rests, that pays a star for each whole minute (rewardStarRatio seconds) of a finished stage.
// The phone ticks it every frame, shown or not, refreshes its stage label when it opens, closes
// or returns to its grid, and the title resets it on continuing and on a new game. The settings
// it runs on are the PomodoroData asset; every change it shows is drawn on the outside panel too.
// Its running state is never saved.
#include <string>

#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/MathJson.h"
#include "Engine/UI/InputField.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/UI/CustomUI/LongClickButton.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroSetTime.h"
#include "Scripts/UI/Phone/SettingUI/VolumeSlider.h"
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
  // The widget's buttons' hover texts, in the phone's hover box.
  zeve::LocalizedString startString, pauseString, resetString, setTimeString;
  POMODORO_FACE_MEMBERS

  // ---- the set-time panel ----
  zeve::SceneRef<zeve::RectTransform> setTimePanel;
  zeve::SceneRef<zeve::GameObject> backgroundPanel, timerPage, pomodoroPage, settingPage;
  zeve::SceneRef<CustomButton> timerPageButton, pomodoroPageButton, settingPageButton, closeSetTimeButton;
  zeve::SceneRef<zeve::Image> setTimeBackground;
  const zeve::Sprite* timerBackgroundSprite = nullptr;
  const zeve::Sprite* pomodoroBackgroundSprite = nullptr;
  const zeve::Sprite* settingBackgroundSprite = nullptr;
  float fadeDuration = 0.2f;
  zeve::LocalizedString timerString, pomodoroString, settingString;
  zeve::Vector2 hoverOffset{0, 40};
  // Timer tab
  zeve::SceneRef<zeve::InputField> hourInputField, minuteInputField, secondInputField;
  zeve::SceneRef<zeve::Text> rewardSetTimeText;
  zeve::SceneRef<CustomButton> confirmButton;
  std::vector<PomodoroTimerStep> timerStepButtons;
  // Pomodoro tab
  zeve::SceneRef<zeve::InputField> hourPomodoroInputField, minutePomodoroInputField, secondPomodoroInputField;
  zeve::SceneRef<CustomButton> confirmPomodoroButton, resetPomodoroButton;
  PomodoroPageSetting pomodoroPageSetting, shortRestPageSetting, longRestPageSetting;
  zeve::SceneRef<CustomButton> upHourPomodoroButton, downHourPomodoroButton, upMinutePomodoroButton,
      downMinutePomodoroButton, upSecondPomodoroButton, downSecondPomodoroButton;
  zeve::SceneRef<LongClickButton> upHourPomodoroLongClickButton, downHourPomodoroLongClickButton,
      upMinutePomodoroLongClickButton, downMinutePomodoroLongClickButton, upSecondPomodoroLongClickButton,
      downSecondPomodoroLongClickButton;
  zeve::SceneRef<zeve::Image> upHourPomodoroLongImage, downHourPomodoroLongImage, upMinutePomodoroLongImage,
      downMinutePomodoroLongImage, upSecondPomodoroLongImage, downSecondPomodoroLongImage;
  // Setting tab
  std::vector<zeve::SceneRef<PomodoroSoundButton>> soundButtonList;
  zeve::SceneRef<CustomButton> confirmSoundButton;
  UI::Setting::VolumeSlider pomodoroVolume;

  ZEVE_FIELDS_2((pomodoroDataSO, pomodoroOutMenuUI, homePage, rewardStarRatio, startOnContinue, shortenedDuration,
                 startString, pauseString, resetString, setTimeString, setTimePanel, backgroundPanel, timerPage, pomodoroPage, settingPage, timerPageButton,
                 pomodoroPageButton, settingPageButton, closeSetTimeButton, setTimeBackground, timerBackgroundSprite,
                 pomodoroBackgroundSprite, settingBackgroundSprite, fadeDuration, timerString, pomodoroString,
                 settingString, hoverOffset, hourInputField, minuteInputField, secondInputField, rewardSetTimeText,
                 confirmButton, timerStepButtons, hourPomodoroInputField, minutePomodoroInputField,
                 secondPomodoroInputField, confirmPomodoroButton, resetPomodoroButton, pomodoroPageSetting,
                 shortRestPageSetting, longRestPageSetting, upHourPomodoroButton, downHourPomodoroButton,
                 upMinutePomodoroButton, downMinutePomodoroButton, upSecondPomodoroButton, downSecondPomodoroButton,
                 upHourPomodoroLongClickButton, downHourPomodoroLongClickButton, upMinutePomodoroLongClickButton,
                 downMinutePomodoroLongClickButton, upSecondPomodoroLongClickButton, downSecondPomodoroLongClickButton,
                 upHourPomodoroLongImage, downHourPomodoroLongImage, upMinutePomodoroLongImage,
                 downMinutePomodoroLongImage, upSecondPomodoroLongImage, downSecondPomodoroLongImage, soundButtonList,
                 confirmSoundButton, pomodoroVolume),
                (POMODORO_FACE_NAMES))

  // The panel's edits; replaced from the settings at every opening.
  bool isFade = false;
  float setTimeDuration = 0;
  int setTimeHourResult = 0, setTimeMinuteResult = 0, setTimeSecondResult = 0;
  float setPomodoroDuration = 0, setShortRestDuration = 0, setLongRestDuration = 0;
  PomodoroStage selectedStage = PomodoroStage::Focus;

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

  // ---- the set-time panel ----
  // Ignored while it fades; opens from the saved settings (an unconfirmed edit is dropped), on the
  // Pomodoro tab in cycle mode, scaling up over fadeDuration.
  void OpenSetTimePanel();
  void CloseSetTimePanel();
  // At once, only when shown (the phone opened an app or closed).
  void ForceCloseSetTimePanel();
  bool IsSetTimePanelShown();
  void OpenTimerPage();
  void OpenPomodoroPage();
  void OpenSettingPage();
  void HoldTimerButton();
  void HoldPomodoroButton();
  void HoldSettingButton();
  void ExitHoldTypeButton();
  void AddHour(int amount);
  void AddMinute(int amount);
  void AddSecond(int amount);
  void ConfirmSetTime();
  void ClickPomodoroMode();
  void ClickShortRestMode();
  void ClickLongRestMode();
  void ResetToDefaultPomodoro();
  void ConfirmSetPomodoroTime();
  // The alarm list: the current alarm first, then the others in order, the first marked.
  void SetSettingSoundPage();
  void PreviewSound(int soundIndex);
  void ConfirmSetSound();
  // Leaving a field (or a step on it): the tab's three fields are read, the one changed is wrapped
  // and rewritten, and the tab's total and confirm follow. unit: 0 hours, 1 minutes, 2 seconds.
  void ApplyTimerField(int unit, int step);
  void ApplyPomodoroField(int unit, int step);
  // A field's text as a whole number; anything else reads 0.
  static int ReadField(const std::string& text);
  // Hours wrap at 100, minutes and seconds at 60, without carrying.
  static int WrapField(int unit, int value);
  // The widget follows the phone's app grid: hidden while an app stands there.
  void ShowOnHomePage(bool shown);

  // The settings in use; a timer without its asset runs on the asset's defaults.
  PomodoroData& Data();
  const PomodoroData& Data() const;
  // "mm:ss" under an hour, else "hh:mm:ss" with every whole hour counted; whole seconds.
  static std::string TimeText(float seconds);

 private:
  PomodoroFace Face() { return PomodoroFace::Of(*this); }
  // The outside panel's face; false without one.
  bool OutsideFace(PomodoroFace& face);
  template <class Fn>
  void OnBoth(Fn&& draw) {
    draw(Face());
    PomodoroFace outside;
    if (OutsideFace(outside)) draw(outside);
  }
  float PlainDuration() const;
  void PayStars(int stars);
  void BindButtons();
  void BindSetTimePanel();
  // The fields' focus and leave handlers, while the panel is open.
  void BindFields();
  void FillFields(zeve::InputField* h, zeve::InputField* m, zeve::InputField* s, float seconds);
  void ShowPage(int page);
  void SelectStage(PomodoroStage stage);
  float& EditedDuration(PomodoroStage stage);
  PomodoroPageSetting& StageSetting(PomodoroStage stage);
  void DrawStageSetting(PomodoroStage stage);
  void UpdatePomodoroConfirm();
  void UpdateTimerConfirm();
  void StopHeldSteps();
  void FieldFocus(bool focused);
  void HoverTab(zeve::SceneRef<CustomButton>& button, const zeve::LocalizedString& text);
  void SaveSettings();

  zeve::TweenHandle fade_;
  bool panelBound_ = false;
  bool fieldFocused_ = false;
  std::vector<zeve::Subscription> fieldBindings_;
  std::vector<zeve::Subscription> stageBindings_;  // the fields' leave handlers and the hold steps
  PomodoroData fallback_;  // only without the asset
  long long shownSecond_ = -1;  // the whole second the clocks show
  bool ratioWarned_ = false;
  bool buttonsBound_ = false;
};
