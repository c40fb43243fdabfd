#pragma once
// The phone shell. So far only what the save system reads and calls: the visit and full-screen
// flags, the tutorial overlay, the building app and the saving panel.
#include <string>

#include "Engine/Core/Fields.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace UI {

class UITutorial;
class UIBuilding;

class UIPhone : public Singleton<UIPhone> {
 public:
  bool isVisitZeve = false;       // a friend's café is shown: nothing is saved
  bool isFullscreenMode = false;  // the phone fills the screen
  // Designer: paths of the tutorial overlay, the building app and the saving panel objects.
  std::string tutorialUIPath;
  std::string uiBuildingPath;
  std::string savingPanel;
  ZEVE_FIELDS(isFullscreenMode, tutorialUIPath, uiBuildingPath, savingPanel)

  // Found at each call from the designer paths; null when absent.
  UITutorial* tutorialUI() const;
  UIBuilding* uiBuilding() const;

  // Shows or hides the phone's saving panel; nothing else.
  void SetSavingPanel(bool value);
};

}  // namespace UI
