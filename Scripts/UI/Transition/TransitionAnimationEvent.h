#pragma once
// Sits on a transition object beside its clip player and hands the clip's events
// ("OnTransitionInStart", "OnTransitionInEnd", "OnTransitionOutStart", "OnTransitionOutEnd") to
// the transition manager.
#include <string>

#include "Engine/Core/Component.h"

class TransitionAnimationEvent : public zeve::Behaviour {
 public:
  void Awake() override;

  void OnTransitionInStart();
  void OnTransitionInEnd();
  void OnTransitionOutStart();
  void OnTransitionOutEnd();
  void OnClipEvent(const std::string& name);
};
