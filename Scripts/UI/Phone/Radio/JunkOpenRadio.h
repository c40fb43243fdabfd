#pragma once
// The click on the jukebox that opens the radio app.
#include "Engine/Core/Component.h"

class JunkOpenRadio : public zeve::Behaviour {
 public:
  // Opens the radio app, with the fridge's click sound, a squash and a click achievement; nothing
  // while the tutorial runs or a friend's café is visited.
  void OnClickRadio();
};
