/*
 * Runs the dress-up page: it keeps a working copy of one employee's data, lists the open tab's
 * parts in pooled entries and hands each change of part or colour to the description panel.
 * SetEmployeeData fills the copy, and OpenUI starts on the face tab with whatever copy is there. A
 * tab click passes through ShowTab to BuildList, which refills the entries. The Change methods
 * write to the copy and leave the stored record alone. Bind must run before the page is used, so
 * both Start and OpenUI call it.
 */
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeUI.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Assetry/AssetryManager.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/DressUpEmployee/DescriptionInDressUpEmployee.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeButton.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(DressUpEmployeeUI);

using staffapp::Get;
using staffapp::Show;
using Tessarets::EmployeeData::EmployeeAppearanceSO;

// The template is copied first because the panel and the entry template looked up below may live
// inside it.
void DressUpEmployeeUI::Awake() {
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[DressUpEmployeeUI]The dress-up app's template " + panelTemplate + " is missing: the app has no page");
  // The pieces live in the template and cannot name the app by path: they learn it here.
  if (DescriptionInDressUpEmployee* panel = Description()) panel->dressUpEmployeeUI = this;
  // The template entry stays hidden; CreateButton gives each copy its own pointer to the app.
  if (DressUpEmployeeButton* templ = Get(buttonTemplate, *this)) {
    templ->dressUpEmployeeUI = this;
    Show(&templ->gameObject(), false);
  }
}

// The first app to start takes the phone's slot; a later one leaves it as it is.
void DressUpEmployeeUI::Start() {
  Bind();
  // The staff rows show their dress-up button only while the phone holds this app.
  if (UIPhone* phone = UIPhone::Instance; phone && !phone->dressUpEmployee) phone->dressUpEmployee = this;
}

// Entries drop their claims on pictures before the app releases the parts it loaded. A list
// reference may already be dead here, hence the null check.
void DressUpEmployeeUI::OnDestroy() {
  for (const auto& ref : buttonList)
    if (DressUpEmployeeButton* b = ref.get()) b->ClearButtonData();
  ReleaseParts();
}

// Runs once, whichever of Start and OpenUI comes first. A second run would add every tab handler
// again and restart the entry numbering.
void DressUpEmployeeUI::Bind() {
  if (bound_) return;
  bound_ = true;
  struct Tab {
    zeve::SceneRef<CustomButton>* button;
    void (DressUpEmployeeUI::*click)();
    zeve::LocalizedString* name;
  };
  // The table lasts only for this loop, so the handlers capture the method pointer and the address
  // of the name by value. The name is turned into text at each hover, not here.
  for (const Tab& tab : {Tab{&faceButton, &DressUpEmployeeUI::ClickFaceButton, &faceText},
                         Tab{&hairButton, &DressUpEmployeeUI::ClickHairButton, &hairText},
                         Tab{&clothButton, &DressUpEmployeeUI::ClickClothButton, &clothText},
                         Tab{&hatButton, &DressUpEmployeeUI::ClickHatButton, &hatText}})
    if (CustomButton* b = Get(*tab.button, *this)) {
      b->onClick.Add([this, click = tab.click] { (this->*click)(); });
      b->onPointerEnter.Add([this, b, name = tab.name] { HoldTypeButton(name->ToString(), b); });
      b->onPointerExit.Add([this] { ExitHoldTypeButton(); });
    }
  // Numbering starts at 0 for the none entry, so the first 12 copies get 0 to 11.
  buttonIndex = 0;
  CreateButton(kStartingEntries);
  if (DescriptionInDressUpEmployee* panel = Description()) {
    panel->Bind();
    panel->SetBodyColorButton();
    panel->SetHairColorButton();
  }
}

// The app's own catalogue wins over the manager's. The result is null when neither is there, and
// BuildList then lists just the none choice.
const EmployeeAppearanceSO* DressUpEmployeeUI::Looks() const {
  if (const EmployeeAppearanceSO* own = employeeAppearanceSo.get()) return own;
  const EmployeeManager* staff = EmployeeManager::Instance;
  return staff ? staff->employeeAppearanceSo.get() : nullptr;
}

DescriptionInDressUpEmployee* DressUpEmployeeUI::Description() { return Get(description, *this); }
// Falls back to the phone's shared window when the app has none of its own; callers must still
// expect null.
ConfirmWindowUI* DressUpEmployeeUI::ConfirmWindow() {
  if (ConfirmWindowUI* own = Get(confirmWindow, *this)) return own;
  UIPhone* phone = UIPhone::Instance;
  return phone ? Get(phone->confirmWindow, *phone) : nullptr;
}

