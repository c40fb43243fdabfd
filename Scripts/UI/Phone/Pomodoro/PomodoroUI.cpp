#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"

#include <cmath>
#include <cstdio>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroOutMenuUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(PomodoroUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

std::string PomodoroUI::TimeText(float seconds) {
  // Rounded to the millisecond first, so 299.9996 s reads as the 05:00 it stands for.
  const long long ms = std::llround(static_cast<double>(seconds) * 1000.0);
  const long long whole = ms > 0 ? ms / 1000 : 0;
  const long long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
  char text[32];
  if (h > 0)
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, m, s);
  else
    std::snprintf(text, sizeof text, "%02lld:%02lld", m, s);
  return text;
}

void PomodoroUI::DrawTime() {
  const std::string text = TimeText(timer);
  if (zeve::Text* label = Get(currentTimeText, *this)) label->SetText(text);
  if (PomodoroOutMenuUI* out = Get(pomodoroOutMenuUI, *this)) out->SetText(out->currentTimeText, text);
}

void PomodoroUI::UpdateTimer() {
  if (!isTimer) return;
  if (timer > 0) {
    timer -= zeve::Time::deltaTime;
    DrawTime();
    return;
  }
  isTimer = false;
  isFinish = true;
  zeve::Log::Warning("[PomodoroUI]The focus timer ran out; its reward page is not built yet, so the stars wait");
  if (UIPhone* phone = UIPhone::Instance) phone->SetNotificationOnApp();
}

void PomodoroUI::CalculateRewardStar(float time) {
  rewardStarAmount = rewardStarRatio > 0 ? static_cast<int>(time / rewardStarRatio) : 0;
}

void PomodoroUI::SetToDefault() {
  isTimer = false;
  isFinish = false;
  if (isPomodoro) {
    pomodoroRound = 1;
    pomodoroStage = PomodoroStage::Focus;
    timer = defaultFocusTime;
  } else {
    timer = defaultTime;
  }
  if (zeve::Text* label = Get(defaultTimeText, *this)) {
    label->gameObject().SetActive(!isPomodoro);
    label->SetText(TimeText(defaultTime));
  }
  if (zeve::Text* label = Get(pomodoroStatusText, *this)) label->gameObject().SetActive(isPomodoro);
  if (isPomodoro) SetCurrentPomodoroStatus();
  DrawTime();
  CalculateRewardStar(timer);
  if (PomodoroOutMenuUI* out = Get(pomodoroOutMenuUI, *this)) out->ForceCloseTimerPanel();
}

std::string PomodoroUI::StatusText() const {
  switch (pomodoroStage) {
    case PomodoroStage::Focus: return pomodoroStatusString.ToString() + "#" + std::to_string(pomodoroRound);
    case PomodoroStage::Rest: return shortRestStatusString.ToString() + "#" + std::to_string(pomodoroRound);
    case PomodoroStage::LongRest: return longRestStatusString.ToString();
  }
  return {};
}

void PomodoroUI::SetCurrentPomodoroStatus() {
  const std::string text = StatusText();
  if (zeve::Text* label = Get(pomodoroStatusText, *this)) label->SetText(text);
  if (PomodoroOutMenuUI* out = Get(pomodoroOutMenuUI, *this)) out->SetText(out->pomodoroStatusText, text);
}

void PomodoroUI::OpenSetTimePanel() {
  zeve::Log::Warning("[PomodoroUI]OpenSetTimePanel: the focus timer's set-time panel is not built yet");
}
