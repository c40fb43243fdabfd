#pragma once
// A click relay: ClickThisGrid raises OnClickEvent. Only scene wiring calls it.
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"

class OnClickThisGrid : public zeve::Behaviour {
 public:
  zeve::Action<> OnClickEvent;

  void ClickThisGrid() { OnClickEvent.Invoke(); }
};
