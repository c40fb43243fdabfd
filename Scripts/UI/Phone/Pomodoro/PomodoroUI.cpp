/*
 * Runs a focus countdown in one of two modes, picked by Data().isPomodoro: a plain timer that ends
 * on a reward page, or a cycle of Focus, Rest and LongRest that pays by itself and moves on.
 * UpdateTimer counts down and, when time is up, hands over to OpenRewardPage, where the two modes
 * part. The button handlers and the tick share timer, isTimer (counting) and isFinish (ended, not
 * yet settled), so the order in which these are set matters. Drawing mostly goes through OnBoth,
 * which hands each update to a PomodoroFace. SetToDefault brings state and display back to a known
 * start.
 */
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"

#include <cmath>
#include <cstdio>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroOutMenuUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(PomodoroUI);

// Falls back to the component's own fallback_ when no data asset resolves, so callers can use the
// reference unchecked. The const overload must pick the same source, or reads and edits would
// disagree.
PomodoroData& PomodoroUI::Data() {
  if (PomodoroData* d = pomodoroDataSO.get()) return *d;
  return fallback_;
}

const PomodoroData& PomodoroUI::Data() const {
  if (const PomodoroData* d = pomodoroDataSO.get()) return *d;
  return fallback_;
}

// On false, face is left untouched, so the caller must test the result before using it.
bool PomodoroUI::OutsideFace(PomodoroFace& face) {
  PomodoroOutMenuUI* out = pomodoroOutMenuUI.empty() ? nullptr : pomodoroOutMenuUI.Get(*this);
  if (out) face = PomodoroFace::Of(*out);
  return out != nullptr;
}

std::string PomodoroUI::TimeText(float seconds) {
  // Rounded to the millisecond first, so 299.9996 s reads as the 05:00 it stands for.
  const long long ms = std::isfinite(seconds) ? std::llround(static_cast<double>(seconds) * 1000.0) : 0;
  // Negative and non-finite times read 00:00, and part seconds are dropped. Hours appear only from
  // 3600 s: 3599 gives 59:59, 3725 gives 01:02:05.
  const long long whole = ms > 0 ? ms / 1000 : 0;
  const long long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
  char text[32];
  if (h > 0)
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", h, m, s);
  else
    std::snprintf(text, sizeof text, "%02lld:%02lld", m, s);
  return text;
}

void PomodoroUI::Start() {
  BindButtons();
  BindSetTimePanel();
}

void PomodoroUI::BindButtons() {
  // Both Start and SetToDefault come here, in whichever order they run. Without the flag each
  // listener would be added twice and one click would act twice.
  if (buttonsBound_) return;
  buttonsBound_ = true;
  const PomodoroFace f = Face();
  if (f.start) f.start->onClick.Add([this] { StartTimer(); });
  if (f.pause)
    if (CustomButton* b = f.pause->GetComponent<CustomButton>()) b->onClick.Add([this] { PauseTimer(); });
  if (f.reset) f.reset->onClick.Add([this] { ResetTimer(); });
  if (f.collect) f.collect->onClick.Add([this] { CollectReward(); });
  if (f.setTime) f.setTime->onClick.Add([this] { OpenSetTimePanel(); });
  // The pointer to the string is captured, not its text, so ToString runs at each hover. Emptiness
  // is tested only here, at binding: a string that is empty now gets no hover even if it is filled
  // later.
  auto hover = [this](CustomButton* b, const zeve::LocalizedString* text) {
    if (!b || text->IsEmpty()) return;
    b->onPointerEnter.Add([this, b, text] {
      if (UIPhone* phone = UIPhone::Instance) phone->HoldTypeButton(text->ToString(), &b->rectTransform(), hoverOffset);
    });
    b->onPointerExit.Add([] {
      if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
    });
  };
  hover(f.start, &startString);
  hover(f.pause ? f.pause->GetComponent<CustomButton>() : nullptr, &pauseString);
  hover(f.reset, &resetString);
  hover(f.setTime, &setTimeString);
  if (!pomodoroVolume.bound()) pomodoroVolume.SettingVolume(*this, SoundType::Pomodoro);
}

// ---- the tick ----

void PomodoroUI::UpdateTimer() {
  if (!isTimer) return;
  // Tested before the subtraction, so the end comes one tick after zero is crossed: 0.01 s left
  // and a 0.016 s frame draws 00:00, and the next call finishes.
  if (timer > 0) {
    timer -= zeve::Time::deltaTime;
    SetCurrentTimeText(timer);
    return;
  }
  // Both flags must be set before OpenRewardPage, which in cycle mode clears isFinish and may set
  // isTimer again through StartTimer. Set afterwards, they would halt the new stage.
  isTimer = false;
  isFinish = true;
  zeve::Log::Info("[PomodoroUI]The countdown ended");
  SetTimeUpClock();
  OpenRewardPage();
}

