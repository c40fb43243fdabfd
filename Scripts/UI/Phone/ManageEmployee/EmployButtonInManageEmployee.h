#pragma once
// The hire tab of the employee app: one candidate's card (portrait, name, price, one "- " line
// per attribute) with a hire button that can be pressed exactly while the money covers the
// price; and the staff counters. A hire pays, adds the employee (to the working team while it
// has room, else resting), selects its new row in the staff tab and draws the next candidate
// while the price list has a price for one more.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"

class CustomButton;
class EmployButtonInManageEmployee;
class EmployeeData;
class EmployeeImageUI;
class ManageEmployeeUI;
namespace zeve {
class Text;
}

class LimitInManageEmployee : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> activeEmployeeText;
  zeve::Color availableLimitColor{0.36f, 0.23f, 0.16f, 1};
  zeve::Color redLimitText{0.8f, 0.2f, 0.18f, 1};
  ZEVE_FIELDS(activeEmployeeText, availableLimitColor, redLimitText)

  // Full-time employees against the working-team cap.
  void SetLimitText();
  // Part-timers with tasks left against the part-timer cap.
  void SetPartTimerLimitText();
  // The working team has room for one more.
  static bool IsCanActive();
  static int PartTimersWithTasks();

 private:
  void Write(int count, int cap);
};

class EmployPeopleInManageEmployeeButton : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> employButton;
  zeve::SceneRef<CustomButton> resetButton;  // draws another candidate; may be empty
  zeve::SceneRef<EmployeeImageUI> employeeImage;
  zeve::SceneRef<zeve::Text> employeeName, employPrice;
  std::vector<zeve::SceneRef<zeve::Text>> attributeTextList;
  ZEVE_FIELDS(employButton, resetButton, employeeImage, employeeName, employPrice, attributeTextList)

  zeve::Ref<EmployButtonInManageEmployee> employeeButton;
  zeve::Ref<ManageEmployeeUI> manageEmployeeUI;
  EmployeeData* employeeData = nullptr;  // the candidate (the employee manager's)

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void SetManager(ManageEmployeeUI* app) { manageEmployeeUI = app; }
  void SetButton();
  void SetEmployButton();
  // Press handlers.
  void EmployThisPeople();
  void ResetNewEmployee();

 private:
  void Listen();
  zeve::Subscription money_;
  bool bound_ = false;
};

class EmployButtonInManageEmployee : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;  // the tab button
  zeve::SceneRef<zeve::GameObject> tab;       // the tab's page
  zeve::SceneRef<EmployPeopleInManageEmployeeButton> employPeopleButton;
  ZEVE_FIELDS(customButton, tab, employPeopleButton)

  zeve::Ref<ManageEmployeeUI> manageEmployeeUI;
  // Its button is pressed through the app, which binds it.
  void OpenEmployeeTab();
  EmployPeopleInManageEmployeeButton* Card();
  bool IsShown() const;
};
