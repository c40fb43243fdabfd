/*
 * Fills the staff tab with one pooled row per employee and keeps it in step with the team. Both
 * ways of opening it go through ShowPage, BuildRows and SetCounters in that order; OpenStaffTab
 * also closes the detail panel and drops the selection. BuildRows sorts pointers to the team's
 * records and FillRow writes each into the next row, with buttonIndex counting the rows in use,
 * which later bounds selection and ShownRows. While the component is enabled, a part-timer's exit
 * leads to a rebuild through UpdateStaffTabButtonFromTask.
 */
#include "Scripts/UI/Phone/ManageEmployee/StaffButtonInManageEmployee.h"

#include <climits>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/SceneManager.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ManageEmployee/DescriptionInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployButtonInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/FinishPartTimerPopup.h"
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffInManageEmployeeButton.h"

ZEVE_REGISTER_COMPONENT(StaffButtonInManageEmployee);

using staffapp::Get;
using staffapp::Show;

void StaffButtonInManageEmployee::OnEnable() {
  // Without an employee manager nothing is subscribed, and the next enabling tries again.
  if (EmployeeManager* staff = EmployeeManager::Instance)
    exit_ = staff->updatePartTimerExit.Subscribe([this] { UpdateStaffTabButtonFromTask(); });
}

void StaffButtonInManageEmployee::OnDisable() {
  exit_.Reset();
  CloseButtonInList();
}

bool StaffButtonInManageEmployee::IsShown() const {
  // With no separate page set, the component's own object is the page. The check includes its
  // parents, so a page inside a hidden app does not count as shown.
  const zeve::GameObject* page = tab.empty() ? &gameObject() : Get(tab, *this);
  return page && page->activeInHierarchy();
}

const zeve::Sprite* StaffButtonInManageEmployee::FarmPriorityIcon(FarmPriority priority) const {
  switch (priority) {
    case FarmPriority::LandAnimal: return landAnimalFarmPriorityIcon;
    case FarmPriority::WaterAnimal: return waterAnimalFarmPriorityIcon;
    case FarmPriority::Grain: return grainFarmPriorityIcon;
    case FarmPriority::Root: return rootFarmPriorityIcon;
    case FarmPriority::Vegetable: return vegetableFarmPriorityIcon;
    case FarmPriority::Fruit: return fruitFarmPriorityIcon;
    case FarmPriority::Flower: return flowerFarmPriorityIcon;
    // Also takes any value without an icon of its own, so a row always gets the neutral one.
    default: return noneFarmPriorityIcon;
  }
}

// Jobs from farmer down; within a job full-time staff by id, then part-timers from the most
// negative id up. An insertion sort: stable, and it needs no room of its own.
void StaffButtonInManageEmployee::SortWorkingRows(std::vector<EmployeeData*>& rows) {
  // Negative ids are shifted up by INT_MAX to land behind the full-time ones: -5 becomes
  // 2147483642 and -1 becomes 2147483646. An id of 12 therefore comes first, then -5, then -1.
  auto second = [](int id) { return id >= 0 ? static_cast<long long>(id) : static_cast<long long>(id) + INT_MAX; };
  // Decides only when a full-time id equals a shifted part-timer id; the part-timer then goes
  // first.
  auto third = [](int id) { return id < 0 ? id : INT_MIN; };
  auto before = [&](const EmployeeData* a, const EmployeeData* b) {
    const int ja = static_cast<int>(a->employeeJob), jb = static_cast<int>(b->employeeJob);
    // The higher job number goes first: 2, then 1, then 0.
    if (ja != jb) return ja > jb;
    const long long sa = second(a->employeeID), sb = second(b->employeeID);
    if (sa != sb) return sa < sb;
    return third(a->employeeID) > third(b->employeeID);
  };
  for (size_t i = 1; i < rows.size(); ++i) {
    EmployeeData* item = rows[i];
    size_t j = i;
    // Larger neighbours move up one place until the item fits. An equal neighbour stops the loop,
    // which is what keeps the sort stable.
    for (; j > 0 && before(item, rows[j - 1]); --j) rows[j] = rows[j - 1];
    rows[j] = item;
  }
}