void PomodoroUI::SetCurrentTimeText(float time) {
  // Drawn only when the whole second shown changes, so a counting clock costs one text a second.
  const long long second = std::isfinite(time) && time > 0 ? std::llround(static_cast<double>(time) * 1000.0) / 1000 : 0;
  if (second == shownSecond_) return;
  shownSecond_ = second;
  const std::string text = TimeText(time);
  OnBoth([&](const PomodoroFace& f) { f.SetCurrentTimeText(text); });
}

void PomodoroUI::SetDefaultTimeText(float time) {
  const std::string text = TimeText(time);
  OnBoth([&](const PomodoroFace& f) { f.SetDefaultTimeText(text); });
}

void PomodoroUI::CalculateRewardStar(float time) {
  if (rewardStarRatio > 0) {
    // The cast drops the fraction: with a ratio of 60, both 1500 s and 1530 s give 25 stars.
    rewardStarAmount = static_cast<int>(time / rewardStarRatio);
  } else {
    rewardStarAmount = 0;
    if (!ratioWarned_) zeve::Log::Warning("[PomodoroUI]rewardStarRatio is not above 0; the timer pays no stars");
    ratioWarned_ = true;
  }
  OnBoth([&](const PomodoroFace& f) { f.SetRewardStar(rewardStarAmount); });
}

float PomodoroUI::StageDuration(PomodoroStage stage) const {
  const PomodoroData& d = Data();
  switch (stage) {
    case PomodoroStage::Focus: return d.defaultFocusTime;
    case PomodoroStage::Rest: return d.defaultRestTime;
    case PomodoroStage::LongRest: return d.defaultLongRestTime;
  }
  return d.defaultFocusTime;
}

// A shortenedDuration above 0 overrides the plain default; the stage durations of the cycle ignore
// it.
float PomodoroUI::PlainDuration() const { return shortenedDuration > 0 ? shortenedDuration : Data().defaultTime; }

void PomodoroUI::SetPomodoroTimer() { timer = StageDuration(pomodoroStage); }

void PomodoroUI::SetNextPomodoroStatus() {
  switch (pomodoroStage) {
    case PomodoroStage::Focus:
      // The round goes up only when a Rest ends. With 4 rounds per cycle, Focus in rounds 1 to 3
      // leads to Rest, Focus in round 4 to LongRest, and then round 1 begins again.
      pomodoroStage = pomodoroRound < Data().RoundsPerCycle() ? PomodoroStage::Rest : PomodoroStage::LongRest;
      break;
    case PomodoroStage::Rest:
      pomodoroStage = PomodoroStage::Focus;
      ++pomodoroRound;
      break;
    case PomodoroStage::LongRest:
      pomodoroStage = PomodoroStage::Focus;
      pomodoroRound = 1;
      break;
  }
}

void PomodoroUI::PayStars(int stars) {
  if (InventoryManager* inventory = InventoryManager::Instance) inventory->AddStarPoint(stars, true);
}

void PomodoroUI::OpenRewardPage() {
  CloseSetTimePanel();
  if (Data().isPomodoro) {
    // Kept because SetNextPomodoroStatus overwrites pomodoroStage, while the stars and the choice
    // to run on depend on the stage that just ended.
    const PomodoroStage ended = pomodoroStage;
    CalculateRewardStar(StageDuration(ended));
    // Has to be cleared before StartTimer below, which returns at once while isFinish is set.
    isFinish = false;
    PayStars(rewardStarAmount);
    SetNextPomodoroStatus();
    SetCurrentPomodoroStatus();
    SetPomodoroTimer();
    SetCurrentTimeText(timer);
    // After a long rest the next Focus is loaded and drawn but waits for the start button; the
    // other stages run straight on.
    if (ended == PomodoroStage::LongRest)
      OnBoth([](const PomodoroFace& f) { f.ShowRunning(false); });
    else
      StartTimer();
  } else {
    // Nothing is paid here: isFinish stays true, which blocks start and pause until CollectReward
    // pays and clears it.
    OnBoth([](const PomodoroFace& f) { f.ShowRewardPage(true); });
    if (UIPhone* phone = UIPhone::Instance) phone->SetNotificationOnApp();
  }
  if (SonavoPlaySound* sound = SonavoPlaySound::Instance) sound->PlayPomodoroSound(Data().alarmIndex);
}

// ---- buttons ----

void PomodoroUI::StartTimer() {
  if (isFinish) return;
  // A paused timer is above 0 and resumes where it stopped; only a spent one is refilled.
  if (timer <= 0) timer = PlainDuration();
  isTimer = true;
  zeve::Log::Info("[PomodoroUI]StartTimer " + TimeText(timer));
  OnBoth([](const PomodoroFace& f) {
    f.SetResetInteractable(true);
    f.ShowRunning(true);
  });
}

