#pragma once
// The employee app: the staff tab (every employee as a row, the detail panel with work/rest and
// farm priority), the hire tab and the part-timers' farewell popup. Opening it loads every
// unlocked look part for the portraits; closing it saves the staff lists by hand.
//
// Its page is the interface template `panelTemplate`, copied under the app when it wakes.
#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/UI/Base/UIBase.h"

class CustomButton;
class DescriptionInManageEmployee;
class EmployButtonInManageEmployee;
class EmployeeData;
class EmployeeTeamSO;
class FinishPartTimerPopup;
class StaffButtonInManageEmployee;
namespace zeve {
class Image;
}
namespace Tessarets::EmployeeData {
class EmployeeAnimationPartData;
}

class ManageEmployeeUI : public UI::UIApp {
 public:
  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the page is in the scene
  zeve::SceneRef<StaffButtonInManageEmployee> staffButton;
  zeve::SceneRef<EmployButtonInManageEmployee> employButton;
  zeve::SceneRef<DescriptionInManageEmployee> description;
  zeve::SceneRef<FinishPartTimerPopup> partTimerPopup;
  zeve::Vector2 hoverOffset{0, 40};
  zeve::LocalizedString staffString, employString;
  zeve::SceneRef<CustomButton> employTypeButton;
  zeve::SceneRef<CustomButton> staffTypeButton;  // the staff tab's button, handed to the tab
  zeve::SceneRef<zeve::Image> employTypeButtonImage;
  const zeve::Sprite* normalTypeButtonSprite = nullptr;
  const zeve::Sprite* nopeTypeButtonSprite = nullptr;
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, panelTemplate, staffButton, employButton, description, partTimerPopup, hoverOffset,
                        staffString, employString, employTypeButton, employTypeButtonImage, normalTypeButtonSprite,
                        nopeTypeButtonSprite, staffTypeButton)

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OpenUI() override;
  void CloseUI() override;
  void SetIsNotification() override;
  void UnloadAssets() override;
  void LoadAssets(std::function<void(bool)> onLoadComplete) override;

  void SetEmployTypeButton();
  void CloseAllTab();
  void ResetStaffButton();
  void ResetEmployeeButton();
  // Hover handlers of the two tab buttons.
  void HoldStaffButton();
  void HoldEmployButton();
  void ExitHoldTypeButton();

  StaffButtonInManageEmployee* Staff();
  EmployButtonInManageEmployee* Employ();
  DescriptionInManageEmployee* Description();
  FinishPartTimerPopup* Popup();

  // The team the app shows (the employee manager's), or none.
  static EmployeeTeamSO* Team();
  // The record with that id in the working team, the resting list or the part-timers, or none.
  static EmployeeData* FindRecord(int id);
  static bool IsFixed(int id) { return id >= 0 && id < 3; }
  // The record's job is one the rows know; logged once per employee id otherwise.
  static bool CheckJob(const EmployeeData& employee);

 private:
  void Bind();
  void Hold(bool staff);
  void ReleaseParts();
  std::vector<Tessarets::EmployeeData::EmployeeAnimationPartData*> loadedParts_;
  bool bound_ = false;
};
