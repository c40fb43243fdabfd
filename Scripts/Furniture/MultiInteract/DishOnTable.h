#pragma once
// A dish left on a table. Only the click entry so far.
#include "Engine/Core/Component.h"

class DishOnTable : public zeve::Behaviour {
 public:
  virtual void OnClick() {}
};
