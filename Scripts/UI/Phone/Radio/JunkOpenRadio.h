#pragma once
// Opens the radio app from the jukebox. Only the click entry so far.
#include "Engine/Core/Component.h"

class JunkOpenRadio : public zeve::Behaviour {
 public:
  virtual void OnClickRadio() {}
};
