/*
 * Fills one row of the employee list and runs what its buttons do. SetEmployeeButton writes a
 * record into the row, and from then on presses and hovers reach the handlers that Bind attached
 * once. The handlers look the record up again through employeeData and do nothing when it is gone.
 * A job change goes into the record first, then to EmployeeManager, then to the row and the
 * description panel. Selection is shared between rows through the tab's isSelectEmployee flag and
 * shown by a detail button that cannot be pressed.
 */
#include "Scripts/UI/Phone/ManageEmployee/StaffInManageEmployeeButton.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ManageEmployee/DescriptionInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffButtonInManageEmployee.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(StaffInManageEmployeeButton);

using staffapp::Get;
using staffapp::Show;

namespace {
// Walks from the row to its tab, the app and the panel. A missing link anywhere gives null, so
// callers test only the result.
DescriptionInManageEmployee* PanelOf(const StaffInManageEmployeeButton& row) {
  StaffButtonInManageEmployee* tab = row.staffButton.get();
  ManageEmployeeUI* app = tab ? tab->manageEmployeeUI.get() : nullptr;
  return app ? app->Description() : nullptr;
}
}  // namespace

void StaffInManageEmployeeButton::Start() { Bind(); }

// Each job button passes the employee on to the next job: waiter, cook, farmer, waiter.
void StaffInManageEmployeeButton::Bind() {
  // Start and SetEmployeeButton both come here, in either order. The flag keeps the listeners from
  // being added twice, which would run each handler twice per press.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(waiterButton, *this)) b->onClick.Add([this] { ClickChangeEmployeeJobCook(); });
  if (CustomButton* b = Get(cookButton, *this)) b->onClick.Add([this] { ClickChangeEmployeeJobFarmer(); });
  if (CustomButton* b = Get(farmerButton, *this)) b->onClick.Add([this] { ClickChangeEmployeeJobWaiter(); });
  if (CustomButton* b = Get(appearanceButton, *this)) b->onClick.Add([this] { ClickCustomAppearance(); });
  if (CustomButton* b = DetailButton()) {
    b->onClick.Add([this] { OpenManageEmployee(); });
    b->onPointerEnter.Add([this] { OpenDescription(); });
    b->onPointerExit.Add([this] { CloseDescription(); });
  }
}

// employeeID starts at 0, so hasEmployee, not the id, tells whether the row was ever filled.
EmployeeData* StaffInManageEmployeeButton::employeeData() const {
  return hasEmployee ? ManageEmployeeUI::FindRecord(employeeID) : nullptr;
}

CustomButton* StaffInManageEmployeeButton::DetailButton() { return Get(detailButton, *this); }

CustomButton* StaffInManageEmployeeButton::JobButton(EmployeeJob job) {
  switch (job) {
    case EmployeeJob::Waiter: return Get(waiterButton, *this);
    case EmployeeJob::Cook: return Get(cookButton, *this);
    case EmployeeJob::Farmer: return Get(farmerButton, *this);
  }
  return nullptr;
}

