/*
 * Edits one employee's look and name in the phone. Looks are tried on a draft, the app's
 * newEmployeeData, and prices, swatches and marks are worked out from it. Confirming goes from
 * ClickConfirmDressUp through the question window to BuyBodyPartAndChange and ends in
 * ChangeColorIndexToEmployeeInList, which copies the draft onto the stored employee; a free change
 * skips the question. A name does not wait for that: CheckName passes it to SetEmployeeName, which
 * writes draft and stored employee together. The Open methods switch colour pages, and
 * BuildSwatches refits the cloth, hat and eye swatches to the part worn in the draft.
 */
#include "Scripts/UI/Phone/DressUpEmployee/DescriptionInDressUpEmployee.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Character/Employee/EmployeeData.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeOutfitMaterialSO.h"
#include "Scripts/Text/ProfanityFilter.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpColorSlotButton.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeUI.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpRules.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffAppParts.h"
#include "Scripts/UI/Phone/PhonePanelPlacement.h"

ZEVE_REGISTER_COMPONENT(DescriptionInDressUpEmployee);

using staffapp::Get;
using staffapp::Show;
using Tessarets::EmployeeData::BodyPart;
using Tessarets::EmployeeData::EmployeeAppearanceSO;
using Tessarets::EmployeeData::OutfitMaterial;

void DescriptionInDressUpEmployee::Awake() { Bind(); }

// Runs once however often it is called: handlers added again would run twice per event.
void DescriptionInDressUpEmployee::Bind() {
  if (bound_) return;
  bound_ = true;
  if (zeve::InputField* field = Get(nameInputField, *this)) {
    field->onFocus.Add([this, field] {
      // CheckName puts this name back if the new one is refused.
      previousName = field->text();
      SetControlPlayerInput(false);
    });
    // CheckName returns normally for a refused name too, so the player's controls come back in
    // either case.
    field->onEndEdit.Add([this](const std::string& text) {
      CheckName(text);
      SetControlPlayerInput(true);
    });
  }
  if (CustomButton* b = Get(skinColorButton, *this)) b->onClick.Add([this] { OpenSkinColorPage(); });
  if (CustomButton* b = Get(eyeColorButton, *this)) b->onClick.Add([this] { OpenEyeColorPage(); });
  if (CustomButton* b = ConfirmButton()) b->onClick.Add([this] { ClickConfirmDressUp(); });
  if (DressUpColorSlotButton* templ = Get(colorSlotTemplate, *this)) Show(&templ->gameObject(), false);
  // Placed swatches that name no panel answer to this one.
  for (Swatches* list : {&bodyColorButtonList, &hairColorButtonList, &eyeColorButtonList})
    for (DressUpColorSlotButton* s : Placed(*list))
      if (s->description.empty()) s->owner = this;
}

EmployeeImageUI* DescriptionInDressUpEmployee::Portrait() { return Get(employeeImageUI, *this); }
CustomButton* DescriptionInDressUpEmployee::ConfirmButton() { return Get(confirmDressUpButton, *this); }

// Skips references that resolve to nothing, so a position in the result can be lower than in the
// list. Swatch numbers and marks both count by the result, which keeps them in step.
std::vector<DressUpColorSlotButton*> DescriptionInDressUpEmployee::Placed(Swatches& list) {
  std::vector<DressUpColorSlotButton*> out;
  for (auto& ref : list)
    if (DressUpColorSlotButton* s = Get(ref, *this)) out.push_back(s);
  return out;
}

void DescriptionInDressUpEmployee::PlaceInLayout() {
  UI::PlacePanelInPhoneLayout(*this, panelRect, background, originalPanelPosition, leftUIPanels,
                              originalLeftUIPanelPosition);
}

void DescriptionInDressUpEmployee::SetEmployeeDescription(const EmployeeData& data) {
  PlaceInLayout();
  DressUpEmployeeUI* app = App();
  if (EmployeeImageUI* portrait = Portrait()) portrait->SetEmployeeImage(data, app ? static_cast<zeve::Object*>(app) : this);
  // Filled without notifying, so showing an employee does not count as typing a name.
  if (zeve::InputField* field = Get(nameInputField, *this)) field->SetTextWithoutNotify(data.employeeName);
  SetTotalPrice();
  if (CustomButton* confirm = ConfirmButton()) confirm->SetInteractable(app && app->HasChange());
}