void PomodoroUI::PauseTimer() {
  if (isFinish) return;
  isTimer = false;
  zeve::Log::Info("[PomodoroUI]PauseTimer " + TimeText(timer));
  OnBoth([](const PomodoroFace& f) { f.ShowRunning(false); });
}

void PomodoroUI::ResetTimer() {
  // isTimer is left alone, so a running countdown carries on from the full duration.
  timer = PlainDuration();
  SetCurrentTimeText(timer);
}

void PomodoroUI::CollectReward() {
  if (!isFinish) return;  // one payment per countdown, whichever panel's button is pressed
  isFinish = false;
  zeve::Log::Info("[PomodoroUI]CollectReward " + std::to_string(rewardStarAmount));
  PayStars(rewardStarAmount);
  timer = PlainDuration();
  SetCurrentTimeText(timer);
  OnBoth([](const PomodoroFace& f) {
    f.SetResetInteractable(false);
    f.ShowRunning(false);
    f.ShowRewardPage(false);
  });
  SetIdleClock();
  if (UIPhone* phone = UIPhone::Instance) phone->SetNotificationOnApp();
}

// ---- resets and drawing ----

void PomodoroUI::SetToDefault() {
  BindButtons();
  {
    const PomodoroData& d = Data();
    zeve::Log::Info("[PomodoroUI]Reset on " + TimeText(d.defaultTime) + ", " + TimeText(d.defaultFocusTime) + " " +
                    TimeText(d.defaultRestTime) + " " + TimeText(d.defaultLongRestTime) +
                    (d.isPomodoro ? " (cycle)" : " (plain)") + ", alarm " + std::to_string(d.alarmIndex));
  }
  isTimer = false;
  isFinish = false;
  const bool cycle = Data().isPomodoro;
  if (cycle) {
    pomodoroRound = 1;
    pomodoroStage = PomodoroStage::Focus;
    timer = Data().defaultFocusTime;
    SetCurrentPomodoroStatus();
    OnBoth([](const PomodoroFace& f) {
      f.ShowStatus(true);
      f.ShowDefaultTime(false);
      f.SetReset(false, false);
    });
  } else {
    SetDefaultTimeText(PlainDuration());
    timer = PlainDuration();
    OnBoth([](const PomodoroFace& f) {
      f.ShowStatus(false);
      f.ShowDefaultTime(true);
      f.SetReset(true, false);
    });
  }
  // A drawn second is never negative, so -1 forces the next call to draw even if the same time was
  // showing before.
  shownSecond_ = -1;
  SetCurrentTimeText(timer);
  // Works from the full duration, before any tick. In plain mode this is the amount CollectReward
  // later pays.
  CalculateRewardStar(timer);
  OnBoth([](const PomodoroFace& f) {
    f.ShowRunning(false);
    f.ShowRewardPage(false);
  });
  SetIdleClock();
  if (PomodoroOutMenuUI* out = pomodoroOutMenuUI.empty() ? nullptr : pomodoroOutMenuUI.Get(*this))
    out->ForceCloseTimerPanel();
}

void PomodoroUI::SetToDefaultOnContinue() {
  SetToDefault();
  if (startOnContinue) {
    zeve::Log::Info("[PomodoroUI]The countdown starts on continuing");
    StartTimer();
    // As if the phone had just closed on a running timer.
    const UIPhone* phone = UIPhone::Instance;
    // Comes after SetToDefault, which force-closes this same panel.
    if (PomodoroOutMenuUI* out = pomodoroOutMenuUI.empty() ? nullptr : pomodoroOutMenuUI.Get(*this); out && phone && !phone->isOpen)
      out->OpenTimerPanel();
  }
}

void PomodoroUI::SetIdleClock() {
  const bool cycle = Data().isPomodoro;
  OnBoth([cycle](const PomodoroFace& f) { f.SetIdleClock(cycle); });
}

void PomodoroUI::SetTimeUpClock() {
  // The cycle moves on by itself, so only the plain timer shows a ringing clock.
  if (Data().isPomodoro) return;
  OnBoth([](const PomodoroFace& f) { f.SetRingingClock(); });
}

void PomodoroUI::SetPomodoroStatusVirtual() {
  const PomodoroStage stage = pomodoroStage;
  const int round = pomodoroRound;
  OnBoth([stage, round](const PomodoroFace& f) { f.SetStatus(stage, round); });
}

void PomodoroUI::SetCurrentPomodoroStatus() { SetPomodoroStatusVirtual(); }

void PomodoroUI::SetAllButtonTutorial(bool value) {
  const PomodoroFace f = Face();
  if (f.start) f.start->SetInteractable(value);
  if (f.setTime) f.setTime->SetInteractable(value);
}

void PomodoroUI::ShowOnHomePage(bool shown) {
  if (zeve::GameObject* page = homePage.empty() ? nullptr : homePage.Get(*this)) page->SetActive(shown);
}