void StaffButtonInManageEmployee::CreateNewButton(int amount) {
  StaffInManageEmployeeButton* templ = Get(rowTemplate, *this);
  zeve::GameObject* parent = Get(container, *this);
  if (!templ || !parent) return;
  for (int i = 0; i < amount; ++i) {
    StaffInManageEmployeeButton* row = UI::AddPooledCopy(buttonList, templ, parent, "Staff ");
    // When a copy cannot be made the pool stays short, and FillRow leaves out the employees it has
    // no row for.
    if (!row) break;
    row->staffButton = this;
  }
}

void StaffButtonInManageEmployee::CloseButtonInList() {
  for (const auto& ref : buttonList)
    if (StaffInManageEmployeeButton* row = ref.get()) Show(&row->gameObject(), false);
}

void StaffButtonInManageEmployee::FillRow(EmployeeData& employee, bool working) {
  if (buttonIndex >= static_cast<int>(buttonList.size())) return;
  StaffInManageEmployeeButton* row = buttonList[static_cast<size_t>(buttonIndex)].get();
  if (!row) return;
  row->SetEmployeeButton(employee);
  if (working)
    row->ActiveEmployeeButton();
  else
    row->RestEmployeeButton();
  // Shown only after it is filled, so a reused row never appears with its previous employee.
  Show(&row->gameObject(), true);
  ++buttonIndex;
}

void StaffButtonInManageEmployee::BuildRows() {
  CloseButtonInList();
  // Filling starts again at the first pooled row. Without a team it stays 0, so ShownRows is
  // empty.
  buttonIndex = 0;
  EmployeeTeamSO* team = ManageEmployeeUI::Team();
  if (!team) {
    buttonAmount = 0;
    return;
  }
  buttonAmount = team->GetEmployeeAmount();
  // Only the shortfall is made: a pool of 5 with 8 employees gets 3 new rows.
  if (static_cast<int>(buttonList.size()) < buttonAmount) CreateNewButton(buttonAmount - static_cast<int>(buttonList.size()));
  working_.clear();
  for (EmployeeData& e : team->activeEmployeeList) working_.push_back(&e);
  // A part-timer with no tasks left gets no row; from then on the farewell popup deals with them.
  for (EmployeeData& e : team->freelanceEmployeeList)
    if (e.taskAmount > 0) working_.push_back(&e);
  SortWorkingRows(working_);
  for (EmployeeData* e : working_) FillRow(*e, true);
  for (EmployeeData& e : team->inventoryEmployeeList) FillRow(e, false);
  // These pointers lead into the team's lists, which may change before the next build, so none is
  // kept.
  working_.clear();
}

namespace {
void SetCounters(StaffButtonInManageEmployee& tab) {
  if (LimitInManageEmployee* counter = Get(tab.limit, tab)) counter->SetLimitText();
  if (LimitInManageEmployee* counter = Get(tab.partTimerLimit, tab)) {
    // The part-timer counter is hidden at zero, and its text is set only when it is shown.
    const bool any = LimitInManageEmployee::PartTimersWithTasks() > 0;
    Show(&counter->gameObject(), any);
    if (any) counter->SetPartTimerLimitText();
  }
}
}  // namespace

// The page is shown before its rows are built: hiding the page hides its rows.
void StaffButtonInManageEmployee::ShowPage() {
  if (CustomButton* b = Get(customButton, *this)) b->SetInteractable(false);
  zeve::GameObject* page = tab.empty() ? &gameObject() : Get(tab, *this);
  // A page that is already on is not closed and shown again; just the hire page is hidden.
  if (page && page->activeSelf()) {
    if (ManageEmployeeUI* app = manageEmployeeUI.get())
      if (EmployButtonInManageEmployee* employ = app->Employ()) Show(employ->tab, *employ, false);
    return;
  }
  // Hides both pages first, so the staff page is the only one of the two left on.
  if (ManageEmployeeUI* app = manageEmployeeUI.get()) app->CloseAllTab();
  Show(page, true);
}

