/*
 * Fills and places the staff app's detail panel for one employee, and carries out its work, rest
 * and farm priority clicks. The panel remembers employees by id and looks the record up again at
 * each use, because a click moves the record between the active and the resting list. Display
 * takes the id first and then lets the smaller methods fill in their parts from it. A click
 * changes the team, tells the café if it is open, and then redraws the panel, the staff list and
 * the counter.
 */
#include "Scripts/UI/Phone/ManageEmployee/DescriptionInManageEmployee.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeePayment.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployButtonInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffButtonInManageEmployee.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(FarmPriorityButton);
ZEVE_REGISTER_COMPONENT(EmployeeStatusPanel);
ZEVE_REGISTER_COMPONENT(DescriptionInManageEmployee);

using staffapp::Get;
using staffapp::Show;

namespace {
// With no time manager the café counts as closed, so a move then changes only the team lists.
bool IsRealClose() { return !TimeCircleManager::Instance || TimeCircleManager::Instance->isRealClose; }
void SetText(zeve::Text* text, const std::string& value) {
  if (text && text->text() != value) text->SetText(value);
}
// Sets the whole scale, so y and z go back to 1; an x of -1 mirrors the picture.
void SetScaleX(zeve::RectTransform* rt, float x) {
  if (rt) rt->gameObject().transform().localScale = {x, 1, 1};
}
}  // namespace

void FarmPriorityButton::Start() {
  // Keeps a repeated Start from adding a second listener, which would run the change twice per
  // click.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(button, *this)) b->onClick.Add([this] { ClickToChangeFarmPriority(); });
}

void FarmPriorityButton::ClickToChangeFarmPriority() {
  if (DescriptionInManageEmployee* panel = description.get()) panel->ChangeFarmPriority(farmPriority);
}

void EmployeeStatusPanel::SetEmployeeData(const EmployeeData& employee) { employeeID = employee.employeeID; }

// A missing side panel still gets a zero entry, so that index i means the same panel in both lists
// when Place walks them. The priority buttons get their way back to this panel here; without it
// their clicks do nothing.
void DescriptionInManageEmployee::Awake() {
  originalLeftUIPanelPosition.clear();
  for (const auto& ref : leftUIPanels) {
    const zeve::RectTransform* rt = Get(ref, *this);
    originalLeftUIPanelPosition.push_back(rt ? rt->anchoredPosition() : zeve::Vector2{0, 0});
  }
  for (const auto& ref : farmPriorityButtonList)
    if (FarmPriorityButton* b = Get(ref, *this)) b->description = this;
}

void DescriptionInManageEmployee::Start() { Bind(); }

// Called from both OnEnable and Start, whichever comes first; the flag keeps each button at one
// listener.
void DescriptionInManageEmployee::Bind() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(workingButton, *this)) b->onClick.Add([this] { ClickWorking(); });
  if (CustomButton* b = Get(restingButton, *this)) b->onClick.Add([this] { ClickResting(); });
}

// The subscription lasts only while the panel is enabled, so the part-timer's task count follows
// the manager's ticks while it can be seen and is left alone afterwards.
void DescriptionInManageEmployee::OnEnable() {
  Bind();
  if (EmployeeManager* staff = EmployeeManager::Instance)
    taskTick_ = staff->updatePartTimerTaskAmount.Subscribe([this] { SetPartTimerTask(); });
}

void DescriptionInManageEmployee::OnDisable() { taskTick_.Reset(); }

// Null when nothing has been shown yet or the id no longer has a record, so callers test the
// result each time. The pointer is for immediate use and is not stored.
EmployeeData* DescriptionInManageEmployee::employeeData() const {
  return hasShown ? ManageEmployeeUI::FindRecord(shownID) : nullptr;
}

EmployeeData* DescriptionInManageEmployee::selectEmployeeData() const {
  return hasSelected ? ManageEmployeeUI::FindRecord(selectedID) : nullptr;
}

// Only the id is kept, so the selection survives the record moving to another list. hasSelected
// tells whether there is a selection; the 0 stored without one is just a filler.
void DescriptionInManageEmployee::SetSelectEmployeeData(const EmployeeData* employee) {
  hasSelected = employee != nullptr;
  selectedID = employee ? employee->employeeID : 0;
}

bool DescriptionInManageEmployee::IsShown() const { return gameObject().activeInHierarchy(); }

void DescriptionInManageEmployee::CloseDescription() { Show(&gameObject(), false); }

// The pair -1, -1 marks a position not yet recorded. This has to run before Place first moves the
// panel, or the shifted spot would be taken for the original.
void DescriptionInManageEmployee::RecordPosition() {
  zeve::RectTransform* rt = Get(panelRect, *this);
  if (rt && originalPanelPosition.x == -1 && originalPanelPosition.y == -1) originalPanelPosition = rt->anchoredPosition();
}

