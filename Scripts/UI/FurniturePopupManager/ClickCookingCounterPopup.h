#pragma once
// The click that opens the popup of its cooking counter.
#include "Engine/Core/Component.h"

class ClickCookingCounterPopup : public zeve::Behaviour {
 public:
  virtual void OnClick() {}
};
