#pragma once
// FarmDebug: a developer's stand-in for the farmers, for headless runs: while autoWork is on it
// does the farm's work every workEvery seconds as clicks would (water, feed, harvest, collect),
// and with logStates it logs every plot's and stable's state once the farm is up and when the
// game quits ("FarmDebug state: <kind> <x>,<y> <state>"). Both are off in a player's game.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"

class FarmDebug : public zeve::Behaviour {
 public:
  bool autoWork = false;
  float workEvery = 1;
  bool isCollect = true;  // false: water and feed only, so ready pieces stay ready (for pictures)
  bool logStates = false;
  ZEVE_FIELDS(autoWork, workEvery, isCollect, logStates)

  void Update() override;
  void OnApplicationQuit() override;
  // One round of the scripted work.
  void WorkOnce();
  void LogStates() const;

 private:
  float timer_ = 0;
  bool logged_ = false;
};
