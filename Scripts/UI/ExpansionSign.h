#pragma once
// ExpansionSign: the clickable zone-expansion sign at a side of the café. Only what the backdrop
// uses is here; the sign's click and the expansion check arrive with the zone apps.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

class ExpansionSign : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> button;
  ZEVE_FIELDS(button)

  // Hides the sign once every zone is fully expanded. The expansion levels are not here yet,
  // so it does nothing.
  void CheckToClose();
};