// Prices the draft, not the stored employee, and keeps the sums in the fields that the purchase
// steps test. Those steps call it again before they ask the purse, as the draft may have changed
// since the last sum.
void DescriptionInDressUpEmployee::SetTotalPrice() {
  DressUpEmployeeUI* app = App();
  const EmployeeAppearanceSO* looks = app ? app->Looks() : nullptr;
  const dressup::Totals totals = looks ? dressup::TotalsOf(*looks, app->newEmployeeData) : dressup::Totals{};
  dressUpPrice = totals.money;
  dressUpStarPrice = totals.stars;
  if (zeve::Text* t = Get(totalPriceText, *this)) t->SetText(std::to_string(dressUpPrice));
  if (zeve::Text* t = Get(totalStarPriceText, *this)) t->SetText(std::to_string(dressUpStarPrice));
}

namespace {
// Money first: with both short only the money warning shows.
bool PurseCovers(int money, int stars) {
  // Without an inventory the answer is no, so in ClickConfirmDressUp even a free change is not
  // applied.
  InventoryManager* purse = InventoryManager::Instance;
  return purse && purse->CanUseMoney(money, true) && purse->CanUseStarPoint(stars, true);
}
}  // namespace

void DescriptionInDressUpEmployee::ClickConfirmDressUp() {
  DressUpEmployeeUI* app = App();
  const EmployeeData* stored = app ? app->StoredEmployee() : nullptr;
  const EmployeeAppearanceSO* looks = app ? app->Looks() : nullptr;
  if (!stored || !looks) return;
  SetTotalPrice();
  if (!PurseCovers(dressUpPrice, dressUpStarPrice)) return;
  if (dressUpPrice <= 0 && dressUpStarPrice <= 0) {
    ChangeColorIndexToEmployeeInList();
    return;
  }
  ConfirmWindowUI* window = app->ConfirmWindow();
  if (!window) return;
  // The count chooses the wording: allPieceConfirmText from 2 pieces on, onePieceConfirmText below
  // that.
  const int pieces = stored->IsCheckIsDuplicatePart(app->newEmployeeData, *looks);
  window->SetConfirmText((pieces > 1 ? app->allPieceConfirmText : app->onePieceConfirmText).ToString());
  // The window keeps the handler after this call returns, so it holds a reference that is checked
  // on the click and not a bare this.
  zeve::Ref<DescriptionInDressUpEmployee> self(this);
  window->AddListenerToOnClickConfirmButton([self] {
    if (DescriptionInDressUpEmployee* panel = self.get()) panel->BuyBodyPartAndChange();
  });
  window->OpenWindow();
}

void DescriptionInDressUpEmployee::BuyBodyPartAndChange() {
  DressUpEmployeeUI* app = App();
  const EmployeeAppearanceSO* looks = app ? app->Looks() : nullptr;
  if (!looks || !app->StoredEmployee()) return;
  // Salaries may have been paid while the question was open: the purse is asked again.
  SetTotalPrice();
  if (!PurseCovers(dressUpPrice, dressUpStarPrice)) return;
  // Needs no null test: PurseCovers has just returned true, which it cannot do without an
  // inventory.
  InventoryManager* purse = InventoryManager::Instance;
  for (dressup::PartData* part : dressup::UnboughtParts(*looks, app->newEmployeeData)) {
    if (part->isUnlock) continue;  // the same part twice
    if (part->IsUseStarPrice())
      purse->UseStarPoint(part->starPrice);
    else
      purse->UseMoney(part->price);
    // Set inside the loop, so that a part met again further on is not paid for again.
    part->isUnlock = true;
    zeve::Log::Info("[DressUpEmployeeUI]Bought " + part->id);
  }
  SetTotalPrice();
  ChangeColorIndexToEmployeeInList();
}

// Both the free and the paid path end here. The draft is written to the stored employee first; the
// staff update, the confirm button and the quest step come after it, so that they work from the
// new look.
void DescriptionInDressUpEmployee::ChangeColorIndexToEmployeeInList() {
  DressUpEmployeeUI* app = App();
  EmployeeData* stored = app ? app->StoredEmployee() : nullptr;
  if (!stored) return;
  stored->SetAppearance(app->newEmployeeData);
  zeve::Log::Info("[DressUpEmployeeUI]Employee " + std::to_string(stored->employeeID) + " dressed");
  if (EmployeeManager* staff = EmployeeManager::Instance) staff->SetEmployeeToSetEmployee(stored->employeeID);
  if (CustomButton* confirm = ConfirmButton()) confirm->SetInteractable(app->HasChange());
  app->SetBodyButton();
  if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(QuestType::DressUp, 1);
}

