/*
 * Runs the screen wipe as a state machine: Idle, Covering, Holding, Uncovering, then Idle or
 * straight into the next queued transition. Clip events, clip ends and timed waits all call the
 * same four step methods, and phase_ lets only the first one through. step_ grows at every change
 * of step, which cancels waits begun earlier.
 */
#include "Scripts/UI/Transition/TransitionUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Animation/ClipPlayer.h"

ZEVE_REGISTER_COMPONENT(TransitionUI);

namespace {
// Clearing comes after the calls, so an action added to the same list by one of its callbacks
// would be wiped as well.
void RaiseOnce(zeve::Action<>& list) {
  list.Invoke();
  list.Clear();
}

zeve::ClipPlayer* PlayerOf(zeve::RectTransform* rt) { return rt ? rt->gameObject().GetComponent<zeve::ClipPlayer>() : nullptr; }
}  // namespace

void TransitionUI::Awake() {
  Singleton::Awake();
  ListenToClipEnds();
}

void TransitionUI::ListenToClipEnds() {
  if (listening_) return;
  listening_ = true;
  // A clip whose end event is missing still ends its step.
  zeve::Ref<TransitionUI> self(this);
  if (zeve::ClipPlayer* in = PlayerOf(transitionInObject.empty() ? nullptr : transitionInObject.Get(*this)))
    in->onEnd.Add([self] {
      if (TransitionUI* t = self.get()) t->OnTransitionInEnd();
    });
  if (zeve::ClipPlayer* out = PlayerOf(transitionOutObject.empty() ? nullptr : transitionOutObject.Get(*this)))
    out->onEnd.Add([self] {
      if (TransitionUI* t = self.get()) t->OnTransitionOutEnd();
    });
}

void TransitionUI::StartTransition(std::function<void()> onTransitionInEndAction) {
  if (phase_ == Phase::Idle) {
    if (onTransitionInEndAction) onTransitionInEnd.Add(std::move(onTransitionInEndAction));
    Cover();
    return;
  }
  if (phase_ == Phase::Covering && !raisingInEnd_) {
    if (onTransitionInEndAction) onTransitionInEnd.Add(std::move(onTransitionInEndAction));
    return;
  }
  // Covered already: this one runs after the current transition has uncovered the screen.
  queued_.push_back(std::move(onTransitionInEndAction));
  // Queued requests share one transition and one delay, the latest: queue one with delay 1 and
  // another with 2, and the screen is held 2 s. Set the delay before calling StartTransition.
  queuedDelay_ = delay;
}

// On false the object may still have been made visible; the caller then times the step itself.
bool TransitionUI::Play(zeve::SceneRef<zeve::RectTransform>& object) {
  zeve::RectTransform* rt = object.empty() ? nullptr : object.Get(*this);
  if (!rt) return false;
  rt->gameObject().SetActive(true);
  zeve::ClipPlayer* player = PlayerOf(rt);
  if (!player || !player->clip) return false;
  player->Restart();
  return true;
}

void TransitionUI::Hide(zeve::SceneRef<zeve::RectTransform>& object) {
  if (zeve::RectTransform* rt = object.empty() ? nullptr : object.Get(*this)) rt->gameObject().SetActive(false);
}

void TransitionUI::Cover() {
  ++step_;
  ListenToClipEnds();
  phase_ = Phase::Covering;
  inStartRaised_ = outStartRaised_ = false;
  Hide(transitionOutObject);
  if (Play(transitionInObject)) return;
  OnTransitionInStart();
  StartCoroutine(WaitThen(inAnimationDuration, &TransitionUI::OnTransitionInEnd));
}

void TransitionUI::Uncover() {
  ++step_;
  phase_ = Phase::Uncovering;
  Hide(transitionInObject);
  if (Play(transitionOutObject)) return;
  OnTransitionOutStart();
  StartCoroutine(WaitThen(outAnimationDuration, &TransitionUI::OnTransitionOutEnd));
}

zeve::Routine TransitionUI::WaitThen(float seconds, void (TransitionUI::*step)()) {
  // Remembers the step it was started in. If an event finished that step during the wait, the
  // numbers differ and the wait ends without effect.
  const unsigned mine = step_;
  co_await zeve::WaitForSecondsRealtime{seconds};
  if (mine == step_) (this->*step)();
}

zeve::Routine TransitionUI::HoldThenUncover(float seconds) {
  const unsigned mine = step_;
  if (seconds > 0)
    co_await zeve::WaitForSecondsRealtime{seconds};
  else
    co_await zeve::NextFrame{};
  if (mine == step_) Uncover();
}

void TransitionUI::OnTransitionInStart() {
  if (phase_ != Phase::Covering || inStartRaised_) return;
  inStartRaised_ = true;
  RaiseOnce(onTransitionInStart);
}

void TransitionUI::OnTransitionInEnd() {
  if (phase_ != Phase::Covering) return;
  // Makes up for a clip without a start event; if the start was already raised, this does nothing.
  OnTransitionInStart();
  ++step_;
  // The phase changes before the list is raised, so a StartTransition made by a callback goes to
  // the queue and not into the list about to be cleared.
  phase_ = Phase::Holding;
  // The hold is this transition's: a callback may set the delay of one it queues.
  const float hold = delay;
  raisingInEnd_ = true;
  RaiseOnce(onTransitionInEnd);
  raisingInEnd_ = false;
  StartCoroutine(HoldThenUncover(hold));
}

void TransitionUI::OnTransitionOutStart() {
  if (phase_ != Phase::Uncovering || outStartRaised_) return;
  outStartRaised_ = true;
  RaiseOnce(onTransitionOutStart);
}

void TransitionUI::OnTransitionOutEnd() {
  if (phase_ != Phase::Uncovering) return;
  OnTransitionOutStart();
  ++step_;
  // Still Uncovering here, so a request made by one of these callbacks is queued and then picked
  // up just below.
  RaiseOnce(onTransitionOutEnd);
  Hide(transitionOutObject);
  delay = 0;
  phase_ = Phase::Idle;
  if (queued_.empty()) return;
  std::vector<std::function<void()>> next;
  // The queue is emptied before Cover, which can raise callbacks at once; what they request joins
  // this cover.
  next.swap(queued_);
  delay = queuedDelay_;
  queuedDelay_ = 0;
  for (auto& fn : next)
    if (fn) onTransitionInEnd.Add(std::move(fn));
  Cover();
}
