#pragma once
// The part-timers' farewell: the names of the part-timers whose tasks are used up and who have
// walked out of the café, and a thank-you button that takes every one of them (listed or beyond
// the rows) off the staff for good. It pops in over 0.2 s and out again; closing the employee
// app closes it at once.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Character/Employee/EmployeeData.h"

class CustomButton;
class ManageEmployeeUI;
namespace zeve {
class Text;
}

class PartTimerEmployeeName : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Text> employeeName;
  ZEVE_FIELDS(employeeName)
};

class FinishPartTimerPopup : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> panel;
  std::vector<zeve::SceneRef<PartTimerEmployeeName>> partTimerEmployeeNameList;
  zeve::SceneRef<CustomButton> thankYouButton;
  ZEVE_FIELDS(panel, partTimerEmployeeNameList, thankYouButton)

  zeve::Ref<ManageEmployeeUI> manageEmployeeUI;
  std::vector<EmployeeData> exitPartTimerList;  // the part-timers to thank
  bool isOpen = false;

  void Start() override;
  // Recomputes the leaving list; true when it holds someone and the popup is not open.
  bool CheckToOpenWhenEnter();
  void OpenPopup();
  void SetInfo();
  void ClosePopup();
  void ForceClosePopup();
  void ClickThankYou();

 private:
  void Recompute();
  zeve::TweenHandle tween_;
  bool bound_ = false;
};