void StaffButtonInManageEmployee::OpenStaffTab() {
  ManageEmployeeUI* app = manageEmployeeUI.get();
  DescriptionInManageEmployee* panel = app ? app->Description() : nullptr;
  if (panel) panel->CloseDescription();
  // Also works out anew whether hiring is possible, so the button matches the team each time the
  // tab opens.
  if (app) app->ResetEmployeeButton();
  ShowPage();
  BuildRows();
  isSelectEmployee = false;
  if (panel) panel->SetSelectEmployeeData(nullptr);
  SetCounters(*this);
}

void StaffButtonInManageEmployee::OpenStaffTabDontCloseDescription() {
  ShowPage();
  BuildRows();
  SetCounters(*this);
}

void StaffButtonInManageEmployee::UpdateStaffTabButtonFromTask() {
  ManageEmployeeUI* app = manageEmployeeUI.get();
  // A hidden tab can skip the update, because opening it builds the rows from the team anyway.
  if (!app || !IsShown()) return;
  // A part-timer leaving with tasks left (the café closing) has nobody to thank: the popup
  // opens only over a list with names.
  if (FinishPartTimerPopup* popup = app->Popup()) {
    // Called for its effect of refilling the list, so the answer is not used. It is false while
    // the popup is open, yet OpenPopup is still wanted then, to bring the names up to date.
    popup->CheckToOpenWhenEnter();
    if (!popup->exitPartTimerList.empty()) popup->OpenPopup();
  }
  DescriptionInManageEmployee* panel = app->Description();
  if (panel && panel->IsShown() && isSelectEmployee) {
    const EmployeeTeamSO* team = ManageEmployeeUI::Team();
    // Worked out before the selection is cleared below, because it needs the selected id.
    const bool gone = panel->hasSelected && team && team->IsFreelanceExit(panel->selectedID);
    if (gone) {
      // Nobody is left to show: the selection goes with the panel.
      panel->CloseDescription();
      isSelectEmployee = false;
      panel->SetSelectEmployeeData(nullptr);
    }
    OpenStaffTabDontCloseDescription();
    // The rebuild may have put the employee in a different row, so the selection is set again by
    // id.
    if (!gone) SetSelectManageEmployee();
  } else {
    OpenStaffTab();
  }
}

void StaffButtonInManageEmployee::SetSelectManageEmployee(int id) {
  // Stops at the rows filled in the last build: hidden rows further on may still carry the id of
  // an earlier employee.
  for (int i = 0; i < buttonIndex && i < static_cast<int>(buttonList.size()); ++i)
    if (StaffInManageEmployeeButton* row = buttonList[static_cast<size_t>(i)].get();
        row && row->hasEmployee && row->employeeID == id) {
      row->SetSelectManageEmployee();
      return;
    }
}

void StaffButtonInManageEmployee::SetSelectManageEmployee() {
  ManageEmployeeUI* app = manageEmployeeUI.get();
  DescriptionInManageEmployee* panel = app ? app->Description() : nullptr;
  // The selected id counts only while hasSelected is true; otherwise no row is touched.
  if (panel && panel->hasSelected) SetSelectManageEmployee(panel->selectedID);
}

StaffInManageEmployeeButton* StaffButtonInManageEmployee::GetStaffInManageEmployeeButton(const EmployeeData& employee) {
  for (const auto& ref : buttonList)
    if (StaffInManageEmployeeButton* row = ref.get(); row && row->hasEmployee && row->employeeID == employee.employeeID)
      return row;
  return nullptr;
}

std::vector<StaffInManageEmployeeButton*> StaffButtonInManageEmployee::ShownRows() {
  std::vector<StaffInManageEmployeeButton*> rows;
  for (int i = 0; i < buttonIndex && i < static_cast<int>(buttonList.size()); ++i)
    if (StaffInManageEmployeeButton* row = buttonList[static_cast<size_t>(i)].get()) rows.push_back(row);
  return rows;
}
