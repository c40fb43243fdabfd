#pragma once
// The full-screen wipe that hides the world while the game changes it underneath.
//
//   StartTransition(action) → onTransitionInStart → (in animation) → onTransitionInEnd: the
//   screen is covered, callers' work runs here → hold `delay` s → onTransitionOutStart →
//   (out animation) → onTransitionOutEnd, `delay` back to 0.
//
// Each list is one-shot: emptied right after it is raised. Until the interface has animation
// clips, the two animations are stood in for by waits of inAnimationDuration and
// outAnimationDuration seconds of real time (the interface keeps moving while the world is paused).
#include <functional>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class TransitionUI : public Singleton<TransitionUI> {
 public:
  float delay = 0;                   // seconds the covered screen is held; 0 again after each transition
  float inAnimationDuration = 0.5f;  // seconds until the screen is covered
  float outAnimationDuration = 0.5f;
  ZEVE_FIELDS(delay, inAnimationDuration, outAnimationDuration)

  zeve::Action<> onTransitionInStart;
  zeve::Action<> onTransitionInEnd;
  zeve::Action<> onTransitionOutStart;
  zeve::Action<> onTransitionOutEnd;

  // Adds the action to onTransitionInEnd and covers the screen; while the screen is being
  // covered already, only adds it. Safe to call from inside any of the lists' callbacks.
  void StartTransition(std::function<void()> onTransitionInEndAction);
  void SetDelay(float value) { delay = value; }
  // True from StartTransition until the screen is covered.
  bool IsCovering() const { return phase_ == Phase::Covering; }
  bool IsRunning() const { return phase_ != Phase::Idle; }

  // The animations' events.
  void OnTransitionInStart();
  void OnTransitionInEnd();
  void OnTransitionOutStart();
  void OnTransitionOutEnd();

 private:
  enum class Phase { Idle, Covering, Holding, Uncovering };
  void Cover();
  zeve::Routine PlayIn();
  zeve::Routine HoldThenUncover();

  Phase phase_ = Phase::Idle;
  bool raisingInEnd_ = false;
  std::vector<std::function<void()>> addedWhileRaising_;
};