void DescriptionInManageEmployee::Place(Placement placement) {
  zeve::RectTransform* rt = Get(panelRect, *this);
  zeve::RectTransform* back = Get(background, *this);
  if (!rt) return;
  // Each placement starts from the recorded position, not the current one, so repeated calls do
  // not add up. On the left, a recorded x of 10 becomes 7 - 10 = -3, and stays -3 the next time.
  zeve::Vector2 at = originalPanelPosition;
  zeve::Vector2 sideOffset{0, 0};
  switch (placement) {
    case Placement::Fullscreen:
      SetScaleX(back, 1);
      if (back) Show(&back->gameObject(), false);
      at.y -= 5;
      break;
    case Placement::Left:
      SetScaleX(back, -1);
      if (back) Show(&back->gameObject(), true);
      at.x = 7 - at.x;
      sideOffset = leftUIPanelOffset;
      break;
    case Placement::Normal:
      SetScaleX(back, 1);
      if (back) Show(&back->gameObject(), true);
      break;
  }
  rt->SetAnchoredPosition(at);
  // Only the left layout has an offset; in the others it is zero, which puts the side panels back
  // where Awake found them.
  for (size_t i = 0; i < leftUIPanels.size() && i < originalLeftUIPanelPosition.size(); ++i)
    if (zeve::RectTransform* side = Get(leftUIPanels[i], *this))
      side->SetAnchoredPosition({originalLeftUIPanelPosition[i].x + sideOffset.x, originalLeftUIPanelPosition[i].y + sideOffset.y});
}

// Shows a given employee without touching the selection. In fullscreen or left layout the panel
// stays where it is; only the normal layout places it again.
void DescriptionInManageEmployee::OpenManageTab(const EmployeeData& employee) { Display(employee, false); }

// Shows the selected employee and places the panel for whichever layout is on. If the selection is
// empty or its record is gone, the panel closes.
void DescriptionInManageEmployee::OpenManageTab() {
  if (const EmployeeData* employee = selectEmployeeData())
    Display(*employee, true);
  else
    CloseDescription();
}

void DescriptionInManageEmployee::Display(const EmployeeData& employee, bool placeEveryLayout) {
  RecordPosition();
  const UIPhone* phone = UIPhone::Instance;
  const bool fullscreen = phone && phone->isFullscreenMode, left = phone && phone->isLeftUI;
  // Fullscreen wins when the phone is both fullscreen and on the left.
  if (placeEveryLayout)
    Place(fullscreen ? Placement::Fullscreen : left ? Placement::Left : Placement::Normal);
  else if (!fullscreen && !left)
    Place(Placement::Normal);

  // The id must be set before the rest: SetSalary, SetPartTimerTask and both switch methods find
  // their employee through it and would otherwise work on the one shown before.
  shownID = employee.employeeID;
  hasShown = true;
  SetText(Get(employeeName, *this), employee.employeeName);
  if (EmployeeImageUI* portrait = Get(employeeImage, *this)) portrait->SetEmployeeImage(employee, manageEmployeeUI.get());

  // Ids 0 to 2 cannot be switched: both buttons are hidden and workingButtonObject stands in for
  // them. The two switch methods return early for these ids, so the calls below do not bring the
  // buttons back.
  const bool switchable = employee.employeeID >= 3;
  if (!switchable) {
    Show(workingButton, *this, false);
    Show(restingButton, *this, false);
  }
  Show(workingButtonObject, *this, !switchable);

  const EmployeeManager* staff = EmployeeManager::Instance;
  zeve::Image* back = Get(employeeBackgroundImage, *this);
  if (staff && staff->IsFreelanceEmployee(employee.employeeID)) {
    if (back && partTimerBackgroundSprite) back->SetSprite(partTimerBackgroundSprite);
    SetPartTimerTask();
    Show(partTimePage, *this, true);
    Show(fullTimePage, *this, false);
  } else {
    if (staff && staff->CheckHaveEmployeeInActiveTeam(employee.employeeID))
      ActiveEmployeeButton();
    else
      RestEmployeeButton();
    if (back && employeeBackgroundSprite) back->SetSprite(employeeBackgroundSprite);
    Show(fullTimePage, *this, true);
    Show(partTimePage, *this, false);
    SetSalary();
  }
  const bool farmer = employee.employeeJob == EmployeeJob::Farmer;
  if (farmer) SelectFarmPriorityButton(employee.farmPriority);
  ShowFarmPriorityPage(farmer);
  // Comes last so the panel is already filled when it appears.
  Show(&gameObject(), true);
}

