#pragma once
// The click on a fridge that opens the storage app.
#include "Engine/Core/Component.h"

class FridgeOpenStorage : public zeve::Behaviour {
 public:
  virtual void OnClickFridge() {}
};
