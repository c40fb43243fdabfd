#pragma once
// Opens the popup of its cooking counter. Only the click entry so far.
#include "Engine/Core/Component.h"

class ClickCookingCounterPopup : public zeve::Behaviour {
 public:
  virtual void OnClick() {}
};
