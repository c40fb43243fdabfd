#pragma once
// Empty: the login only logs that it is unavailable.
#include "Engine/Core/Action.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class TwitchLogin : public Singleton<TwitchLogin> {
 public:
  // The login's game-wide events and flags, kept in the state home so a reset starts them afresh.
  struct Shared {
    zeve::Action<> OnUpdateTwitch, OnLogin;
    bool isWebSocketReady = false;
    bool isLoginSuccess = false;
    void Reset() {
      OnUpdateTwitch.Clear();
      OnLogin.Clear();
      isWebSocketReady = isLoginSuccess = false;
    }
  };
  // Raised when the viewer queue or a viewer's choice changes.
  static inline zeve::Action<>& OnUpdateTwitch = zeve::EngineState::Of<Shared>().OnUpdateTwitch;
  static inline zeve::Action<>& OnLogin = zeve::EngineState::Of<Shared>().OnLogin;  // never raised
  static inline bool& isWebSocketReady = zeve::EngineState::Of<Shared>().isWebSocketReady;
  static inline bool& isLoginSuccess = zeve::EngineState::Of<Shared>().isLoginSuccess;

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
