#pragma once
// The click on the jukebox that opens the radio app.
#include "Engine/Core/Component.h"

class JunkOpenRadio : public zeve::Behaviour {
 public:
  // Opens the radio app, answers with the fridge's click sound and a squash, and counts the click.
  void OnClickRadio();
};
