#pragma once
// The input hub. Only what start-up and the game state need so far.
#include "Engine/Core/Action.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace Controller {

class PlayerInputManager : public Singleton<PlayerInputManager> {
 public:
  // Raised when the keyboard copy is switched and when the game state becomes Play or Build.
  zeve::Action<> onSetEnableInputAction;
};

}  // namespace Controller
