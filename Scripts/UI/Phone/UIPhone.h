#pragma once
// The phone shell, as world clicks, the save system, the day cycle and the catalogue read and
// call it: the visit and full-screen flags, the tutorial overlay, the building
// app, the saving panel, the HUD day circle, the end-of-day summary page, the new-dish window,
// the unlock-reward window, the warning pop-up and the zone app.
#include <string>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Scripts/UI/Phone/WarningText.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class DayCircleUI;
class DailyTotalSummaryUI;
class NewMenuUI;
class ReviewUI;
class UnlockRewardUI;

namespace UI {
class UITutorial;
class UIBuilding;
class UIStation;
class UIBuildingFarm;
}  // namespace UI
namespace Zone::UI {
class UIZone;
}

class UIPhone : public Singleton<UIPhone> {
 public:
  bool isVisitZeve = false;       // a friend's café is shown: nothing is saved
  bool isFullscreenMode = false;  // the phone fills the screen
  bool isLeftUI = false;          // the phone stands at the screen's left side
  // Designer: paths of the tutorial overlay, the building app and the saving panel objects.
  std::string tutorialUIPath;
  std::string uiBuildingPath;
  std::string savingPanel;
  std::string uiStationPath, uiBuildingFarmPath;  // the kitchen station and farm apps
  ZEVE_FIELDS(isFullscreenMode, tutorialUIPath, uiBuildingPath, savingPanel, uiStationPath, uiBuildingFarmPath)

  // True while a friend's café is visited (false without a phone).
  static bool IsVisitZeve() { return Instance && Instance->isVisitZeve; }

  // The first of each among the phone object's children when it wakes, unless set by code.
  // Held once: the day cycle reaches the day circle every frame.
  zeve::Ref<DayCircleUI> dayCircleUI;
  zeve::Ref<DailyTotalSummaryUI> dailyTotalSummaryUI;
  zeve::Ref<NewMenuUI> newMenuUI;
  zeve::Ref<UnlockRewardUI> unlockRewardUI;
  zeve::Ref<ReviewUI> reviewUI;
  zeve::Ref<Zone::UI::UIZone> uiZone;

  void Awake() override;

  // Found at each call from the designer paths; null when absent.
  UI::UITutorial* tutorialUI() const;
  UI::UIBuilding* uiBuilding() const;
  UI::UIStation* uiStation() const;
  UI::UIBuildingFarm* uiBuildingFarm() const;

  // Shows or hides the phone's saving panel; nothing else.
  void SetSavingPanel(bool value);
  // The shared warning: logged ("[UIPhone]Warning: KitchenStationLimit"); the phone has no
  // pop-up to show it in.
  void OpenWarningPopup(WarningText warningText);
  // Opens the zone-expansion app from a sign beside the café. There is no zone-expansion app to
  // open: the request is logged and refused (false).
  bool OpenExpansionUIFromSign();
  // Opens the storage app from a fridge. There is no storage app to open: the request is logged,
  // counted and refused (false).
  bool OpenStorageUIFromFridge();
  int storageFromFridgeRequests = 0;
  // The request to refresh the apps' new-notification marks; the phone has no app icons, so the
  // request is only counted.
  void SetNotificationOnApp() { ++notificationRefreshes; }
  int notificationRefreshes = 0;
};
