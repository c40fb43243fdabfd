#pragma once
// The employee app's detail panel: the shown employee's portrait and name, the salary and the
// tasks it buys (or a part-timer's tasks left, counted down live), the switch between working and
// resting for employees from id 3, and a farmer's farm priority. The shown and the selected
// employee are kept by id and found in the team at each use: sending someone to rest moves the
// record to the other list.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Character/Employee/FarmPriority.h"

class CustomButton;
class DescriptionInManageEmployee;
class EmployeeData;
class EmployeeImageUI;
class ManageEmployeeUI;
namespace zeve {
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace zeve

class FarmPriorityButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> button;
  zeve::SceneRef<zeve::Image> iconImage;
  FarmPriority farmPriority = FarmPriority::None;
  ZEVE_FIELDS(button, iconImage, farmPriority)

  zeve::Ref<DescriptionInManageEmployee> description;  // set by the panel when it wakes
  void Start() override;
  void ClickToChangeFarmPriority();

 private:
  bool bound_ = false;
};

// Laid out for an employee's level per kind of task; employees have no levels, so it only keeps
// what it is given.
class EmployeeStatusPanel : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> statusLvText, expText, levelUpPriceText;
  zeve::SceneRef<zeve::GameObject> expTab, levelUpTab;
  zeve::SceneRef<zeve::Slider> expSlider;
  zeve::SceneRef<CustomButton> levelUpButton;
  int taskType = 0;
  ZEVE_FIELDS(statusLvText, expText, levelUpPriceText, expTab, levelUpTab, expSlider, levelUpButton, taskType)

  int employeeID = 0;
  void SetEmployeeData(const EmployeeData& employee);
  void UpdateStatus() {}
  void ClickLevelUp() {}
};

class DescriptionInManageEmployee : public zeve::Behaviour {
 public:
  zeve::SceneRef<EmployeeImageUI> employeeImage;
  zeve::SceneRef<zeve::Text> employeeName;
  zeve::SceneRef<zeve::Image> employeeBackgroundImage;
  const zeve::Sprite* employeeBackgroundSprite = nullptr;
  const zeve::Sprite* partTimerBackgroundSprite = nullptr;
  zeve::SceneRef<zeve::Text> partTimerTaskAmountText;
  zeve::LocalizedString taskString;
  zeve::SceneRef<CustomButton> workingButton;  // a working employee: to rest
  zeve::SceneRef<CustomButton> restingButton;  // a resting employee: to work
  zeve::SceneRef<zeve::GameObject> workingButtonObject;  // in their place for the fixed staff and part-timers
  zeve::SceneRef<zeve::GameObject> fullTimePage, partTimePage, salaryParent;
  zeve::SceneRef<zeve::Text> salaryText, taskAmountText;
  zeve::SceneRef<zeve::GameObject> farmPriorityPage;
  std::vector<zeve::SceneRef<FarmPriorityButton>> farmPriorityButtonList;
  zeve::Color unSelectColor{0.55f, 0.5f, 0.45f, 1};
  zeve::SceneRef<zeve::RectTransform> panelRect, background;
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;
  zeve::Vector2 leftUIPanelOffset{7, 0};
  ZEVE_FIELDS(employeeImage, employeeName, employeeBackgroundImage, employeeBackgroundSprite, partTimerBackgroundSprite,
              partTimerTaskAmountText, taskString, workingButton, restingButton, workingButtonObject, fullTimePage,
              partTimePage, salaryParent, salaryText, taskAmountText, farmPriorityPage, farmPriorityButtonList,
              unSelectColor, panelRect, background, leftUIPanels, leftUIPanelOffset)

  // Run-time.
  zeve::Ref<ManageEmployeeUI> manageEmployeeUI;
  zeve::Vector2 originalPanelPosition{-1, -1};
  std::vector<zeve::Vector2> originalLeftUIPanelPosition;
  int shownID = 0, selectedID = 0;
  bool hasShown = false, hasSelected = false;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The employee on show and the one of the selected row, from the team; none when gone.
  EmployeeData* employeeData() const;
  EmployeeData* selectEmployeeData() const;
  void SetSelectEmployeeData(const EmployeeData* employee);

  void OpenManageTab(const EmployeeData& employee);
  void OpenManageTab();
  void CloseDescription();
  bool IsShown() const;
  void SetSalary();
  void SetPartTimerTask();
  void ActiveEmployeeButton();
  void RestEmployeeButton();
  void SelectFarmPriorityButton(FarmPriority priority);
  void ChangeFarmPriority(FarmPriority priority);
  void ShowFarmPriorityPage(bool shown);

  // Press handlers.
  void ClickWorking();
  void ClickResting();

  // The employee characters: one that was on a break has left the café; one has finished entering.
  void OpenActiveButtonFromEmployee();
  void OpenRestButtonFromEmployee();

 private:
  enum class Placement { Normal, Fullscreen, Left };
  void Display(const EmployeeData& employee, bool placeEveryLayout);
  void Place(Placement placement);
  void RecordPosition();
  void RefreshAfterMove(int id);
  void Bind();
  zeve::Subscription taskTick_;
  bool bound_ = false;
};