// Blank and flagged names are replaced by the one held at focus, but only a flagged one brings up
// a warning. Without a filter any name that is not blank passes.
void DescriptionInDressUpEmployee::CheckName(const std::string& text) {
  zeve::InputField* field = Get(nameInputField, *this);
  if (!field) return;
  const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
  const ProfanityFilter* filter = ProfanityFilter::Instance;
  const bool flagged = !blank && filter && filter->ContainsProfanity(text);
  if (blank || flagged) {
    if (flagged) {
      DressUpEmployeeUI* app = App();
      ConfirmWindowUI* window = Get(warningWindow, *this);
      // The panel's own warning window comes first and the app's confirm window is the fallback;
      // with neither, the name is still put back.
      if (!window && app) window = app->ConfirmWindow();
      if (window) {
        window->SetConfirmText(badNameWarning.ToString());
        window->AddListenerToOnClickConfirmButton([] {});
        window->OpenWindow();
      }
    }
    field->SetTextWithoutNotify(previousName);
    return;
  }
  SetEmployeeName();
}

// Reads the field again and not the text that was checked, so it has to follow CheckName directly.
// Without a stored employee only the draft gets the name.
void DescriptionInDressUpEmployee::SetEmployeeName() {
  DressUpEmployeeUI* app = App();
  zeve::InputField* field = Get(nameInputField, *this);
  if (!app || !field) return;
  app->newEmployeeData.employeeName = field->text();
  if (EmployeeData* stored = app->StoredEmployee()) {
    stored->SetEmployeeName(app->newEmployeeData);
    if (EmployeeManager* staff = EmployeeManager::Instance) staff->SetActiveEmployeeNameTag(stored->employeeID);
  }
}

