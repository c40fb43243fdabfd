#pragma once
// The HUD's floating indicator: the "saving" text shown while the game saves.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Routine.h"

namespace UI {

class UIBellScaleController : public zeve::Behaviour {
 public:
  std::string savingText;    // designer: path of the "saving" text object
  float savingDelay = 1.5f;  // seconds the text stays
  ZEVE_FIELDS(savingText, savingDelay)

  // Restarts the display: shows the saving text for savingDelay seconds, then hides it.
  void ShowSavingUI();

 private:
  zeve::Routine ShowSaving();
  zeve::RoutineHandle showing_ = 0;
};

}  // namespace UI
