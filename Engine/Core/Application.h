#pragma once
// Application: quitting, and the platform facts game code asks about.
//
// Quit() asks the frame loop to stop after the current frame. Before it stops, every
// wants-to-quit check runs; one that returns false keeps the game running (for example to
// finish a save) and calls Quit() again when it is done. Then OnApplicationQuit reaches every
// behaviour and the loop ends.
#include <functional>
#include <string>

#include "Engine/Core/Action.h"

namespace zeve {

class Application {
 public:
  static void Quit();
  static bool IsQuitRequested();
  static Action<>::Token AddWantsToQuit(std::function<bool()> check);
  static void RemoveWantsToQuit(Action<>::Token token);

  // Frame loop: true when the game should end now (the quit callbacks have been sent).
  static bool ConfirmQuit();
  // SIGTERM and SIGINT ask to quit as a window close does, so the quit save still happens; a
  // second one ends the game at once.
  static void QuitOnSignals();

  static bool isPlaying();
  static void SetPlaying(bool playing);
  static bool isFocused();
  static void SetFocused(bool focused);  // also sends OnApplicationFocus
  static void SetPaused(bool paused);    // sends OnApplicationPause
  static bool isMobilePlatform() { return false; }
  static std::string platform() { return "LinuxPlayer"; }
};

}  // namespace zeve
