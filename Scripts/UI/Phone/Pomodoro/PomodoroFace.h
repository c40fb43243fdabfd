/*
 * Lets one set of drawing functions serve two components that declare the same members. One macro
 * declares the members, the other lists them for the field registration, and PomodoroFace::Of
 * reads them by name and resolves each reference into a plain pointer. A member that is added,
 * renamed or removed has to change in all three places. A face is a snapshot of pointers with no
 * ownership, so it should be built when it is needed and not outlive its owner.
 */
#pragma once
// What the focus timer shows, twice: on the phone's home page (PomodoroUI) and on the small panel
// outside the phone (PomodoroOutMenuUI). Both declare the same designer elements under the same
// names with POMODORO_FACE_MEMBERS, and every change is drawn on each through PomodoroFace, so
// the two can never disagree on how a clock, a label or a page looks.
#include <string>

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Clip.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

// The values index stageNames and stageSprites, so they have to stay 0, 1 and 2 in the order in
// which Of fills those arrays.
enum class PomodoroStage { Focus = 0, Rest = 1, LongRest = 2 };

// The last line brings its own semicolon, so the macro is used without one. A // comment on a line
// inside would swallow the lines after it, as the backslash joins them.
#define POMODORO_FACE_MEMBERS                                                                              \
  zeve::SceneRef<zeve::Image> clockImage;                                                                  \
  const zeve::Sprite* timerClockSprite = nullptr;                                                          \
  const zeve::Sprite* pomodoroClockSprite = nullptr;                                                       \
  zeve::SceneRef<zeve::ClipPlayer> clockImageAnimation;                                                    \
  const zeve::Clip* timeUpAnimation = nullptr;                                                             \
  zeve::SceneRef<CustomButton> resetButton, setTimeButton, startButton, collectButton;                     \
  zeve::SceneRef<zeve::GameObject> pauseButtonObject;                                                      \
  zeve::SceneRef<zeve::Text> defaultTimeText, currentTimeText, rewardText;                                 \
  zeve::SceneRef<zeve::Image> pomodoroStatusImage;                                                         \
  zeve::SceneRef<zeve::Text> pomodoroStatusText;                                                           \
  zeve::SceneRef<zeve::RectTransform> pomodoroStatusRectTransform;                                         \
  zeve::SceneRef<zeve::GameObject> pomodoroStatusPanel;                                                    \
  zeve::LocalizedString pomodoroStatusString, shortRestStatusString, longRestStatusString;                 \
  const zeve::Sprite* pomodoroStatusSprite = nullptr;                                                      \
  const zeve::Sprite* shortRestStatusSprite = nullptr;                                                     \
  const zeve::Sprite* longRestStatusSprite = nullptr;                                                      \
  zeve::SceneRef<zeve::GameObject> timerClockPage, rewardPage;

// A bare list with no comma at either end, so it can stand inside the parentheses of a field
// macro. A member left out is still declared but not listed there.
#define POMODORO_FACE_NAMES                                                                                \
  clockImage, timerClockSprite, pomodoroClockSprite, clockImageAnimation, timeUpAnimation, resetButton,    \
      setTimeButton, startButton, collectButton, pauseButtonObject, defaultTimeText, currentTimeText,      \
      rewardText, pomodoroStatusImage, pomodoroStatusText, pomodoroStatusRectTransform, pomodoroStatusPanel, \
      pomodoroStatusString, shortRestStatusString, longRestStatusString, pomodoroStatusSprite,             \
      shortRestStatusSprite, longRestStatusSprite, timerClockPage, rewardPage

