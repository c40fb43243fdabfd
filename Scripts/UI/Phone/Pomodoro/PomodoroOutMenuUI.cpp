/*
 * Slides the outside panel in and out and passes its clicks on to the timer. Opening and closing
 * both go through SlideTo, whose end callback settles isMoving and isOpen; ForceCloseTimerPanel
 * drops the slide and sets that state itself. Together with slidingOpen_ these flags decide
 * whether a request is ignored, starts a slide or turns one round. Drawing calls build a face for
 * the occasion and pass straight through it.
 */
#include "Scripts/UI/Phone/Pomodoro/PomodoroOutMenuUI.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(PomodoroOutMenuUI);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

PomodoroUI* PomodoroOutMenuUI::Timer() {
  // The assigned reference comes first, then the phone's own timer; with neither, the buttons that
  // need the timer do nothing.
  if (PomodoroUI* t = Get(pomodoroUI, *this)) return t;
  return UIPhone::Instance ? UIPhone::Instance->GetPomodoroUI() : nullptr;
}

void PomodoroOutMenuUI::Start() { BindButtons(); }

void PomodoroOutMenuUI::BindButtons() {
  // Bound twice, one click would reach the timer twice.
  if (buttonsBound_) return;
  buttonsBound_ = true;
  const PomodoroFace f = Face();
  if (f.start) f.start->onClick.Add([this] { ClickStartTimer(); });
  if (f.pause)
    if (CustomButton* b = f.pause->GetComponent<CustomButton>()) b->onClick.Add([this] { ClickPauseTimer(); });
  if (f.reset) f.reset->onClick.Add([this] { ClickResetTimer(); });
  if (f.collect) f.collect->onClick.Add([this] { ClickCollectReward(); });
  if (f.setTime) f.setTime->onClick.Add([this] { ClickOpenSetTimePanel(); });
}

zeve::Vector2 PomodoroOutMenuUI::CentreTarget(const zeve::RectTransform& marker) {
  const zeve::Vector2 a = marker.anchoredPosition(), lo = marker.anchorMin(), hi = marker.anchorMax();
  const zeve::RectF& r = marker.rect();
  // A rect without width and height gives way to sizeDelta.
  const zeve::Vector2 size = r.w > 0 || r.h > 0 ? zeve::Vector2{r.w, r.h} : marker.sizeDelta();
  // Anchors in the middle add nothing. With both x anchors at 1, x at -20 and a width of 100 the
  // result is -20 + (1 + 1 - 1) * 100 / 2 = 30.
  return {a.x + (lo.x + hi.x - 1) * size.x / 2, a.y + (lo.y + hi.y - 1) * size.y / 2};
}

// Turned on when an opening slide ends and off as soon as a closing one starts, so a panel sliding
// shut takes no clicks.
void PomodoroOutMenuUI::SetTakesClicks(bool on) {
  if (zeve::CanvasGroup* g = Get(canvasGroup, *this)) {
    g->interactable = on;
    g->blocksRaycasts = on;
  }
}

void PomodoroOutMenuUI::SlideTo(bool open) {
  zeve::RectTransform* panel = Get(timerPanel, *this);
  zeve::RectTransform* marker = Get(open ? openPositionTransform : closePositionTransform, *this);
  // Two slides at once would both move the panel, so the earlier one is dropped.
  slide_.Kill();
  isMoving = true;
  slidingOpen_ = open;
  auto done = [this, open] {
    isMoving = false;
    isOpen = open;
    if (open) {
      SetTakesClicks(true);
      zeve::Log::Info("[PomodoroOutMenuUI]The outside timer is open");
    } else if (zeve::RectTransform* p = Get(timerPanel, *this)) {
      // Hidden at the end, so the closing slide can be seen.
      p->gameObject().SetActive(false);
    }
  };
  // With nothing to slide or nowhere to go, the end state is taken at once.
  if (!panel || !marker) {
    done();
    return;
  }
  // A slide turned round mid-way takes only the share of the time it has to go back.
  const zeve::Vector2 to = CentreTarget(*marker), from = panel->anchoredPosition();
  float duration = openCloseTime;
  if (zeve::RectTransform* other = Get(open ? closePositionTransform : openPositionTransform, *this)) {
    const zeve::Vector2 start = CentreTarget(*other);
    const float whole = std::hypot(to.x - start.x, to.y - start.y);
    // With markers 200 apart and an opening turned back after 50, closing takes 0.5 * 50 / 200 =
    // 0.125 seconds. The cap of 1 holds when the panel starts further off than the other marker.
    if (whole > 0) duration = openCloseTime * std::min(1.0f, std::hypot(to.x - from.x, to.y - from.y) / whole);
  }
  zeve::Ref<zeve::RectTransform> target(panel);
  slide_ = zeve::Tween::Custom([] {},
                               [target, from, to](float t) {
                                 if (zeve::RectTransform* p = target.get()) p->SetAnchoredPosition(from + (to - from) * t);
                               },
                               duration, panel)
               .SetEase(zeve::Ease::OutCubic)
               .SetUpdate(true)
               .OnComplete(done);
}

