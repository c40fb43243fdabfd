#pragma once
// ExpansionSign: the clickable zone-expansion sign at a side of the café. It hides itself once
// every zone is fully expanded; a click (outside a friend's café) asks the phone to open the
// zone-expansion app.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

class ExpansionSign : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> button;
  ZEVE_FIELDS(button)

  void Start() override { CheckToClose(); }
  // Hides the sign when the diner, kitchen and farm are all at their largest.
  void CheckToClose();
  // The sign's button was clicked.
  void OnClick();
};
