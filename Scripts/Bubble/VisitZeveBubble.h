#pragma once
// A reward bubble in a visited friend's café: the click that pops it.
#include "Engine/Core/Component.h"

class VisitZeveBubble : public zeve::Behaviour {
 public:
  void OnClickPopBubble() {}
};