// Looks the record up by the working copy's id on each call instead of keeping a pointer. The
// report key contains the id, so each unknown id is reported separately.
EmployeeData* DressUpEmployeeUI::StoredEmployee() {
  EmployeeManager* staff = EmployeeManager::Instance;
  EmployeeData* stored = staff ? staff->GetEmployeeInList(newEmployeeData.employeeID) : nullptr;
  if (!stored)
    UI::ReportOnce("dress-up-id:" + std::to_string(newEmployeeData.employeeID),
                   "[DressUpEmployeeUI]No employee has the id " + std::to_string(newEmployeeData.employeeID) +
                       ": the look cannot be applied, so confirm stays off");
  return stored;
}

bool DressUpEmployeeUI::HasChange() {
  const EmployeeData* stored = StoredEmployee();
  return stored && stored->CheckIsNotDuplicate(newEmployeeData);
}

// The final return covers a value outside the enum.
int DressUpEmployeeUI::WornIndex(BodyPart bodyPart) const {
  switch (bodyPart) {
    case BodyPart::Body: return newEmployeeData.bodyIndex;
    case BodyPart::Cloth: return newEmployeeData.clothIndex;
    case BodyPart::Face: return newEmployeeData.faceIndex;
    case BodyPart::Hair: return newEmployeeData.hairIndex;
    case BodyPart::Hat: return newEmployeeData.hatIndex;
  }
  return 0;
}

// The face tab is filled before OpenApp shows the page. The purse subscription comes last and
// refreshes the price tags on currency changes until CloseUI drops it.
void DressUpEmployeeUI::OpenUI() {
  Bind();
  zeve::Log::Info("[DressUpEmployeeUI]OpenUI on employee " + std::to_string(newEmployeeData.employeeID));
  ClickFaceButton();
  OpenApp();
  if (InventoryManager* purse = InventoryManager::Instance)
    currency_ = purse->updateCurrency.Subscribe([this] { UpdateAllPriceText(); });
}

// The appearance save is asked for on every close, changed or not. The subscription ends before
// the entries are cleared, so no currency change reaches emptied entries.
void DressUpEmployeeUI::CloseUI() {
  CloseApp();
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance) saves->Save(Save::SaveName::EmployeeAppearance, false);
  currency_ = {};
  ClearButtonData();
}

// Gathers the offerable parts of all body parts in the manager's catalogue, not just those of the
// open tab.
void DressUpEmployeeUI::LoadAssets(std::function<void(bool)> onLoadComplete) {
  std::vector<IAssetryLoad*> parts;
  const EmployeeManager* staff = EmployeeManager::Instance;
  if (const auto* looks = staff ? staff->employeeAppearanceSo.get() : nullptr)
    for (const auto& entry : looks->appearanceList)
      for (const auto& ref : entry.value)
        if (PartData* part = ref.get(); part && part->isCanUnlock) {
          parts.push_back(part);
          // A part is noted once even if loading runs again before a release, so ReleaseParts
          // unloads it a single time. For example, two loads of the same 30 parts leave 30 notes,
          // not 60.
          if (std::find(loadedParts_.begin(), loadedParts_.end(), part) == loadedParts_.end()) loadedParts_.push_back(part);
        }
  AssetryManager* assets = AssetryManager::Instance;
  // With nothing to load the callback must still be called, or the caller would never learn that
  // the app can open.
  if (parts.empty() || !assets) {
    onLoadComplete(true);
    return;
  }
  // A part that failed shows an empty picture; the app opens all the same.
  assets->LoadAllAssets(this, parts, [onLoadComplete = std::move(onLoadComplete)] { onLoadComplete(true); });
}

// The portrait's claim was made in this app's name, so it is released under the same owner,
// separately from the list's parts.
void DressUpEmployeeUI::UnloadAssets() {
  if (DescriptionInDressUpEmployee* panel = Description())
    if (EmployeeImageUI* portrait = panel->Portrait()) portrait->ReleaseImage(this);
  ReleaseParts();
}

// Emptying the list makes a repeated call harmless, as when OnDestroy follows UnloadAssets.
void DressUpEmployeeUI::ReleaseParts() {
  for (PartData* part : loadedParts_) part->UnloadAssetReference(this, nullptr);
  loadedParts_.clear();
}

