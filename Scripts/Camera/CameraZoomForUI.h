#pragma once
// The interface scale manager. So far only what the save system reaches through it.
#include <string>

#include "Engine/Core/Fields.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace UI {
class UIBellScaleController;
}

class CameraZoomForUI : public Singleton<CameraZoomForUI> {
 public:
  std::string uiBellScaleControllerPath;  // designer: object holding the HUD indicators
  ZEVE_FIELDS(uiBellScaleControllerPath)

  UI::UIBellScaleController* uiBellScaleController() const;
  // Re-initialises the interface scale values (after a new game in full-screen mode).
  void InitValue() {}
};
