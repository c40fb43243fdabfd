#pragma once
// The phone shell. Only what world clicks and the save system read and call so far: the visit
// and full-screen flags, the tutorial overlay, the building app and the saving panel.
#include <string>

#include "Engine/Core/Fields.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

namespace UI {
class UITutorial;
class UIBuilding;
}  // namespace UI

class UIPhone : public Singleton<UIPhone> {
 public:
  bool isVisitZeve = false;       // a friend's café is shown: nothing is saved
  bool isFullscreenMode = false;  // the phone fills the screen
  // Designer: paths of the tutorial overlay, the building app and the saving panel objects.
  std::string tutorialUIPath;
  std::string uiBuildingPath;
  std::string savingPanel;
  ZEVE_FIELDS(isFullscreenMode, tutorialUIPath, uiBuildingPath, savingPanel)

  // True while a friend's café is visited (false without a phone).
  static bool IsVisitZeve() { return Instance && Instance->isVisitZeve; }

  // Found at each call from the designer paths; null when absent.
  UI::UITutorial* tutorialUI() const;
  UI::UIBuilding* uiBuilding() const;

  // Shows or hides the phone's saving panel; nothing else.
  void SetSavingPanel(bool value);
};