// Overwrites the working copy, so changes not yet applied are lost. The copy is filled even
// without a panel; with one, the swatches are reset before the current skin and hair are marked.
void DressUpEmployeeUI::SetEmployeeData(const EmployeeData& employeeData) {
  employeeData.GetData(newEmployeeData);
  DescriptionInDressUpEmployee* panel = Description();
  if (!panel) return;
  panel->SetEmployeeDescription(newEmployeeData);
  panel->ResetBodyColorInteractableButton();
  panel->ResetHairColorInteractableButton();
  panel->MarkCurrentSkinAndHair();
}

// Writes a part choice into the working copy. A new cloth, face or hat starts at colour 0, because
// the old colour index belonged to the previous part: going from cloth 3 in colour 2 to cloth 5
// gives cloth 5 in colour 0. The colour is reset before its swatches are rebuilt, and the portrait
// is redrawn last from the finished copy.
void DressUpEmployeeUI::ChangeEmployeeBodyIndex(BodyPart bodyPart, int index) {
  DescriptionInDressUpEmployee* panel = Description();
  switch (bodyPart) {
    case BodyPart::Body: newEmployeeData.bodyIndex = index; break;
    case BodyPart::Cloth:
      newEmployeeData.clothIndex = index;
      newEmployeeData.clothColorIndex = 0;
      if (panel) panel->SetClothColorButton();
      break;
    case BodyPart::Face:
      newEmployeeData.faceIndex = index;
      newEmployeeData.eyeColorIndex = 0;
      if (panel) panel->SetEyeColorButton();
      break;
    case BodyPart::Hair: newEmployeeData.hairIndex = index; break;  // the hair colour stays
    case BodyPart::Hat:
      newEmployeeData.hatIndex = index;
      newEmployeeData.hatColorIndex = 0;
      if (panel) panel->SetHatColorButton();
      break;
  }
  zeve::Log::Info("[DressUpEmployeeUI]Try " + std::string(Tessarets::EmployeeData::ToString(bodyPart)) + " " +
                  std::to_string(index));
  if (panel) panel->SetEmployeeDescription(newEmployeeData);
}

// Rebuilds the list only on the hair tab, as the other tabs show no hair. That rebuild uses
// RebuildOrder, so the part-timer app may reorder its locked parts here.
void DressUpEmployeeUI::ChangeHairColor(int index) {
  newEmployeeData.hairColorIndex = index;
  zeve::Log::Info("[DressUpEmployeeUI]Hair colour " + std::to_string(index));
  if (DescriptionInDressUpEmployee* panel = Description()) panel->SetEmployeeDescription(newEmployeeData);
  if (currentBodyPart == BodyPart::Hair) SetBodyButton();  // the hair pictures take the colour
}

void DressUpEmployeeUI::ChangeClothColor(int index) {
  newEmployeeData.clothColorIndex = index;
  if (DescriptionInDressUpEmployee* panel = Description()) panel->SetEmployeeDescription(newEmployeeData);
}

void DressUpEmployeeUI::ChangeEyeColor(int index) {
  newEmployeeData.eyeColorIndex = index;
  if (DescriptionInDressUpEmployee* panel = Description()) panel->SetEmployeeDescription(newEmployeeData);
}

void DressUpEmployeeUI::ChangeHatColor(int index) {
  newEmployeeData.hatColorIndex = index;
  if (DescriptionInDressUpEmployee* panel = Description()) panel->SetEmployeeDescription(newEmployeeData);
}

// The tab must be stored first, since BuildList reads currentBodyPart.
void DressUpEmployeeUI::SetBodyButton(BodyPart bodyPart) {
  currentBodyPart = bodyPart;
  BuildList(dressup::ListOrder::ByPrice);
}

void DressUpEmployeeUI::SetBodyButton() { BuildList(RebuildOrder()); }

// Fills the pool from the open tab's list, entry i taking list position i. The pool grows when
// needed and never shrinks.
void DressUpEmployeeUI::BuildList(dressup::ListOrder order) {
  const EmployeeAppearanceSO* looks = Looks();
  list_.clear();
  if (looks)
    dressup::BuildPartList(*looks, currentBodyPart, order, list_);
  else
    list_.push_back(nullptr);
  // With 12 entries and a list of 15, 3 more are made. The comparison also keeps the unsigned
  // subtraction from wrapping when the list is shorter.
  if (buttonList.size() < list_.size()) CreateButton(static_cast<int>(list_.size() - buttonList.size()));
  // Entries let go of the last tab's pictures before they are refilled, including those the new
  // list leaves unused.
  ClearButtonData();
  for (size_t i = 0; i < buttonList.size(); ++i) {
    DressUpEmployeeButton* entry = buttonList[i].get();
    if (!entry) continue;
    const bool used = i < list_.size();
    if (used) entry->SetButton(list_[i], currentBodyPart);
    // Position 0 is the none choice, filled on each tab but shown only for hats. Entries past the
    // list's end are hidden.
    Show(&entry->gameObject(), used && (i > 0 || currentBodyPart == BodyPart::Hat));
  }
}

