#pragma once
// The small panel outside the phone that mirrors a running focus timer while the phone is closed
// or minimised, so the countdown can be followed and driven without opening the phone. It keeps
// no state beyond its slide: the widget draws every change on it, and its buttons forward to the
// widget. It slides between two markers (out-cubic, openCloseTime) and takes clicks only while
// open; a request for the other way during a slide turns the slide round.
#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsWide.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/CanvasGroup.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroFace.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class PomodoroUI;

class PomodoroOutMenuUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<PomodoroUI> pomodoroUI;
  zeve::SceneRef<zeve::CanvasGroup> canvasGroup;
  zeve::SceneRef<zeve::RectTransform> timerPanel, openPositionTransform, closePositionTransform;
  float openCloseTime = 0.5f;
  POMODORO_FACE_MEMBERS
  ZEVE_FIELDS_2((pomodoroUI, canvasGroup, timerPanel, openPositionTransform, closePositionTransform, openCloseTime),
                (POMODORO_FACE_NAMES))

  bool isOpen = false;
  bool isMoving = false;

  void Start() override;

  // The phone closed or was minimised while the timer runs; never during the tutorial.
  void OpenTimerPanel();
  // The phone opened.
  void CloseTimerPanel();
  // Gone at once, at the closed marker.
  void ForceCloseTimerPanel();

  // The widget's drawing, mirrored.
  void SetCurrentTimeText(float time);
  void SetDefaultTimeText(float time);
  void SetRewardStar(int star);
  void SetPomodoroStatusVirtual(PomodoroStage stage, int round);
  void SetTimerIdleClock();
  void SetPomodoroIdleClock();
  void SetTimerRingingClock();
  void OpenTimerClockPage();
  void OpenRewardPage();

  // Its own buttons.
  void ClickStartTimer();
  void ClickPauseTimer();
  void ClickResetTimer();
  void ClickCollectReward();
  void ClickOpenSetTimePanel();

  // Where a slide to that marker ends: its anchored position as a centre-anchored one.
  static zeve::Vector2 CentreTarget(const zeve::RectTransform& marker);

 private:
  PomodoroFace Face() { return PomodoroFace::Of(*this); }
  PomodoroUI* Timer();
  void SlideTo(bool open);
  void SetTakesClicks(bool on);
  void BindButtons();

  zeve::TweenHandle slide_;
  bool slidingOpen_ = false;  // the way the running slide goes
  bool buttonsBound_ = false;
};
