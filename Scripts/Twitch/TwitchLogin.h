#pragma once
// The extension's login. What exists of it so far is its viewer-data event, raised whenever the
// viewer queue or a viewer's choice changes, and the entry point of the login, which says plainly
// that this build cannot log in to the extension yet.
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
  static inline zeve::Action<>& OnUpdateTwitch = zeve::EngineState::Of<Shared>().OnUpdateTwitch;
  // Raised once the streamer's login has been announced to the extension's backend.
  static inline zeve::Action<>& OnLogin = zeve::EngineState::Of<Shared>().OnLogin;
  static inline bool& isWebSocketReady = zeve::EngineState::Of<Shared>().isWebSocketReady;
  static inline bool& isLoginSuccess = zeve::EngineState::Of<Shared>().isLoginSuccess;

  // Starts the login; false (logged) while the extension link is not available.
  static bool OnClickConnectToTwitch() {
    zeve::Log::Error("❌ The Twitch extension login is not available in this version of the game");
    return false;
  }
  // Ends the link; nothing is open while the login is not available.
  static void Disconnected() {
    isLoginSuccess = false;
    isWebSocketReady = false;
  }
};