// Adds copies at the pool's end. A failed copy stops the loop before buttonIndex moves on, so the
// numbers stay in step with the pool.
void DressUpEmployeeUI::CreateButton(int amount) {
  DressUpEmployeeButton* templ = Get(buttonTemplate, *this);
  zeve::GameObject* parent = Get(container, *this);
  for (int i = 0; i < amount; ++i) {
    DressUpEmployeeButton* entry = UI::AddPooledCopy(buttonList, templ, parent, "Part ");
    if (!entry) break;
    entry->dressUpEmployeeUI = this;
    entry->bodyPartIndex = buttonIndex++;
  }
}

void DressUpEmployeeUI::ClearButtonData() {
  for (const auto& ref : buttonList)
    if (DressUpEmployeeButton* b = ref.get()) b->ClearButtonData();
}

void DressUpEmployeeUI::ResetInteractableButton() {
  for (const auto& ref : buttonList)
    if (DressUpEmployeeButton* b = ref.get()) b->ResetInteractableButton();
}

void DressUpEmployeeUI::UpdateAllPriceText() {
  for (const auto& ref : buttonList)
    if (DressUpEmployeeButton* b = ref.get()) b->UpdatePriceText();
}

// Goes by each object's own active flag, which BuildList sets, so the result does not depend on
// the page itself being visible.
std::vector<DressUpEmployeeButton*> DressUpEmployeeUI::ShownEntries() {
  std::vector<DressUpEmployeeButton*> shown;
  for (const auto& ref : buttonList)
    if (DressUpEmployeeButton* b = ref.get(); b && b->gameObject().activeSelf()) shown.push_back(b);
  return shown;
}

// Disables the pressed tab's button, so the open tab can't be clicked again, and enables the
// others. If the pressed button is null, every tab present stays enabled.
void DressUpEmployeeUI::ShowTab(BodyPart part, CustomButton* pressed, const zeve::LocalizedString& title) {
  if (zeve::Text* label = Get(titleText, *this)) label->SetText(title.ToString());
  SetBodyButton(part);
  for (auto* ref : {&faceButton, &hairButton, &clothButton, &hatButton})
    if (CustomButton* b = Get(*ref, *this)) b->SetInteractable(b != pressed);
}

// As in the other tab clicks, the panel turns to the matching colour page first and the list
// follows; the face tab goes with the skin colours.
void DressUpEmployeeUI::ClickFaceButton() {
  if (DescriptionInDressUpEmployee* panel = Description()) panel->OpenBodyColorPage();
  ShowTab(BodyPart::Face, Get(faceButton, *this), faceText);
}

void DressUpEmployeeUI::ClickHairButton() {
  if (DescriptionInDressUpEmployee* panel = Description()) panel->OpenHairColorPage();
  ShowTab(BodyPart::Hair, Get(hairButton, *this), hairText);
}

void DressUpEmployeeUI::ClickClothButton() {
  if (DescriptionInDressUpEmployee* panel = Description()) panel->OpenOutfitColorPage();
  ShowTab(BodyPart::Cloth, Get(clothButton, *this), clothText);
}

void DressUpEmployeeUI::ClickHatButton() {
  if (DescriptionInDressUpEmployee* panel = Description()) panel->OpenHatColorPage();
  ShowTab(BodyPart::Hat, Get(hatButton, *this), hatText);
}

// The hint is placed relative to the hovered tab, so without a target or a phone nothing is shown.
void DressUpEmployeeUI::HoldTypeButton(const std::string& text, CustomButton* target) {
  if (UIPhone* phone = UIPhone::Instance; phone && target) phone->HoldTypeButton(text, &target->rectTransform(), hoverOffset);
}

void DressUpEmployeeUI::ExitHoldTypeButton() {
  if (UIPhone* phone = UIPhone::Instance) phone->ExitHoldTypeButton();
}
