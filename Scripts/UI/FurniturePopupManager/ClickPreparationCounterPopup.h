#pragma once
// The click that opens the popup of its preparation counter.
#include "Engine/Core/Component.h"

class ClickPreparationCounterPopup : public zeve::Behaviour {
 public:
  virtual void OnClick() {}
};
