#pragma once
// The café-name input: shows the current name, and commits what the player typed when the field
// loses focus. The committed name is cleaned (control characters dropped), cut to the manager's
// limit, and replaced by the default when empty or profane (the player then sees the warning).
// While the field has focus the game's control keys are off, so typing moves nothing.
#include <string>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/InputField.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"

class RestaurantNameUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::InputField> nameInputField;
  zeve::SceneRef<ConfirmWindowUI> warningWindow;
  zeve::LocalizedString badWordWarningText;
  ZEVE_FIELDS(nameInputField, warningWindow, badWordWarningText)

  // Holds the field to the name limit and binds focus and end of editing.
  void Start() override;
  void OnDestroy() override;

  // Shows the name in the field (nothing is saved).
  void SetRestaurantName(const std::string& value);
  // An empty input becomes the default name.
  void EditRestaurantName();
  // Commits the input to the café's name (saved at once outside the tutorial).
  void SaveRestaurantName();
  void SetControlPlayerInput(bool value);

  // The typed text without control characters (a paste may carry tabs or line breaks).
  static std::string Filtered(const std::string& input);

 private:
  zeve::Subscription focused_, endEdited_;
};
