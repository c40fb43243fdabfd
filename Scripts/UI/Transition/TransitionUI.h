#pragma once
// The full-screen wipe that hides the world while the game changes it underneath.
//
//   StartTransition(action) → the in object is shown and its clip plays → onTransitionInStart
//   → onTransitionInEnd: the screen is covered, callers' work runs here → hold `delay` s (the
//   next frame when 0) → the out object plays → onTransitionOutStart → onTransitionOutEnd,
//   `delay` back to 0.
//
// The in and out objects' clips drive the steps through their events (TransitionAnimationEvent
// forwards them); a clip that ends without its end event ends its step anyway, and an object with
// no clip stands in with a wait of inAnimationDuration or outAnimationDuration real seconds.
//
// Each list is one-shot: emptied right after it is raised. Requests form a queue: one made while
// the screen is still being covered joins that cover; one made once it is covered (also from
// inside onTransitionInEnd), while it is held or while it uncovers runs as the next transition,
// so no close, load or move is lost.
#include <functional>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class TransitionUI : public Singleton<TransitionUI> {
 public:
  zeve::SceneRef<zeve::RectTransform> transitionInObject, transitionOutObject;
  float delay = 0;                   // seconds the covered screen is held; 0 again after each transition
  float inAnimationDuration = 0.5f;  // stand-ins for an object without a clip
  float outAnimationDuration = 0.5f;
  ZEVE_FIELDS(transitionInObject, transitionOutObject, delay, inAnimationDuration, outAnimationDuration)

  zeve::Action<> onTransitionInStart;
  zeve::Action<> onTransitionInEnd;
  zeve::Action<> onTransitionOutStart;
  zeve::Action<> onTransitionOutEnd;

  void Awake() override;

  // Adds the action to onTransitionInEnd and covers the screen, or queues it (see above). Safe
  // to call from inside any of the lists' callbacks.
  void StartTransition(std::function<void()> onTransitionInEndAction);
  void SetDelay(float value) { delay = value; }
  // True from StartTransition until the screen is covered.
  bool IsCovering() const { return phase_ == Phase::Covering; }
  bool IsRunning() const { return phase_ != Phase::Idle; }
  size_t QueuedCount() const { return queued_.size(); }

  // The animations' events; each is ignored outside its step, so a repeated event does nothing.
  void OnTransitionInStart();
  void OnTransitionInEnd();
  void OnTransitionOutStart();
  void OnTransitionOutEnd();

 private:
  enum class Phase { Idle, Covering, Holding, Uncovering };
  void Cover();
  void Uncover();
  // Shows the object; false when it has no clip to drive the step.
  bool Play(zeve::SceneRef<zeve::RectTransform>& object);
  void Hide(zeve::SceneRef<zeve::RectTransform>& object);
  void ListenToClipEnds();
  zeve::Routine WaitThen(float seconds, void (TransitionUI::*step)());
  zeve::Routine HoldThenUncover(float seconds);

  Phase phase_ = Phase::Idle;
  bool raisingInEnd_ = false;
  bool inStartRaised_ = false, outStartRaised_ = false;
  std::vector<std::function<void()>> queued_;
  float queuedDelay_ = 0;
  bool listening_ = false;
  unsigned step_ = 0;  // a wait that outlived its step does nothing
};
