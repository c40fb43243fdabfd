/*
 * Collects the part-timers who are finished, shows their names, and removes them from the team on
 * the thank-you click. Recompute is the one place the list is filled; both the opening check and
 * SetInfo run it, so the names shown and the ids removed come from the same copies. isOpen stays
 * true through the closing animation and drops when that ends, or at once in a forced close.
 */
#include "Scripts/UI/Phone/ManageEmployee/FinishPartTimerPopup.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/UI/Text.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"
#include "Scripts/UI/Phone/PopupMotion.h"

ZEVE_REGISTER_COMPONENT(PartTimerEmployeeName);
ZEVE_REGISTER_COMPONENT(FinishPartTimerPopup);

using staffapp::Get;
using staffapp::Show;

void FinishPartTimerPopup::Start() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(thankYouButton, *this)) b->onClick.Add([this] { ClickThankYou(); });
}

// Part-timers with no task left who have walked out: one still in the café waits its turn.
void FinishPartTimerPopup::Recompute() {
  // Cleared before the team check, so without a team nobody from an earlier run is left in the
  // list.
  exitPartTimerList.clear();
  const EmployeeTeamSO* team = ManageEmployeeUI::Team();
  const EmployeeManager* staff = EmployeeManager::Instance;
  if (!team) return;
  for (const EmployeeData& e : team->freelanceEmployeeList)
    if (e.taskAmount == 0 && !(staff && staff->CheckHaveEmployeeInActiveEmployeesList(e.employeeID)))
      exitPartTimerList.push_back(e);
}

bool FinishPartTimerPopup::CheckToOpenWhenEnter() {
  Recompute();
  return !exitPartTimerList.empty() && !isOpen;
}

void FinishPartTimerPopup::SetInfo() {
  Recompute();
  for (size_t i = 0; i < partTimerEmployeeNameList.size(); ++i) {
    PartTimerEmployeeName* row = Get(partTimerEmployeeNameList[i], *this);
    if (!row) continue;
    // With two leavers and four rows, rows 0 and 1 get names and rows 2 and 3 are hidden.
    const bool listed = i < exitPartTimerList.size();
    if (listed)
      if (zeve::Text* name = Get(row->employeeName, *row)) name->SetText(exitPartTimerList[i].employeeName);
    Show(&row->gameObject(), listed);
  }
}

void FinishPartTimerPopup::OpenPopup() {
  // Runs even when the popup is already open, so someone who left in the meantime joins the names.
  SetInfo();
  if (isOpen) return;
  zeve::GameObject* p = Get(panel, *this);
  if (!p) return;
  isOpen = true;
  tween_.Kill();
  // Shrunk to nothing before it is shown, so the panel never appears at full size ahead of the
  // pop.
  PopupMotion::SetScale(*p, 0);
  Show(p, true);
  if (CustomButton* b = Get(thankYouButton, *this)) b->SetInteractable(true);
  tween_ = PopupMotion::ScaleTo(*p, 1, PopupMotion::kPopSeconds, zeve::Ease::InCubic);
}

void FinishPartTimerPopup::ClickThankYou() {
  // The loop walks the popup's own copies, so removing records from the team does not disturb it.
  if (EmployeeTeamSO* team = ManageEmployeeUI::Team())
    for (const EmployeeData& e : exitPartTimerList) team->RemoveFreelanceEmployee(e.employeeID);
  exitPartTimerList.clear();
  if (ManageEmployeeUI* app = manageEmployeeUI.get()) app->isNotification = false;
  ClosePopup();
  // Keeps a second click out while the popup shrinks; OpenPopup turns the button on again.
  if (CustomButton* b = Get(thankYouButton, *this)) b->SetInteractable(false);
}

void FinishPartTimerPopup::ClosePopup() {
  if (!isOpen) return;
  zeve::GameObject* p = Get(panel, *this);
  if (!p) {
    isOpen = false;
    return;
  }
  tween_.Kill();
  // isOpen drops only at the end of the shrink, so until then CheckToOpenWhenEnter answers false.
  tween_ = PopupMotion::ScaleTo(*p, 0, PopupMotion::kPopSeconds, zeve::Ease::OutCirc, [this, p] {
    Show(p, false);
    isOpen = false;
  });
}

void FinishPartTimerPopup::ForceClosePopup() {
  // Stops a running pop first, so it does not go on scaling a panel that is now hidden.
  tween_.Kill();
  Show(Get(panel, *this), false);
  isOpen = false;
}
