#pragma once
// The title screen. Its page is the object named by `mainPage` (a path in the interface scene).
#include <string>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class MainMenuUI : public Singleton<MainMenuUI> {
 public:
  std::string mainPage = "TitleScreen";
  ZEVE_FIELDS(mainPage)

  bool isOpen = false;

  // Called once by the start-up loader: marks the title open and shows its main page.
  void OpenFirst();
  // Leaves the title screen for the café behind it.
  void Continue();
};
