#pragma once
// The click on the jukebox that opens the radio app.
#include "Engine/Core/Component.h"

class JunkOpenRadio : public zeve::Behaviour {
 public:
  void OnClickRadio() {}
};
