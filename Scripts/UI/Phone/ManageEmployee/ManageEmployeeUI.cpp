/*
 * Runs the employee app: ties its tabs, detail panel, hire card and popup together, opens and
 * closes them, and holds the look parts the portraits need. Awake gives the pieces their way back
 * to the app, and Bind attaches the button handlers once, whether Start or OpenUI comes first.
 * LoadAssets notes every part it requests in loadedParts_, with the app as owner, and UnloadAssets
 * or OnDestroy gives them back. Team and FindRecord read through the employee manager, so the tabs
 * can use them without holding the app.
 */
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Assetry/AssetryManager.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ManageEmployee/DescriptionInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffInManageEmployeeButton.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployButtonInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/FinishPartTimerPopup.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffButtonInManageEmployee.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(ManageEmployeeUI);

using staffapp::Get;
using Tessarets::EmployeeData::EmployeeAnimationPartData;

void ManageEmployeeUI::Awake() {
  // The page is copied before anything below looks for its pieces, because those lookups need it
  // to exist. With an empty name the copy is skipped and no error is logged.
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[ManageEmployeeUI]The employee app's template " + panelTemplate + " is missing: the app has no page");
  // The pieces live in the template and cannot name the app or their tab buttons by path: they
  // learn them here.
  if (StaffButtonInManageEmployee* staff = Staff()) {
    staff->manageEmployeeUI = this;
    // A button the tab already names is kept; only an empty reference is filled from the app's own
    // field.
    if (staff->customButton.empty()) staff->customButton = Get(staffTypeButton, *this);
  }
  if (EmployButtonInManageEmployee* employ = Employ()) {
    employ->manageEmployeeUI = this;
    if (employ->customButton.empty()) employ->customButton = Get(employTypeButton, *this);
    if (EmployPeopleInManageEmployeeButton* card = employ->Card()) {
      card->employeeButton = employ;
      card->SetManager(this);
    }
  }
  if (DescriptionInManageEmployee* panel = Description()) panel->manageEmployeeUI = this;
  if (FinishPartTimerPopup* popup = Popup()) popup->manageEmployeeUI = this;
}

void ManageEmployeeUI::Start() { Bind(); }

// Its pieces may be gone already: only the parts are given back.
void ManageEmployeeUI::OnDestroy() { ReleaseParts(); }

