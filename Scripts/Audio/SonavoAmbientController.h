#pragma once
// SonavoAmbientController: only the call the backdrop makes; the ambience manager fills it in.
#include "Scripts/Background/Season.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class SonavoAmbientController : public Singleton<SonavoAmbientController> {
 public:
  // Starts the season's ambience. Nothing plays yet: the sound system is not here.
  // Virtual so tests can watch the call.
  virtual void AmbientPlay(Season season);
};
