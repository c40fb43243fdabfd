/*
 * Runs the hire flow and writes the staff counters. Opening the tab fills the candidate's card
 * before the page is shown; a press on the card takes the money, creates the employee, selects its
 * row in the staff tab and prepares the next candidate. The candidate belongs to the employee
 * manager and the card holds just a pointer to it. The head count and the length of the price list
 * together decide whether another hire is possible, and both are read anew at each check.
 */
#include "Scripts/UI/Phone/ManageEmployee/EmployButtonInManageEmployee.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeePayment.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/EmployeeData/NewEmployEmployeeData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ManageEmployee/DescriptionInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffButtonInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffInManageEmployeeButton.h"

ZEVE_REGISTER_COMPONENT(LimitInManageEmployee);
ZEVE_REGISTER_COMPONENT(EmployPeopleInManageEmployeeButton);
ZEVE_REGISTER_COMPONENT(EmployButtonInManageEmployee);

using staffapp::Get;
using staffapp::Show;

namespace {
const InventorySO* Inventory() {
  const InventoryManager* inventory = InventoryManager::Instance;
  return inventory ? inventory->inventorySO.get() : nullptr;
}
// The number of entries in the price list is the limit on full-time staff. Without a manager or
// payment data it is 0, which makes EmployThisPeople refuse the hire.
int HireCap() {
  const EmployeeManager* staff = EmployeeManager::Instance;
  const EmployeePayment* payment = staff ? staff->employeePayment.get() : nullptr;
  return payment ? static_cast<int>(payment->employmentPriceList.size()) : 0;
}
int FullTimeCount() {
  const EmployeeTeamSO* team = ManageEmployeeUI::Team();
  return team ? team->GetEmployeeAmountNoFreeLance() : 0;
}
// Skips the write when the text already matches; a null text is ignored, so callers can pass an
// unset reference straight in.
void SetText(zeve::Text* text, const std::string& value) {
  if (text && text->text() != value) text->SetText(value);
}
}  // namespace

// ---- counters ----

void LimitInManageEmployee::Write(int count, int cap) {
  zeve::Text* text = Get(activeEmployeeText, *this);
  if (!text) return;
  SetText(text, std::to_string(count) + "/" + std::to_string(cap));
  // The colour changes on reaching the cap: 4 of 5 keeps the available colour, 5 of 5 turns to the
  // limit colour.
  text->SetColor(count == cap ? redLimitText : availableLimitColor);
}

void LimitInManageEmployee::SetLimitText() {
  const InventorySO* inventory = Inventory();
  Write(FullTimeCount(), inventory ? inventory->limitActiveEmployee : 0);
}

int LimitInManageEmployee::PartTimersWithTasks() {
  const EmployeeTeamSO* team = ManageEmployeeUI::Team();
  if (!team) return 0;
  int count = 0;
  for (const EmployeeData& e : team->freelanceEmployeeList)
    if (e.taskAmount > 0) ++count;
  return count;
}

void LimitInManageEmployee::SetPartTimerLimitText() {
  const InventorySO* inventory = Inventory();
  Write(PartTimersWithTasks(), inventory ? inventory->limitFreelanceEmployee : 0);
}

// Measures the working list alone, not the full-time total that SetLimitText writes. With a limit
// of 5, four working employees give true and five give false; a missing team or inventory gives
// false.
bool LimitInManageEmployee::IsCanActive() {
  const EmployeeTeamSO* team = ManageEmployeeUI::Team();
  const InventorySO* inventory = Inventory();
  return team && inventory && static_cast<int>(team->activeEmployeeList.size()) < inventory->limitActiveEmployee;
}

// ---- the candidate's card ----

void EmployPeopleInManageEmployeeButton::Start() {
  // Guards against adding the press handlers twice, since a second binding would make one press
  // hire two employees.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(employButton, *this)) b->onClick.Add([this] { EmployThisPeople(); });
  if (CustomButton* b = Get(resetButton, *this)) b->onClick.Add([this] { ResetNewEmployee(); });
}

void EmployPeopleInManageEmployeeButton::Listen() {
  // A held subscription is kept. If the inventory manager does not exist yet, money_ stays empty
  // and the next OnEnable tries again.
  if (money_) return;
  if (InventoryManager* inventory = InventoryManager::Instance)
    money_ = inventory->updateCurrency.Subscribe([this] { SetEmployButton(); });
}

void EmployPeopleInManageEmployeeButton::OnEnable() { Listen(); }
// The callback captures this card, so the subscription ends with the disabling. Currency changes
// missed meanwhile are made up for when OpenEmployeeTab calls SetEmployButton.
void EmployPeopleInManageEmployeeButton::OnDisable() { money_.Reset(); }