void ManageEmployeeUI::Bind() {
  // Start and every OpenUI come through here. Without the flag each opening would add the handlers
  // again, and one click would then open the tab several times.
  if (bound_) return;
  bound_ = true;
  // The tab buttons stand outside the tab pages, which may not have woken yet.
  if (StaffButtonInManageEmployee* staff = Staff())
    if (CustomButton* b = Get(staff->customButton, *staff)) {
      b->onClick.Add([staff] { staff->OpenStaffTab(); });
      b->onPointerEnter.Add([this] { HoldStaffButton(); });
      b->onPointerExit.Add([this] { ExitHoldTypeButton(); });
    }
  if (CustomButton* b = Get(employTypeButton, *this)) {
    if (EmployButtonInManageEmployee* employ = Employ()) b->onClick.Add([employ] { employ->OpenEmployeeTab(); });
    b->onPointerEnter.Add([this] { HoldEmployButton(); });
    b->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
}

StaffButtonInManageEmployee* ManageEmployeeUI::Staff() { return Get(staffButton, *this); }
EmployButtonInManageEmployee* ManageEmployeeUI::Employ() { return Get(employButton, *this); }
DescriptionInManageEmployee* ManageEmployeeUI::Description() { return Get(description, *this); }
FinishPartTimerPopup* ManageEmployeeUI::Popup() { return Get(partTimerPopup, *this); }

EmployeeTeamSO* ManageEmployeeUI::Team() {
  // Null both without an employee manager and when the manager has no team, so callers have to
  // test the result.
  const EmployeeManager* staff = EmployeeManager::Instance;
  return staff ? staff->employeeTeam.get() : nullptr;
}

// Searches the working team, then the resting list, then the part-timers, and returns the first
// match. The pointer leads to the team's own record, not a copy: changes made through it reach the
// team, and it should not be kept across a change to the lists.
EmployeeData* ManageEmployeeUI::FindRecord(int id) {
  EmployeeTeamSO* team = Team();
  if (!team) return nullptr;
  for (auto* list : {&team->activeEmployeeList, &team->inventoryEmployeeList, &team->freelanceEmployeeList})
    for (EmployeeData& e : *list)
      if (e.employeeID == id) return &e;
  return nullptr;
}

bool ManageEmployeeUI::CheckJob(const EmployeeData& employee) {
  const int job = static_cast<int>(employee.employeeJob);
  // Jobs 0, 1 and 2 pass; a value such as 3 or -1 is reported and refused.
  if (job >= 0 && job <= 2) return true;
  UI::ReportOnce("staff-job:" + std::to_string(employee.employeeID),
                 "[ManageEmployeeUI]Employee " + std::to_string(employee.employeeID) + " has the job " + std::to_string(job) +
                     ", which is none of waiter, cook and farmer: its row keeps its buttons as they were");
  return false;
}

void ManageEmployeeUI::OpenUI() {
  // The app can be opened before its Start has run, so the handlers are made sure of here as well.
  Bind();
  zeve::Log::Info("[ManageEmployeeUI]OpenUI");
  if (StaffButtonInManageEmployee* staff = Staff()) staff->OpenStaffTab();
  SetEmployTypeButton();
  OpenApp();
  // Comes last, so the popup opens over a page that is already built. The check refills the
  // leaving list and is false when nobody is in it.
  if (FinishPartTimerPopup* popup = Popup(); popup && popup->CheckToOpenWhenEnter()) popup->OpenPopup();
}

void ManageEmployeeUI::CloseUI() {
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance) saves->Save(Save::SaveName::MainEmployeeTeam, false);
  // Takes the hover label down by hand, so it does not depend on the pointer leaving the tab
  // button before the app closes.
  ExitHoldTypeButton();
  CloseApp();
  if (FinishPartTimerPopup* popup = Popup(); popup && popup->isOpen) popup->ForceClosePopup();
}

void ManageEmployeeUI::SetIsNotification() {
  FinishPartTimerPopup* popup = Popup();
  // The check is also false while the popup is open, so part-timers already being thanked raise no
  // notification. The flag is set before the phone is told, so that the phone can read the new
  // value.
  isNotification = popup && popup->CheckToOpenWhenEnter();
  if (UIPhone* phone = UIPhone::Instance) phone->SetNotificationOnApp();
}

void ManageEmployeeUI::LoadAssets(std::function<void(bool)> onLoadComplete) {
  // This list is the request for the current load and may name a part twice when two catalogue
  // entries share it. loadedParts_ takes each part once, even over several loads, so ReleaseParts
  // gives each back a single time.
  std::vector<IAssetryLoad*> parts;
  const EmployeeManager* staff = EmployeeManager::Instance;
  if (const auto* looks = staff ? staff->employeeAppearanceSo.get() : nullptr)
    for (const auto& entry : looks->appearanceList)
      for (const auto& ref : entry.value)
        if (EmployeeAnimationPartData* part = ref.get(); part && part->isUnlock) {
          parts.push_back(part);
          if (std::find(loadedParts_.begin(), loadedParts_.end(), part) == loadedParts_.end()) loadedParts_.push_back(part);
        }
  AssetryManager* assets = AssetryManager::Instance;
  // With nothing to load, or nobody to load it, the callback still has to run, since the caller
  // waits for it.
  if (parts.empty() || !assets) {
    onLoadComplete(true);
    return;
  }
  // A part that failed leaves its layers empty; the app opens all the same. The group is dropped
  // with the app, so the callback never outlives it.
  assets->LoadAllAssets(this, parts, [parts, onLoadComplete = std::move(onLoadComplete)] {
    // The cast back holds because the loop above put nothing but EmployeeAnimationPartData
    // pointers into the list.
    for (IAssetryLoad* item : parts)
      if (auto* part = static_cast<EmployeeAnimationPartData*>(item); !part->CheckAssetReference())
        UI::ReportOnce("staff-look:" + part->name(), "[ManageEmployeeUI]The look part " + part->name() +
                                                         " did not load: portraits show the employee without it");
    onLoadComplete(true);
  });
}