// The id is stored before anything else is filled in, because SetFarmPriorityIcon and SetJobButton
// find the record through it. The detail button ends up pressable, so a refilled row comes out
// unselected and a selection has to be marked again afterwards.
void StaffInManageEmployeeButton::SetEmployeeButton(EmployeeData& employee) {
  Bind();
  employeeID = employee.employeeID;
  hasEmployee = true;
  if (zeve::Text* name = Get(employeeName, *this); name && name->text() != employee.employeeName)
    name->SetText(employee.employeeName);
  StaffButtonInManageEmployee* tab = staffButton.get();
  ManageEmployeeUI* app = tab ? tab->manageEmployeeUI.get() : nullptr;
  // Everything that decides whether the portrait is drawn again. If hatIndex goes from 2 to 3, the
  // sixth entry differs from lookKey_ and the portrait is rebuilt. A new look field must be added
  // here and to the size of lookKey_, or a change in it would not show.
  const int key[10] = {employee.employeeID, employee.bodyIndex,      employee.faceIndex,       employee.hairIndex,
                       employee.clothIndex, employee.hatIndex,       employee.hairColorIndex,  employee.clothColorIndex,
                       employee.hatColorIndex, employee.eyeColorIndex};
  // lookKey_ starts as zeros, which could equal a real key, so hasLook_ is what says that a
  // portrait was drawn at all.
  if (EmployeeImageUI* portrait = Get(employeeImage, *this); portrait && (!hasLook_ || !std::equal(key, key + 10, lookKey_))) {
    portrait->SetEmployeeImage(employee, app);
    std::copy(key, key + 10, lookKey_);
    hasLook_ = true;
  }
  const EmployeeManager* staff = EmployeeManager::Instance;
  // Without an EmployeeManager the employee counts as full-time.
  const bool partTimer = staff && staff->IsFreelanceEmployee(employee.employeeID);
  if (CustomButton* b = DetailButton(); b && tab) {
    b->spriteState = partTimer ? tab->freelanceSpriteState : tab->normalSpriteState;
    if (zeve::Image* image = Get(detailButtonImage, *this); image && b->spriteState.selectedSprite)
      image->SetSprite(b->spriteState.selectedSprite);
  }
  // The dress-up button only where the phone holds a dress-up app.
  const bool dressUp = UIPhone::Instance && UIPhone::Instance->dressUpEmployee;
  Show(appearanceButton, *this, !partTimer && dressUp);
  Show(freelanceIconObject, *this, partTimer);
  const bool farmer = employee.employeeJob == EmployeeJob::Farmer;
  // The sprite is set before the icon is shown, so the icon does not appear with the priority of
  // the employee the row held before.
  if (farmer) SetFarmPriorityIcon();
  Show(farmPriorityIcon, *this, farmer);
  SetJobButton();
  if (CustomButton* b = DetailButton()) b->SetInteractable(true);
}

// Changes only the sprite; callers decide whether the icon is visible. With no record, tab or icon
// the old sprite stays.
void StaffInManageEmployeeButton::SetFarmPriorityIcon() {
  const EmployeeData* employee = employeeData();
  const StaffButtonInManageEmployee* tab = staffButton.get();
  zeve::Image* icon = Get(farmPriorityIcon, *this);
  if (!employee || !tab || !icon) return;
  icon->SetSprite(tab->FarmPriorityIcon(employee->farmPriority));
}

// Works from the record, so a new job must be stored there first. A record that fails CheckJob
// leaves the three buttons as they were.
void StaffInManageEmployeeButton::SetJobButton() {
  const EmployeeData* employee = employeeData();
  if (!employee || !ManageEmployeeUI::CheckJob(*employee)) return;
  for (EmployeeJob job : {EmployeeJob::Waiter, EmployeeJob::Cook, EmployeeJob::Farmer})
    if (CustomButton* b = JobButton(job)) {
      // For a cook this hides the waiter and farmer buttons and shows the cook button, whose press
      // leads to farmer.
      Show(&b->gameObject(), job == employee->employeeJob);
      if (job == employee->employeeJob) b->SetInteractable(!ManageEmployeeUI::IsFixed(employee->employeeID));
    }
}

// SetEmployeeJobInRestaurant is handed only the id, so the new job is written into the record
// before that call. SetJobButton comes last and swaps the visible button: after a press on the
// waiter button the cook button stands in its place.
void StaffInManageEmployeeButton::ChangeJob(EmployeeJob job) {
  EmployeeData* employee = employeeData();
  // The click handlers are public, so a fixed employee is refused here too and not only by the
  // disabled button.
  if (!employee || ManageEmployeeUI::IsFixed(employee->employeeID)) return;
  employee->employeeJob = job;
  if (EmployeeManager* staff = EmployeeManager::Instance) staff->SetEmployeeJobInRestaurant(employee->employeeID);
  const bool farmer = job == EmployeeJob::Farmer;
  if (farmer) SetFarmPriorityIcon();
  Show(farmPriorityIcon, *this, farmer);
  // The panel's page follows only when the panel shows this employee.
  if (DescriptionInManageEmployee* panel = PanelOf(*this);
      panel && panel->IsShown() && panel->hasShown && panel->shownID == employee->employeeID) {
    // The priority is selected before the page opens; for the other two jobs the page is just
    // hidden.
    if (farmer) panel->SelectFarmPriorityButton(employee->farmPriority);
    panel->ShowFarmPriorityPage(farmer);
  }
  SetJobButton();
}

