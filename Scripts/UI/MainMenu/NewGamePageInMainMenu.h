#pragma once
// The title's new-game page: the café's location (the café behind the title moves there through
// a screen transition), its name, whether to skip the tutorial (a stored preference), and the
// start button. Leaving the page without starting puts back the slot and the location that were
// current before the player picked an empty slot.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Selectable.h"
#include "Scripts/RestaurantName/RestaurantNameManager.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"

class LocationButtonNewGamePage;

class NewGamePageInMainMenu : public zeve::Behaviour {
 public:
  static constexpr const char* kSkipTutorialKey = "isSkipTutorial";

  zeve::SceneRef<zeve::InputField> nameInputField;
  std::vector<zeve::SceneRef<LocationButtonNewGamePage>> locationButtonList;
  std::vector<zeve::DataAssetRef<LocationDataSO>> locationList;  // button i offers location i
  zeve::SceneRef<zeve::Toggle> skipTutorialToggle;
  zeve::SceneRef<CustomButton> startButton, backButton;
  std::string defaultRestaurantName = RestaurantNameManager::kDefaultName;
  zeve::SceneRef<ConfirmWindowUI> warningWindow;  // tells why a name was refused
  zeve::LocalizedString badWordWarningText;
  // Whether the page offers the tutorial at all. Off until the tutorial's pages exist: the toggle
  // is hidden and every new café starts skipped, whatever an earlier run stored.
  bool isTutorialOffered = false;
  ZEVE_FIELDS(nameInputField, locationButtonList, locationList, skipTutorialToggle, startButton, backButton,
              defaultRestaurantName, warningWindow, badWordWarningText, isTutorialOffered)

  LocationDataSO* currentLocation = nullptr;
  bool isSkipTutorial = false;

  void Start() override;
  void OnDestroy() override;

  void OpenPage();
  // Back to the slots without starting: the slot and the location before the pick come back.
  void ClosePage();
  void SetCurrentLocation(LocationDataSO* location);
  void SetTutorialAtStart();
  // Without the toggle its row closes up: the start button moves into the gap and the paper
  // behind the form ends as far below the button as it does with the toggle.
  void CloseUpToggleRow();
  void ToggleSkipTutorial();
  void SetControlPlayerInput(bool value);
  void ClickStart();

  // The café name the start commits: the input cleaned, limited and checked, or the default.
  std::string StartName(bool& refused) const;
  // The slot that was current before an empty slot was picked (restored by ClosePage).
  int slotBeforePick = -1;

 private:
  void BuildOnce();
  bool built_ = false;
  bool toggleRowClosed_ = false;
  zeve::Subscription startClicked_, backClicked_, focused_, toggled_, endEdited_;
};
