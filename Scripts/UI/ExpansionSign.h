#pragma once
// ExpansionSign: the clickable zone-expansion sign at a side of the café. It hides itself once
// every zone is fully expanded; its button's click (outside a friend's café) asks the phone to
// open the zone-expansion app.
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

class ExpansionSign : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> button;
  ZEVE_FIELDS(button)

  void Start() override;
  // The button answers with OnClick while the sign is shown.
  void OnEnable() override;
  void OnDisable() override;
  // Hides the sign when the diner, kitchen and farm are all at their largest.
  void CheckToClose();
  // The sign's button was clicked.
  void OnClick();

 private:
  void Listen();
  zeve::Ref<CustomButton> listened_;
  zeve::Subscription clicked_;
};
