/*
 * Bridges clip events, which arrive as strings, to calls on the transition manager. Awake
 * subscribes to the clip player on the same object, OnClipEvent picks the step by name, and the
 * manager decides by its own phase whether the step counts.
 */
#include "Scripts/UI/Transition/TransitionAnimationEvent.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Scripts/UI/Transition/TransitionUI.h"

ZEVE_REGISTER_COMPONENT(TransitionAnimationEvent);

void TransitionAnimationEvent::Awake() {
  zeve::ClipPlayer* player = gameObject().GetComponent<zeve::ClipPlayer>();
  if (!player) {
    zeve::Log::Warning("[TransitionAnimationEvent]" + gameObject().Path() + " has no clip player to listen to");
    return;
  }
  zeve::Ref<TransitionAnimationEvent> self(this);
  player->onEvent.Add([self](const std::string& name) {
    if (TransitionAnimationEvent* e = self.get()) e->OnClipEvent(name);
  });
}

// Names must match exactly, including case; any other event on the clip is ignored.
void TransitionAnimationEvent::OnClipEvent(const std::string& name) {
  if (name == "OnTransitionInStart") OnTransitionInStart();
  else if (name == "OnTransitionInEnd") OnTransitionInEnd();
  else if (name == "OnTransitionOutStart") OnTransitionOutStart();
  else if (name == "OnTransitionOutEnd") OnTransitionOutEnd();
}

// The manager is looked up at each event, so it need not exist when Awake runs; without one the
// event is dropped.
void TransitionAnimationEvent::OnTransitionInStart() {
  if (TransitionUI* t = TransitionUI::Instance) t->OnTransitionInStart();
}
void TransitionAnimationEvent::OnTransitionInEnd() {
  if (TransitionUI* t = TransitionUI::Instance) t->OnTransitionInEnd();
}
void TransitionAnimationEvent::OnTransitionOutStart() {
  if (TransitionUI* t = TransitionUI::Instance) t->OnTransitionOutStart();
}
void TransitionAnimationEvent::OnTransitionOutEnd() {
  if (TransitionUI* t = TransitionUI::Instance) t->OnTransitionOutEnd();
}
