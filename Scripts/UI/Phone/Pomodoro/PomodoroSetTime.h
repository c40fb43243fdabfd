#pragma once
// The pieces of the focus timer's set-time panel: one record per stage of the cycle, a step
// button of the Timer tab, and a row of the alarm list.
#include <string>

#include "Engine/Core/Fields.h"
#include "Engine/Core/JsonMacros.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class PomodoroUI;

// A stage of the cycle on the Pomodoro tab: its button, its edited duration and star preview,
// and the looks the step buttons take while it is selected.
struct PomodoroPageSetting {
  zeve::SceneRef<CustomButton> modeButton;
  zeve::SceneRef<zeve::Text> durationText, rewardStarText;
  zeve::SpriteState upButtonSpriteState, downButtonSpriteState;
};
ZEVE_JSON_TYPE_WITH_DEFAULT(PomodoroPageSetting, modeButton, durationText, rewardStarText, upButtonSpriteState,
                            downButtonSpriteState)

// A step button of the Timer tab: which field (0 hours, 1 minutes, 2 seconds) and by how much.
struct PomodoroTimerStep {
  zeve::SceneRef<CustomButton> button;
  int unit = 0;
  int amount = 1;
};
ZEVE_JSON_TYPE_WITH_DEFAULT(PomodoroTimerStep, button, unit, amount)

// One alarm of the Setting tab: a click plays it and marks it; the confirm stores the marked one.
class PomodoroSoundButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<PomodoroUI> pomodoroUI;
  zeve::SceneRef<zeve::Text> soundNameText;
  zeve::SceneRef<zeve::GameObject> markImageObject;
  zeve::SceneRef<CustomButton> button;
  ZEVE_FIELDS(pomodoroUI, soundNameText, markImageObject, button)

  int soundIndex = 0;  // the SoundPomodoro value it stands for
  bool selectThis = false;

  void Start() override;
  void ClickSelectSound();
  void SetSound(int index, bool marked);
  void SetMark(bool marked);

 private:
  zeve::Subscription click_;
};
