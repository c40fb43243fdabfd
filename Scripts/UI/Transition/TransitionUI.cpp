#include "Scripts/UI/Transition/TransitionUI.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(TransitionUI);

namespace {
void RaiseOnce(zeve::Action<>& list) {
  list.Invoke();
  list.Clear();
}
}  // namespace

void TransitionUI::StartTransition(std::function<void()> onTransitionInEndAction) {
  if (raisingInEnd_) {
    // Added to the list now, it would be emptied with the callbacks being raised.
    addedWhileRaising_.push_back(std::move(onTransitionInEndAction));
    return;
  }
  if (onTransitionInEndAction) onTransitionInEnd.Add(std::move(onTransitionInEndAction));
  if (phase_ != Phase::Covering) Cover();
}

void TransitionUI::Cover() {
  StopAllCoroutines();
  phase_ = Phase::Covering;
  OnTransitionInStart();
  StartCoroutine(PlayIn());
}

zeve::Routine TransitionUI::PlayIn() {
  co_await zeve::WaitForSecondsRealtime{inAnimationDuration};
  OnTransitionInEnd();
}

zeve::Routine TransitionUI::HoldThenUncover() {
  co_await zeve::WaitForSecondsRealtime{delay};
  OnTransitionOutStart();
  co_await zeve::WaitForSecondsRealtime{outAnimationDuration};
  OnTransitionOutEnd();
}

void TransitionUI::OnTransitionInStart() { RaiseOnce(onTransitionInStart); }

void TransitionUI::OnTransitionInEnd() {
  phase_ = Phase::Holding;
  raisingInEnd_ = true;
  RaiseOnce(onTransitionInEnd);
  raisingInEnd_ = false;
  if (!addedWhileRaising_.empty()) {
    // A callback asked for another transition: cover again for it.
    for (auto& fn : addedWhileRaising_)
      if (fn) onTransitionInEnd.Add(std::move(fn));
    addedWhileRaising_.clear();
    Cover();
    return;
  }
  StartCoroutine(HoldThenUncover());
}

void TransitionUI::OnTransitionOutStart() {
  phase_ = Phase::Uncovering;
  RaiseOnce(onTransitionOutStart);
}

void TransitionUI::OnTransitionOutEnd() {
  RaiseOnce(onTransitionOutEnd);
  delay = 0;
  phase_ = Phase::Idle;
}
