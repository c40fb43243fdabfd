/*
 * Runs one countdown at a time: starting it overwrites the previous one, Update drains it frame by
 * frame, and the worker is told once when it runs out.
 */
#include "Scripts/Character/Employee/InteractTimer.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

ZEVE_REGISTER_COMPONENT(InteractTimer);

void InteractTimer::Awake() {
  if (!characterWorkBehavior) characterWorkBehavior = gameObject().GetComponent<CharacterWorkBehavior>();
  if (zeve::GameObject* shown = timerObject.Get(*this)) shown->SetActive(false);
}

void InteractTimer::SetFill(float amount) {
  if (zeve::Image* fill = interactDuration.Get(*this)) fill->SetFillAmount(amount);
}

void InteractTimer::StartTimer(float seconds) {
  SetFill(0);
  duration = timer = seconds;
  isTiming = true;
  startFrame_ = zeve::Time::frameCount;
}

void InteractTimer::ResetTimer() {
  isTiming = false;
  if (zeve::GameObject* shown = timerObject.Get(*this)) shown->SetActive(false);
}

void InteractTimer::FinishTimer() {
  if (zeve::GameObject* shown = timerObject.Get(*this)) shown->SetActive(false);
  if (CharacterWorkBehavior* employee = characterWorkBehavior.get()) employee->FinishInteractTime();
}

void InteractTimer::Update() {
  if (!isTiming || startFrame_ == zeve::Time::frameCount) return;
  if (timer > 0) {
    if (zeve::GameObject* shown = timerObject.Get(*this); shown && !shown->activeSelf()) shown->SetActive(true);
    timer -= zeve::Time::deltaTime;
    // With 2 seconds set and 0.5 left the fill is (2 - 0.5) / 2 = 0.75; the last step can take
    // timer below zero and the amount slightly past 1.
    SetFill(duration > 0 ? (duration - timer) / duration : 1);
    return;
  }
  // Cleared first, so a timer the worker starts from within the finish call keeps running.
  isTiming = false;
  FinishTimer();
}
