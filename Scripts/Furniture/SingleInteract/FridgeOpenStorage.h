#pragma once
// Opens the storage app from a fridge. Only the click entry so far.
#include "Engine/Core/Component.h"

class FridgeOpenStorage : public zeve::Behaviour {
 public:
  virtual void OnClickFridge() {}
};