void EmployPeopleInManageEmployeeButton::SetButton() {
  EmployeeManager* staff = EmployeeManager::Instance;
  Tessarets::EmployeeData::NewEmployEmployeeData* candidate = staff ? staff->newEmployEmployeeData.get() : nullptr;
  if (!candidate) {
    employeeData = nullptr;
    return;
  }
  employeeData = &candidate->employEmployee;
  SetText(Get(employeeName, *this), employeeData->employeeName);
  if (EmployeeImageUI* portrait = Get(employeeImage, *this)) portrait->SetEmployeeImage(*employeeData, manageEmployeeUI.get());
  SetText(Get(employPrice, *this), std::to_string(staff->GetCurrentEmployPrice()));
  const std::vector<std::string> attributes = candidate->GetAttributeTextList();
  // Goes over the text lines rather than the attributes, so lines left from an earlier candidate
  // are emptied. With four lines and two attributes the last two become blank; attributes beyond
  // the last line are not shown.
  for (size_t i = 0; i < attributeTextList.size(); ++i)
    if (zeve::Text* line = Get(attributeTextList[i], *this))
      SetText(line, i < attributes.size() ? "- " + attributes[i] : std::string());
}

void EmployPeopleInManageEmployeeButton::SetEmployButton() {
  CustomButton* b = Get(employButton, *this);
  const EmployeeManager* staff = EmployeeManager::Instance;
  const InventorySO* inventory = Inventory();
  if (b) b->SetInteractable(staff && inventory && inventory->money >= staff->GetCurrentEmployPrice());
}

void EmployPeopleInManageEmployeeButton::EmployThisPeople() {
  EmployeeManager* staff = EmployeeManager::Instance;
  InventoryManager* inventory = InventoryManager::Instance;
  if (!staff || !inventory) return;
  // Read once before the hire, so the amount checked, paid and logged is the same even if the
  // price depends on the head count.
  const int price = staff->GetCurrentEmployPrice();
  // The button is off when either fails; a press that slips through changes nothing.
  if (FullTimeCount() >= HireCap() || !inventory->CanUseMoney(price, false)) return;
  inventory->UseMoney(price);
  // Held by value, because the draw further down replaces the manager's candidate while the new
  // employee's id is still needed for the log and the row lookup.
  const EmployeeData hire = staff->EmployPeople();
  zeve::Log::Info("[ManageEmployeeUI]Hired employee " + std::to_string(hire.employeeID) + " for " + std::to_string(price));
  ManageEmployeeUI* app = manageEmployeeUI.get();
  if (StaffButtonInManageEmployee* tab = app ? app->Staff() : nullptr) {
    tab->OpenStaffTab();
    if (StaffInManageEmployeeButton* row = tab->GetStaffInManageEmployeeButton(hire)) row->OpenManageEmployee();
  }
  // Counted again now that the team has grown. With five prices, a hire that brings the count to 5
  // draws no further candidate. SetEmployButton is called directly because the price may differ
  // even when the money does not change again.
  if (FullTimeCount() < HireCap()) {
    staff->AddNewEmployEmployee();
    SetButton();
    SetEmployButton();
  }
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Hire, {});
  if (app) app->SetEmployTypeButton();
}

void EmployPeopleInManageEmployeeButton::ResetNewEmployee() {
  if (EmployeeManager* staff = EmployeeManager::Instance) staff->AddNewEmployEmployee();
  SetButton();
}

// ---- the hire tab ----

EmployPeopleInManageEmployeeButton* EmployButtonInManageEmployee::Card() { return Get(employPeopleButton, *this); }

bool EmployButtonInManageEmployee::IsShown() const {
  // Without a page of its own the component's object serves as the page, the same fallback that
  // OpenEmployeeTab uses when showing it.
  const zeve::GameObject* page = tab.empty() ? &gameObject() : Get(tab, *this);
  return page && page->activeInHierarchy();
}

void EmployButtonInManageEmployee::OpenEmployeeTab() {
  ManageEmployeeUI* app = manageEmployeeUI.get();
  if (app)
    if (DescriptionInManageEmployee* panel = app->Description()) panel->CloseDescription();
  if (CustomButton* b = Get(customButton, *this)) b->SetInteractable(false);
  if (app) app->ResetStaffButton();
  if (EmployeeManager* staff = EmployeeManager::Instance) staff->ResetEmployEmployee();
  if (EmployPeopleInManageEmployeeButton* card = Card()) {
    card->employeeButton = this;
    card->SetManager(app);
    card->SetButton();
    card->SetEmployButton();
  }
  if (app) app->CloseAllTab();
  // Comes after CloseAllTab, so this page ends up visible whatever that call has closed.
  Show(tab.empty() ? &gameObject() : Get(tab, *this), true);
}
