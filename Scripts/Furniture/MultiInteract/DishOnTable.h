#pragma once
// A dish left on a table: the click on it.
#include "Engine/Core/Component.h"

class DishOnTable : public zeve::Behaviour {
 public:
  virtual void OnClick() {}
};
