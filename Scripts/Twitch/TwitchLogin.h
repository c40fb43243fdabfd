#pragma once
// The extension login's settings and game-wide flags. The backend is not part of the game: its
// two addresses ship empty, and a connect without them reports an error at once.
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Log.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class TwitchLogin : public Singleton<TwitchLogin> {
 public:
  // --- designer data: the backend's login page and its WebSocket endpoint ---
  std::string twitchAuthUrl;
  std::string webSocketAuthUrl;
  ZEVE_FIELDS(twitchAuthUrl, webSocketAuthUrl)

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

  // False, logged, when the backend's addresses are not set; the login itself is not built yet,
  // so with them set it says so and answers false too.
  static bool OnClickConnectToTwitch() {
    if (!Instance || Instance->twitchAuthUrl.empty() || Instance->webSocketAuthUrl.empty()) {
      zeve::Log::Error("❌ The extension backend's address is not set");
      return false;
    }
    zeve::Log::Error("❌ The Twitch extension login is not available in this version of the game");
    return false;
  }
  // Clears the two flags.
  static void Disconnected() {
    isLoginSuccess = false;
    isWebSocketReady = false;
  }
};
