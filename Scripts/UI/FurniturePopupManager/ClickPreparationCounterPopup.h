#pragma once
// Opens the popup of its preparation counter. Only the click entry so far.
#include "Engine/Core/Component.h"

class ClickPreparationCounterPopup : public zeve::Behaviour {
 public:
  virtual void OnClick() {}
};