void DescriptionInManageEmployee::ShowFarmPriorityPage(bool shown) { Show(farmPriorityPage, *this, shown); }

// Salary and refill amount are shown only for someone in the active team. For anyone else the
// parent is hidden and the texts keep their old values.
void DescriptionInManageEmployee::SetSalary() {
  const EmployeeData* employee = employeeData();
  const EmployeeManager* staff = EmployeeManager::Instance;
  const bool working = employee && staff && staff->CheckHaveEmployeeInActiveTeam(employee->employeeID);
  if (working) {
    const EmployeePayment* payment = staff->employeePayment.get();
    SetText(Get(salaryText, *this), std::to_string(staff->GetSalaryPriceById(employee->employeeID)));
    SetText(Get(taskAmountText, *this), std::to_string(payment ? payment->refillTaskAmount : 0));
  }
  Show(salaryParent, *this, working);
}

// Runs from Display and on each manager tick. It reads the record afresh, so a count that fell
// from 4 to 3 shows as 3 on the next tick.
void DescriptionInManageEmployee::SetPartTimerTask() {
  const EmployeeData* employee = employeeData();
  if (!employee) return;
  SetText(Get(partTimerTaskAmountText, *this), taskString.ToString() + " : " + std::to_string(employee->taskAmount));
}

void DescriptionInManageEmployee::ActiveEmployeeButton() {
  const EmployeeData* employee = employeeData();
  if (!employee || employee->employeeID < 3) return;
  const int id = employee->employeeID;
  Show(workingButton, *this, true);
  Show(restingButton, *this, false);
  const EmployeeManager* staff = EmployeeManager::Instance;
  // While the café is open, someone can be sent to rest only after having entered and when not on
  // a break. Once it is closed none of this matters and the button can be pressed.
  const bool ready = staff && staff->CheckHaveEmployeeInActiveEmployeesList(id) && staff->GetIsEmployeeEntered(id) &&
                     !staff->GetIsEmployeeTakeABreak(id);
  if (CustomButton* b = Get(workingButton, *this)) b->SetInteractable(IsRealClose() || ready);
}

void DescriptionInManageEmployee::RestEmployeeButton() {
  const EmployeeData* employee = employeeData();
  if (!employee || employee->employeeID < 3) return;
  const int id = employee->employeeID;
  const EmployeeManager* staff = EmployeeManager::Instance;
  const bool inCafe = staff && staff->CheckHaveEmployeeInActiveEmployeesList(id);
  const bool onBreak = staff && staff->GetIsEmployeeTakeABreak(id);
  // Still walking out: the working button shows, not to be pressed.
  if (!IsRealClose() && inCafe && onBreak) {
    // That method finds the employee on a break and the café open, so it shows the button but
    // leaves it not interactable. It never calls back here, so the two cannot loop.
    ActiveEmployeeButton();
    return;
  }
  Show(restingButton, *this, true);
  Show(workingButton, *this, false);
  // Putting someone to work needs room in the team, and the person must have left the café, even
  // after closing.
  if (CustomButton* b = Get(restingButton, *this))
    b->SetInteractable(LimitInManageEmployee::IsCanActive() && !inCafe && !onBreak);
}

// The current priority is drawn in white and cannot be pressed again; the others are tinted and
// stay pressable.
void DescriptionInManageEmployee::SelectFarmPriorityButton(FarmPriority priority) {
  for (const auto& ref : farmPriorityButtonList) {
    FarmPriorityButton* b = Get(ref, *this);
    if (!b) continue;
    const bool chosen = b->farmPriority == priority;
    if (zeve::Image* icon = Get(b->iconImage, *b)) icon->SetColor(chosen ? zeve::Color::White() : unSelectColor);
    if (CustomButton* button = Get(b->button, *b)) button->SetInteractable(!chosen);
  }
}

namespace {
StaffButtonInManageEmployee* StaffOf(const DescriptionInManageEmployee& panel) {
  ManageEmployeeUI* app = panel.manageEmployeeUI.get();
  return app ? app->Staff() : nullptr;
}
}  // namespace

void DescriptionInManageEmployee::ChangeFarmPriority(FarmPriority priority) {
  EmployeeData* employee = employeeData();
  if (!employee) return;
  // Written into the record itself, and before the manager is called, since that call passes only
  // the id.
  employee->farmPriority = priority;
  zeve::Log::Info("[ManageEmployeeUI]Employee " + std::to_string(employee->employeeID) + " farms " +
                  std::to_string(static_cast<int>(priority)) + " first");
  if (EmployeeManager* staff = EmployeeManager::Instance) staff->SetEmployeeFarmPriorityInRestaurant(employee->employeeID);
  SelectFarmPriorityButton(priority);
  if (StaffButtonInManageEmployee* staff = StaffOf(*this)) {
    staff->OpenStaffTabDontCloseDescription();
    // The selection is marked again only if there was one, as the panel can also show an employee
    // who is not selected.
    if (staff->isSelectEmployee) staff->SetSelectManageEmployee();
  }
}