void StaffInManageEmployeeButton::ClickChangeEmployeeJobWaiter() { ChangeJob(EmployeeJob::Waiter); }
void StaffInManageEmployeeButton::ClickChangeEmployeeJobCook() { ChangeJob(EmployeeJob::Cook); }
void StaffInManageEmployeeButton::ClickChangeEmployeeJobFarmer() { ChangeJob(EmployeeJob::Farmer); }

// The selected row is the one whose detail button is disabled. It becomes pressable again when
// another row is opened or this one is refilled.
void StaffInManageEmployeeButton::SetSelectManageEmployee() {
  if (CustomButton* b = DetailButton()) b->SetInteractable(false);
}

void StaffInManageEmployeeButton::OpenManageEmployee() {
  StaffButtonInManageEmployee* tab = staffButton.get();
  EmployeeData* employee = employeeData();
  if (!tab || !employee) return;
  // The other rows are released before this one is marked, so one row at most stays selected among
  // those shown.
  for (StaffInManageEmployeeButton* other : tab->ShownRows())
    if (other != this)
      if (CustomButton* b = other->DetailButton()) b->SetInteractable(true);
  // CloseDescription reads this flag to keep the panel open once the pointer leaves a row.
  tab->isSelectEmployee = true;
  SetSelectManageEmployee();
  if (DescriptionInManageEmployee* panel = PanelOf(*this)) {
    panel->OpenManageTab(*employee);
    panel->SetSelectEmployeeData(employee);
  }
}

// Hovering only previews the employee: neither the tab's flag nor the panel's selected employee is
// changed, unlike in OpenManageEmployee.
void StaffInManageEmployeeButton::OpenDescription() {
  if (EmployeeData* employee = employeeData())
    if (DescriptionInManageEmployee* panel = PanelOf(*this)) panel->OpenManageTab(*employee);
}

// Does not need the row's record, so leaving a row whose employee has gone still updates the
// panel. With a selection the panel stays open and is not given this row's employee; without one,
// or without a tab, it closes.
void StaffInManageEmployeeButton::CloseDescription() {
  DescriptionInManageEmployee* panel = PanelOf(*this);
  const StaffButtonInManageEmployee* tab = staffButton.get();
  if (!panel) return;
  if (tab && tab->isSelectEmployee)
    panel->OpenManageTab();
  else
    panel->CloseDescription();
}

void StaffInManageEmployeeButton::ClickCustomAppearance() {
  EmployeeData* employee = employeeData();
  UIPhone* phone = UIPhone::Instance;
  if (employee && phone) phone->OpenDressUpUI(*employee);
}

void StaffInManageEmployeeButton::ActiveEmployeeButton() {
  if (EmployeeImageUI* portrait = Get(employeeImage, *this)) portrait->SetActiveColor();
}

void StaffInManageEmployeeButton::RestEmployeeButton() {
  if (EmployeeImageUI* portrait = Get(employeeImage, *this)) portrait->SetRestColor();
}

void StaffInManageEmployeeButton::ReleaseLook(zeve::Object* owner) {
  // Without this, refilling the row with the same employee would find an equal key, skip the
  // drawing and leave the portrait without its released pictures.
  hasLook_ = false;
  if (EmployeeImageUI* portrait = Get(employeeImage, *this)) portrait->ReleaseImage(owner);
}
