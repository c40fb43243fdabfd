#pragma once
// Empty: a click on it does nothing.
#include "Engine/Core/Component.h"

class VisitZeveBubble : public zeve::Behaviour {
 public:
  void OnClickPopBubble() {}
};