// Shared end of both moves. The redraw goes by the selection, not by the employee last shown, so
// if the moved record cannot be found the selection is cleared and the panel closes.
void DescriptionInManageEmployee::RefreshAfterMove(int id) {
  // The record now lives in the other list: the panel follows it there.
  if (hasSelected && selectedID == id) SetSelectEmployeeData(ManageEmployeeUI::FindRecord(id));
  OpenManageTab();
  if (StaffButtonInManageEmployee* staff = StaffOf(*this)) {
    staff->OpenStaffTabDontCloseDescription();
    staff->SetSelectManageEmployee();
    if (LimitInManageEmployee* counter = Get(staff->limit, *staff)) counter->SetLimitText();
  }
}

void DescriptionInManageEmployee::ClickWorking() {
  const EmployeeData* shown = employeeData();
  EmployeeManager* staff = EmployeeManager::Instance;
  EmployeeTeamSO* team = ManageEmployeeUI::Team();
  if (!shown || !staff || !team || shown->employeeID < 3) return;
  // The id is copied out before the move, and the steps after it use only the id, because shown
  // and record point at where the employee was before.
  const int id = shown->employeeID;
  const EmployeeData* record = staff->GetEmployeeInActiveList(id);
  // Someone no longer in the active list is left alone, so a late click changes nothing.
  if (!record) return;
  team->SetEmployeeToInventory(*record);
  // Only an open café has staff to call off the floor; when closed, changing the list is enough.
  if (!IsRealClose()) staff->SetEmployeeToTakeABreak(id);
  zeve::Log::Info("[ManageEmployeeUI]Employee " + std::to_string(id) + " sent to rest");
  RefreshAfterMove(id);
}

void DescriptionInManageEmployee::ClickResting() {
  const EmployeeData* shown = employeeData();
  EmployeeManager* staff = EmployeeManager::Instance;
  EmployeeTeamSO* team = ManageEmployeeUI::Team();
  if (!shown || !staff || !team || shown->employeeID < 3) return;
  const int id = shown->employeeID;
  const EmployeeData* record = staff->GetEmployeeInInventoryList(id);
  // Room in the team is tested again at the click, since the button's state dates from the last
  // redraw and the team may have filled since.
  if (!record || !LimitInManageEmployee::IsCanActive()) return;
  team->SetEmployeeToActive(*record);
  zeve::Log::Info("[ManageEmployeeUI]Employee " + std::to_string(id) + " put to work");
  if (!IsRealClose())
    if (const EmployeeData* working = staff->GetEmployeeInActiveList(id)) staff->ApplyEmployeeToRestaurant(*working);
  RefreshAfterMove(id);
}

namespace {
// The panel's switch for the employee it shows, whichever list it is in now.
void RefreshSwitch(DescriptionInManageEmployee& panel) {
  const EmployeeData* employee = panel.employeeData();
  const EmployeeManager* staff = EmployeeManager::Instance;
  // Part-timers have no switch to refresh, just as Display skips it for them.
  if (!employee || !staff || staff->IsFreelanceEmployee(employee->employeeID)) return;
  if (staff->CheckHaveEmployeeInActiveTeam(employee->employeeID))
    panel.ActiveEmployeeButton();
  else
    panel.RestEmployeeButton();
}
}  // namespace

// Refreshes the staff list whenever its tab is shown, even with nobody selected; the panel's
// switch follows only if the panel is open too.
void DescriptionInManageEmployee::OpenActiveButtonFromEmployee() {
  StaffButtonInManageEmployee* staff = StaffOf(*this);
  if (!staff || !staff->IsShown()) return;
  staff->OpenStaffTabDontCloseDescription();
  if (!IsShown()) return;
  if (staff->isSelectEmployee) staff->SetSelectManageEmployee();
  RefreshSwitch(*this);
}

// Unlike its counterpart above, this does nothing at all, not even to the list, unless an employee
// is selected.
void DescriptionInManageEmployee::OpenRestButtonFromEmployee() {
  StaffButtonInManageEmployee* staff = StaffOf(*this);
  if (!staff || !staff->IsShown() || !staff->isSelectEmployee) return;
  staff->OpenStaffTabDontCloseDescription();
  if (!IsShown()) return;
  staff->SetSelectManageEmployee();
  RefreshSwitch(*this);
}
