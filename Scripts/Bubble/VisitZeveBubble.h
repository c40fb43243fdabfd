#pragma once
// A reward bubble in a visited friend's café. Only the click entry so far.
#include "Engine/Core/Component.h"

class VisitZeveBubble : public zeve::Behaviour {
 public:
  virtual void OnClickPopBubble() {}
};
