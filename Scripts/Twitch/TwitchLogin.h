#pragma once
// The extension's login. What exists of it so far is its viewer-data event, raised whenever the
// viewer queue or a viewer's choice changes, and the entry point of the login, which says plainly
// that this build cannot log in to the extension yet.
#include "Engine/Core/Action.h"
#include "Engine/Core/Log.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class TwitchLogin : public Singleton<TwitchLogin> {
 public:
  static inline zeve::Action<> OnUpdateTwitch;
  // Raised once the streamer's login has been announced to the extension's backend.
  static inline zeve::Action<> OnLogin;
  static inline bool isWebSocketReady = false;
  static inline bool isLoginSuccess = false;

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
