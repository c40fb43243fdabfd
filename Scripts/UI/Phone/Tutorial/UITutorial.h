#pragma once
// The tutorial overlay: the flag other parts of the game read.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"

namespace UI {

class UITutorial : public zeve::Behaviour {
 public:
  bool IsTutorial = false;  // true while the tutorial runs: saves on quit and layout saves skip
  ZEVE_FIELDS(IsTutorial)

  // A new café with the tutorial: from here the tutorial has control.
  void StartGameWithTutorial() { IsTutorial = true; }
};

}  // namespace UI
