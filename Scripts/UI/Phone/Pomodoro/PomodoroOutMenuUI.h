#pragma once
// The small panel outside the phone that shows a running focus timer while the phone is closed
// or minimised. It opens only while the timer runs and never during the tutorial; it is shown
// and hidden at once (there is no slide yet).
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class PomodoroOutMenuUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> timerPanel;  // the panel that comes and goes
  zeve::SceneRef<zeve::Text> currentTimeText, pomodoroStatusText;
  ZEVE_FIELDS(timerPanel, currentTimeText, pomodoroStatusText)

  bool isOpen = false;
  bool isMoving = false;

  // The phone closed or was minimised while the timer runs.
  void OpenTimerPanel();
  // The phone opened.
  void CloseTimerPanel();
  // The timer was reset: gone at once.
  void ForceCloseTimerPanel();
  void SetText(zeve::SceneRef<zeve::Text>& label, const std::string& text);

 private:
  void Show(bool shown);
};