// The elements of one owner, resolved; any may be null (a scene or a test without it).
struct PomodoroFace {
  zeve::Image* clock = nullptr;
  const zeve::Sprite* timerSprite = nullptr;
  const zeve::Sprite* pomodoroSprite = nullptr;
  // Shown in place of clock while the alarm rings; SetIdleClock and SetRingingClock swap the two.
  zeve::ClipPlayer* ringing = nullptr;
  const zeve::Clip* timeUp = nullptr;
  CustomButton* reset = nullptr;
  // None of the drawing methods touches setTime or collect; PomodoroOutMenuUI takes them from the
  // face to bind its clicks.
  CustomButton* setTime = nullptr;
  CustomButton* start = nullptr;
  CustomButton* collect = nullptr;
  // The object, not its button: showing and hiding needs no more, and PomodoroOutMenuUI looks up
  // the CustomButton on it for binding.
  zeve::GameObject* pause = nullptr;
  zeve::Text* defaultTime = nullptr;
  zeve::Text* currentTime = nullptr;
  zeve::Text* reward = nullptr;
  zeve::Image* statusImage = nullptr;
  zeve::Text* statusText = nullptr;
  zeve::RectTransform* statusRect = nullptr;
  zeve::GameObject* statusPanel = nullptr;
  // Indexed by stage; these point into the owner's own members.
  const zeve::LocalizedString* stageNames[3] = {};
  const zeve::Sprite* stageSprites[3] = {};
  zeve::GameObject* clockPage = nullptr;
  zeve::GameObject* rewardPage = nullptr;

  template <class Owner>
  static PomodoroFace Of(Owner& o) {
    // The same lambda serves each SceneRef type; an empty reference becomes null, which the
    // drawing methods test for.
    auto get = [&o](auto& ref) { return ref.empty() ? nullptr : ref.Get(o); };
    PomodoroFace f;
    f.clock = get(o.clockImage);
    f.timerSprite = o.timerClockSprite;
    f.pomodoroSprite = o.pomodoroClockSprite;
    f.ringing = get(o.clockImageAnimation);
    f.timeUp = o.timeUpAnimation;
    f.reset = get(o.resetButton);
    f.setTime = get(o.setTimeButton);
    f.start = get(o.startButton);
    f.collect = get(o.collectButton);
    f.pause = get(o.pauseButtonObject);
    f.defaultTime = get(o.defaultTimeText);
    f.currentTime = get(o.currentTimeText);
    f.reward = get(o.rewardText);
    f.statusImage = get(o.pomodoroStatusImage);
    f.statusText = get(o.pomodoroStatusText);
    f.statusRect = get(o.pomodoroStatusRectTransform);
    f.statusPanel = get(o.pomodoroStatusPanel);
    // Addresses, not texts: SetStatus calls ToString() at each drawing, so no text read here can
    // go stale.
    f.stageNames[0] = &o.pomodoroStatusString;
    f.stageNames[1] = &o.shortRestStatusString;
    f.stageNames[2] = &o.longRestStatusString;
    f.stageSprites[0] = o.pomodoroStatusSprite;
    f.stageSprites[1] = o.shortRestStatusSprite;
    f.stageSprites[2] = o.longRestStatusSprite;
    f.clockPage = get(o.timerClockPage);
    f.rewardPage = get(o.rewardPage);
    return f;
  }

  void SetCurrentTimeText(const std::string& text) const;
  void SetDefaultTimeText(const std::string& text) const;
  void SetRewardStar(int stars) const;
  // Focus and Rest read name + "#" + round, the long rest its name alone; the box is as wide as
  // the text plus 2.
  void SetStatus(PomodoroStage stage, int round) const;
  void ShowStatus(bool shown) const;
  void ShowDefaultTime(bool shown) const;
  void SetIdleClock(bool isPomodoro) const;
  void SetRingingClock() const;
  void ShowRewardPage(bool reward) const;
  // The pause button stands in the start button's place while the timer runs.
  void ShowRunning(bool running) const;
  // The two flags are independent: confirming a plain timer shows the button but leaves it
  // disabled.
  void SetReset(bool shown, bool interactable) const;
  // Leaves the button's visibility as it is.
  void SetResetInteractable(bool interactable) const;
};