void PomodoroOutMenuUI::OpenTimerPanel() {
  const UI::UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  if (tutorial && tutorial->IsTutorial) return;
  // An opening slide already running is left alone; a closing one passes both tests and is turned
  // round.
  if (isMoving && slidingOpen_) return;
  if (isOpen && !isMoving) return;
  if (zeve::RectTransform* panel = Get(timerPanel, *this)) panel->gameObject().SetActive(true);
  // The stage label is taken from the timer again before the panel slides into view.
  if (PomodoroUI* t = Timer()) SetPomodoroStatusVirtual(t->pomodoroStage, t->pomodoroRound);
  SlideTo(true);
}

void PomodoroOutMenuUI::CloseTimerPanel() {
  if (isMoving && !slidingOpen_) return;
  if (!isOpen && !isMoving) return;
  SetTakesClicks(false);
  isOpen = false;
  SlideTo(false);
}

void PomodoroOutMenuUI::ForceCloseTimerPanel() {
  // The flags are set by hand below rather than left to the slide's end callback.
  slide_.Kill();
  if (zeve::RectTransform* panel = Get(timerPanel, *this)) {
    panel->gameObject().SetActive(false);
    if (zeve::RectTransform* marker = Get(closePositionTransform, *this)) panel->SetAnchoredPosition(marker->anchoredPosition());
  }
  isMoving = false;
  isOpen = false;
  SetTakesClicks(false);
}

// ---- mirrored drawing ----

void PomodoroOutMenuUI::SetCurrentTimeText(float time) { Face().SetCurrentTimeText(PomodoroUI::TimeText(time)); }
void PomodoroOutMenuUI::SetDefaultTimeText(float time) { Face().SetDefaultTimeText(PomodoroUI::TimeText(time)); }
void PomodoroOutMenuUI::SetRewardStar(int star) { Face().SetRewardStar(star); }
void PomodoroOutMenuUI::SetPomodoroStatusVirtual(PomodoroStage stage, int round) { Face().SetStatus(stage, round); }
void PomodoroOutMenuUI::SetTimerIdleClock() { Face().SetIdleClock(false); }
void PomodoroOutMenuUI::SetPomodoroIdleClock() { Face().SetIdleClock(true); }
void PomodoroOutMenuUI::SetTimerRingingClock() { Face().SetRingingClock(); }
void PomodoroOutMenuUI::OpenTimerClockPage() { Face().ShowRewardPage(false); }
void PomodoroOutMenuUI::OpenRewardPage() { Face().ShowRewardPage(true); }

// ---- its buttons ----

void PomodoroOutMenuUI::ClickStartTimer() {
  if (PomodoroUI* t = Timer()) t->StartTimer();
}
void PomodoroOutMenuUI::ClickPauseTimer() {
  if (PomodoroUI* t = Timer()) t->PauseTimer();
}
void PomodoroOutMenuUI::ClickResetTimer() {
  if (PomodoroUI* t = Timer()) t->ResetTimer();
}
void PomodoroOutMenuUI::ClickCollectReward() {
  if (PomodoroUI* t = Timer()) t->CollectReward();
}
void PomodoroOutMenuUI::ClickOpenSetTimePanel() {
  if (UIPhone* phone = UIPhone::Instance) phone->OpenSetTimerPanelFromPomodoroButton();
}