void DescriptionInDressUpEmployee::SetControlPlayerInput(bool value) {
  if (Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(value);
}

// ---- colour pages ----

void DescriptionInDressUpEmployee::ShowPage(zeve::SceneRef<zeve::GameObject>& page, bool shown) {
  Show(Get(page, *this), shown);
}

// Pages are told apart by the address of their field, so the argument must point to one of the six
// listed; null would hide them all.
void DescriptionInDressUpEmployee::ShowOnly(zeve::SceneRef<zeve::GameObject>* shown) {
  for (auto* page : {&bodyPage, &skinColorPage, &eyeColorPage, &hairColorPage, &outfitColorPage, &hatColorPage})
    ShowPage(*page, page == shown);
}

// The eye colours are the first view of the body page. bodyPage and eyeColorPage are visible
// together, which is why ShowOnly, with its single page, does not fit here.
void DescriptionInDressUpEmployee::OpenBodyColorPage() {
  OpenEyeColorPage();
  ShowPage(hairColorPage, false);
  ShowPage(outfitColorPage, false);
  ShowPage(hatColorPage, false);
  ShowPage(bodyPage, true);
}

// The swatches are refitted before the page is shown, as the eye colours depend on the draft's
// face. The button of the open page is disabled and the other one enabled.
void DescriptionInDressUpEmployee::OpenEyeColorPage() {
  SetEyeColorButton();
  if (CustomButton* b = Get(eyeColorButton, *this)) b->SetInteractable(false);
  if (CustomButton* b = Get(skinColorButton, *this)) b->SetInteractable(true);
  ShowPage(skinColorPage, false);
  ShowPage(eyeColorPage, true);
}

void DescriptionInDressUpEmployee::OpenSkinColorPage() {
  if (CustomButton* b = Get(eyeColorButton, *this)) b->SetInteractable(true);
  if (CustomButton* b = Get(skinColorButton, *this)) b->SetInteractable(false);
  ShowPage(eyeColorPage, false);
  ShowPage(skinColorPage, true);
}

void DescriptionInDressUpEmployee::OpenHairColorPage() { ShowOnly(&hairColorPage); }

void DescriptionInDressUpEmployee::OpenOutfitColorPage() {
  SetClothColorButton();
  ShowOnly(&outfitColorPage);
}

void DescriptionInDressUpEmployee::OpenHatColorPage() {
  SetHatColorButton();
  ShowOnly(&hatColorPage);
}

// Swatch k stands for body colour k + 1, so the third one is colour 3; MarkCurrentSkinAndHair
// takes the 1 off again. A code that cannot be read leaves the swatch's colour as it was.
void DescriptionInDressUpEmployee::SetBodyColorButton() {
  DressUpEmployeeUI* app = App();
  const EmployeeAppearanceSO* looks = app ? app->Looks() : nullptr;
  const auto swatches = Placed(bodyColorButtonList);
  for (size_t k = 0; k < swatches.size(); ++k) {
    DressUpColorSlotButton* s = swatches[k];
    const int i = static_cast<int>(k) + 1;  // code 0 has no swatch
    s->colorIndex = i;
    s->AddClickBodyColorToButton();
    zeve::Color colour;
    if (looks && dressup::ParseHtmlColor(looks->GetBodyColorCode(i), colour)) s->SetColor(colour);
  }
}

// Unlike the body swatches, swatch k stands for hair colour k itself. Number and click handler are
// set before the skip below, so the first swatch gets them like the others.
void DescriptionInDressUpEmployee::SetHairColorButton() {
  DressUpEmployeeUI* app = App();
  const EmployeeAppearanceSO* looks = app ? app->Looks() : nullptr;
  const auto swatches = Placed(hairColorButtonList);
  for (size_t k = 0; k < swatches.size(); ++k) {
    DressUpColorSlotButton* s = swatches[k];
    const int i = static_cast<int>(k);
    s->colorIndex = i;
    s->AddClickHairColorToButton();
    zeve::Color colour;
    if (i == 0 || !looks) continue;  // the first keeps its designer colour
    if (const auto* m = looks->GetHairMaterialUI(i); m && dressup::SwatchColorOf(m->name(), colour)) s->SetColor(colour);
  }
}

// A mark is a disabled swatch. With body 3 and hair colour 3 it disables the third skin swatch but
// the fourth hair swatch. Nothing is enabled here, so earlier marks stay until the Reset methods
// clear them.
void DescriptionInDressUpEmployee::MarkCurrentSkinAndHair() {
  DressUpEmployeeUI* app = App();
  if (!app) return;
  const auto skins = Placed(bodyColorButtonList);
  const auto hairs = Placed(hairColorButtonList);
  // A body 0 or a colour past the swatches marks nothing.
  const int skin = app->newEmployeeData.bodyIndex - 1, hair = app->newEmployeeData.hairColorIndex;
  if (skin >= 0 && skin < static_cast<int>(skins.size())) skins[static_cast<size_t>(skin)]->SetInteractable(false);
  if (hair >= 0 && hair < static_cast<int>(hairs.size())) hairs[static_cast<size_t>(hair)]->SetInteractable(false);
}

// Adds this many copies to those already pooled, not up to this many. They go into the content
// object or, where there is none, straight into the page.
void DescriptionInDressUpEmployee::CreateOutfitColorButton(int amount) {
  DressUpColorSlotButton* templ = Get(colorSlotTemplate, *this);
  zeve::GameObject* parent = Get(outfitColorContent, *this);
  if (!parent) parent = Get(outfitColorPage, *this);
  for (int i = 0; i < amount; ++i)
    if (DressUpColorSlotButton* s = UI::AddPooledCopy(outfitColorButtonList, templ, parent, "Outfit "))
      s->owner = this;
}

void DescriptionInDressUpEmployee::CreateHatColorButton(int amount) {
  DressUpColorSlotButton* templ = Get(colorSlotTemplate, *this);
  zeve::GameObject* parent = Get(hatColorContent, *this);
  if (!parent) parent = Get(hatColorPage, *this);
  for (int i = 0; i < amount; ++i)
    if (DressUpColorSlotButton* s = UI::AddPooledCopy(hatColorButtonList, templ, parent, "Hat ")) s->owner = this;
}

void DescriptionInDressUpEmployee::SetClothColorButton() { BuildSwatches(Kind::Cloth); }
void DescriptionInDressUpEmployee::SetHatColorButton() { BuildSwatches(Kind::Hat); }
void DescriptionInDressUpEmployee::SetEyeColorButton() { BuildSwatches(Kind::Eye); }

// Swatch 0 is the part's default colour and swatch i its material i - 1. A cloth with 4 materials
// needs n = 5: a pool of 3 grows by 2, while a pool of 8 hides swatches 5 to 7. The pool never
// shrinks.
void DescriptionInDressUpEmployee::BuildSwatches(Kind kind) {
  DressUpEmployeeUI* app = App();
  const EmployeeAppearanceSO* looks = app ? app->Looks() : nullptr;
  if (!app) return;
  const EmployeeData& look = app->newEmployeeData;
  std::vector<DressUpColorSlotButton*> swatches;
  auto pooled = [&](Pool& pool) {
    swatches.clear();
    for (auto& ref : pool)
      if (DressUpColorSlotButton* s = ref.get()) swatches.push_back(s);
  };
  // With hat 0 there is nothing to colour, so the hat swatches are hidden and the lookup is left
  // out.
  if (kind == Kind::Hat && look.hatIndex == 0) {
    pooled(hatColorButtonList);
    for (DressUpColorSlotButton* s : swatches) Show(&s->gameObject(), false);
    return;
  }
  const BodyPart part = kind == Kind::Cloth ? BodyPart::Cloth : kind == Kind::Hat ? BodyPart::Hat : BodyPart::Face;
  const int index = kind == Kind::Cloth ? look.clothIndex : kind == Kind::Hat ? look.hatIndex : look.faceIndex;
  const int current = kind == Kind::Cloth ? look.clothColorIndex : kind == Kind::Hat ? look.hatColorIndex : look.eyeColorIndex;
  // A part the catalogue does not hold has no colours to offer.
  const OutfitMaterial* colours = nullptr;
  if (looks && looks->GetEmployeeAnimationPartData(part, index))
    if (const auto* materials = looks->employeeOutfitMaterialSo.get()) {
      const int number = looks->GetRealClothIndex(part, index);
      colours = kind == Kind::Cloth ? materials->GetOutfitOutfitMaterial(number)
                : kind == Kind::Hat ? materials->GetHatOutfitMaterial(number)
                                    : materials->GetEyeOutfitMaterial(number);
    }
  // The extra one is the default colour. Without colours n is 0, so the loop hides all swatches
  // and never dereferences colours.
  const int n = colours ? static_cast<int>(colours->uiMaterialList.size()) + 1 : 0;
  // Eye swatches are placed beforehand and do not grow: colours beyond their number are not
  // offered.
  if (kind == Kind::Eye) {
    swatches = Placed(eyeColorButtonList);
    for (size_t i = 0; i < swatches.size(); ++i) swatches[i]->colorIndex = static_cast<int>(i);
  } else {
    Pool& pool = kind == Kind::Cloth ? outfitColorButtonList : hatColorButtonList;
    if (static_cast<int>(pool.size()) < n) {
      const int more = n - static_cast<int>(pool.size());
      if (kind == Kind::Cloth)
        CreateOutfitColorButton(more);
      else
        CreateHatColorButton(more);
    }
    pooled(pool);
    for (size_t i = 0; i < swatches.size(); ++i) swatches[i]->colorIndex = static_cast<int>(i);
  }
  for (size_t k = 0; k < swatches.size(); ++k) {
    DressUpColorSlotButton* s = swatches[k];
    const int i = static_cast<int>(k);
    if (i >= n) {
      Show(&s->gameObject(), false);
      continue;
    }
    // Clears the mark of the last build. The current colour is disabled after the loop, since a
    // mark set earlier would be undone here.
    s->ResetInteractableButton();
    if (kind == Kind::Cloth)
      s->AddClickClothColorToButton();
    else if (kind == Kind::Hat)
      s->AddClickHatColorToButton();
    else
      s->AddClickEyeColorToButton();
    zeve::Color colour;
    bool ok = false;
    if (i == 0) {
      ok = dressup::ParseHtmlColor("#" + colours->defaultColorCode, colour);
    } else if (const auto* m = colours->uiMaterialList[static_cast<size_t>(i - 1)].get()) {
      ok = dressup::SwatchColorOf(m->name(), colour);
    }
    // If the colour cannot be read the swatch keeps its old one; it is shown and gets its click
    // handler all the same.
    if (ok) s->SetColor(colour);
    Show(&s->gameObject(), true);
  }
  if (current >= 0 && current < static_cast<int>(swatches.size())) swatches[static_cast<size_t>(current)]->SetInteractable(false);
}

namespace {
void EnableAll(const std::vector<DressUpColorSlotButton*>& swatches) {
  for (DressUpColorSlotButton* s : swatches) s->ResetInteractableButton();
}
void EnableAll(const std::vector<zeve::Ref<DressUpColorSlotButton>>& pool) {
  for (const auto& ref : pool)
    if (DressUpColorSlotButton* s = ref.get()) s->ResetInteractableButton();
}
}  // namespace

// These five clear the marks by enabling a whole group, hidden swatches included. The three placed
// groups go through Placed; the two pooled ones use the overload that skips references whose
// object is gone.
void DescriptionInDressUpEmployee::ResetBodyColorInteractableButton() { EnableAll(Placed(bodyColorButtonList)); }
void DescriptionInDressUpEmployee::ResetHairColorInteractableButton() { EnableAll(Placed(hairColorButtonList)); }
void DescriptionInDressUpEmployee::ResetEyeColorInteractableButton() { EnableAll(Placed(eyeColorButtonList)); }
void DescriptionInDressUpEmployee::ResetOutfitColorInteractableButton() { EnableAll(outfitColorButtonList); }
void DescriptionInDressUpEmployee::ResetHatColorInteractableButton() { EnableAll(hatColorButtonList); }