void ManageEmployeeUI::UnloadAssets() {
  // The portraits' pictures go with the parts: none is left pointing at a released picture.
  if (StaffButtonInManageEmployee* staff = Staff())
    for (const auto& ref : staff->buttonList)
      if (StaffInManageEmployeeButton* row = ref.get()) row->ReleaseLook(this);
  // The panel and the hire card each have a portrait outside the row pool, so they are released
  // separately, for the same owner as the rows.
  if (DescriptionInManageEmployee* panel = Description())
    if (EmployeeImageUI* portrait = Get(panel->employeeImage, *panel)) portrait->ReleaseImage(this);
  if (EmployButtonInManageEmployee* employ = Employ())
    if (EmployPeopleInManageEmployeeButton* card = employ->Card())
      if (EmployeeImageUI* portrait = Get(card->employeeImage, *card)) portrait->ReleaseImage(this);
  // Has to follow the portraits above, which still show pictures from these parts until they are
  // emptied.
  ReleaseParts();
  UIApp::UnloadAssets();
}

void ManageEmployeeUI::ReleaseParts() {
  for (EmployeeAnimationPartData* part : loadedParts_) part->UnloadAssetReference(this, nullptr);
  // Emptying the list lets UnloadAssets and OnDestroy both come here: the second call finds
  // nothing to give back.
  loadedParts_.clear();
}

void ManageEmployeeUI::SetEmployTypeButton() {
  const EmployeeManager* staff = EmployeeManager::Instance;
  const EmployeeTeamSO* team = Team();
  const EmployeePayment* payment = staff ? staff->employeePayment.get() : nullptr;
  // The price list has one entry per possible hire, so its length is the limit. With 8 prices, 7
  // employees leave room for one more and 8 turn the button off. Part-timers are not counted, and
  // a missing team or price list also means no hiring.
  const bool canHire = team && payment &&
                       team->GetEmployeeAmountNoFreeLance() < static_cast<int>(payment->employmentPriceList.size());
  if (CustomButton* b = Get(employTypeButton, *this)) b->SetInteractable(canHire);
  // When the wanted sprite is not set, the image keeps the one it has.
  if (zeve::Image* image = Get(employTypeButtonImage, *this))
    if (const zeve::Sprite* look = canHire ? normalTypeButtonSprite : nopeTypeButtonSprite) image->SetSprite(look);
}

void ManageEmployeeUI::CloseAllTab() {
  if (StaffButtonInManageEmployee* staff = Staff()) staffapp::Show(staff->tab, *staff, false);
  if (EmployButtonInManageEmployee* employ = Employ()) staffapp::Show(employ->tab, *employ, false);
}

// Undoes what the staff tab's ShowPage does, which is to turn this button off while its page is
// open.
void ManageEmployeeUI::ResetStaffButton() {
  if (StaffButtonInManageEmployee* staff = Staff())
    if (CustomButton* b = Get(staff->customButton, *staff)) b->SetInteractable(true);
}

// The hire tab's button stays off while no more employees can be hired.
void ManageEmployeeUI::ResetEmployeeButton() {
  if (EmployButtonInManageEmployee* employ = Employ())
    if (CustomButton* b = Get(employ->customButton, *employ)) b->SetInteractable(true);
  // Must come after the button is enabled, since it has the last word: in the other order a full
  // staff would still get a working hire button.
  SetEmployTypeButton();
}

void ManageEmployeeUI::Hold(bool staff) {
  UIPhone* phone = UIPhone::Instance;
  if (!phone) return;
  CustomButton* b = nullptr;
  if (staff) {
    // The staff button is read from the tab, which may have brought its own, while the hire button
    // comes from the app's field. If the button or the phone is missing, no label is shown.
    if (StaffButtonInManageEmployee* tab = Staff()) b = Get(tab->customButton, *tab);
  } else {
    b = Get(employTypeButton, *this);
  }
  if (!b) return;
  // The label text is resolved at each hover, so it follows the language in use at that moment.
  phone->HoldTypeButton((staff ? staffString : employString).ToString(), &b->rectTransform(), hoverOffset);
}

void ManageEmployeeUI::HoldStaffButton() { Hold(true); }
void ManageEmployeeUI::HoldEmployButton() { Hold(false); }
void ManageEmployeeUI::ExitHoldTypeButton() {
  if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
}
