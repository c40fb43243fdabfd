#pragma once
// Empty: the login only logs that it is unavailable.
#include "Engine/Core/Action.h"
#include "Engine/Core/Log.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class TwitchLogin : public Singleton<TwitchLogin> {
 public:
  static inline zeve::Action<> OnUpdateTwitch;  // raised when the viewer queue or a viewer's choice changes
  static inline zeve::Action<> OnLogin;         // never raised
  static inline bool isWebSocketReady = false;
  static inline bool isLoginSuccess = false;

  // Empty: logs that the login is unavailable and answers false.
  static bool OnClickConnectToTwitch() {
    zeve::Log::Error("❌ The Twitch extension login is not available in this version of the game");
    return false;
  }
  // Clears the two flags.
  static void Disconnected() {
    isLoginSuccess = false;
    isWebSocketReady = false;
  }
};
