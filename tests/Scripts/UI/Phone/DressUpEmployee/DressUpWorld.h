/*
 * Builds the world the dress-up tests run in and gives them short ways to read and drive it. The
 * constructor fills the catalogue first, then creates the app and its confirm window, links both
 * to the phone and steps once. A test usually calls DressUp() to open the app on a stored
 * employee, reads what is listed through the entry and swatch helpers, and answers a question with
 * Yes() or No(). Parts and materials are held by the store and shared by pointer with the look
 * lists, so they must neither move nor die before the world.
 */
#pragma once
// The dress-up app as the interface scene lays it out, beside the employee app over the employee
// test café, with a small look catalogue of its own (bought and locked parts, money and star
// prices, colours named in the swatch convention), a purse and the phone's yes/no window.
#include <gtest/gtest.h>

#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/SceneManager.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeOutfitMaterialSO.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/DressUpEmployee/DescriptionInDressUpEmployee.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpColorSlotButton.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeButton.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeeUI.h"
#include "tests/Scripts/UI/Phone/ManageEmployee/StaffAppWorld.h"

namespace dressuptest {

using Tessarets::EmployeeData::BodyPart;
using Tessarets::EmployeeData::EmployeeAnimationPartData;
using Tessarets::EmployeeData::OutfitMaterial;
using Tessarets::EmployeeData::RecolorMaterial;

// Puts a RectTransform in front of the given components, so a script passed in ends up at index 1.
// The arguments are taken by value and the caller's JSON is not changed.
inline nlohmann::json Node(const std::string& name, nlohmann::json components, nlohmann::json children = nlohmann::json::array()) {
  nlohmann::json rt = {{"type", "RectTransform"}, {"fields", nlohmann::json::object()}};
  components.insert(components.begin(), rt);
  return {{"name", name}, {"components", components}, {"children", children}};
}

// Outlives the world's objects, which let go of the parts as they die.
struct DressUpCatalogueStore {
  // A deque because the look lists keep pointers to the elements: adding at the end of a deque
  // leaves them valid, while a growing vector would move the parts and leave the pointers
  // dangling.
  std::deque<EmployeeAnimationPartData> parts;
  std::deque<RecolorMaterial> materials;
  Tessarets::EmployeeData::EmployeeOutfitMaterialSO colours;
};

// The order of the bases matters. The store comes first, so it is constructed before the world and
// destroyed after it.
class DressUpWorld : public DressUpCatalogueStore, public staffapptest::StaffAppWorld {
 public:
  // The catalogue is filled before the app exists, so the app never sees empty look lists. The
  // step comes last, once the confirm window, the staff and the purse are set.
  DressUpWorld() {
    Catalogue();
    // The new app goes under the same parent as the employee app, or to the top level if that has
    // none.
    zeve::GameObject* canvas = app->gameObject().transform().parent() ? &app->gameObject().transform().parent()->gameObject() : nullptr;
    zeve::GameObject* go = zeve::SceneManager::Instantiate(menuapptest::SceneObject("DressUpEmployeeUI"), canvas);
    EXPECT_NE(go, nullptr);
    dressUp = go ? go->GetComponent<DressUpEmployeeUI>() : nullptr;
    EXPECT_NE(dressUp, nullptr);
    // The paths start at the Confirm node, so the names of the children below must match them
    // exactly.
    zeve::GameObject* window = zeve::SceneManager::Instantiate(
        Node("Confirm", {{{"type", "ConfirmWindowUI"}, {"fields", {{"panel", "./Window"}, {"confirmText", "./Window/Question"},
                                                                 {"confirmButton", "./Window/OK"}, {"cancelButton", "./Window/Cancel"}}}}},
             {Node("Window", nlohmann::json::array(),
                   {Node("Question", {{{"type", "Text"}}}), Node("OK", {{{"type", "CustomButton"}}}),
                    Node("Cancel", {{{"type", "CustomButton"}}})})}),
        canvas);
    confirm = window->GetComponent<ConfirmWindowUI>();
    dressUp->confirmWindow = confirm;
    phone->dressUpEmployee = dressUp;
    // Replaces whatever staff the base world had. The four share one look, so a test can spot a
    // change to the wrong person.
    team->activeEmployeeList = {Look(0), Look(1), Look(2), Look(3)};
    stock().money = 1000;
    stock().starPoint = 20;
    w.Step();
  }

  // A worn look of bought parts: skin 1, face 1, hair 0, cloth 3 (three colours), hat 1.
  EmployeeData Look(int id) const {
    // Starts from the common test record and sets just the look. The numbers are places in the
    // catalogue lists, not the numbers in the part ids.
    EmployeeData e = employeetest::Record(id);
    e.bodyIndex = 1;
    e.faceIndex = 1;
    e.hairIndex = 0;
    e.clothIndex = 1;
    e.hatIndex = 1;
    return e;
  }

  // The returned reference stays valid as more parts are added, so callers may keep its address.
  // Price and stars default to 0, and the part may be offered unless a test changes that.
  EmployeeAnimationPartData& Part(const std::string& id, bool bought, int price = 0, int stars = 0) {
    EmployeeAnimationPartData& p = parts.emplace_back();
    p.id = id;
    p.isUnlock = bought;
    p.isCanUnlock = true;
    p.price = price;
    p.starPrice = stars;
    return p;
  }
  // Finds a part by its id. A wrong id fails the test but still returns the first part, so the
  // caller has a valid reference to go on with.
  EmployeeAnimationPartData& P(const std::string& id) {
    for (auto& p : parts)
      if (p.id == id) return p;
    ADD_FAILURE() << "no part " << id;
    return parts.front();
  }
  // The name is what matters here: the second piece between underscores is the colour its swatch
  // shows, so "Hair_6B4A2F_Brown" gives 6B4A2F.
  RecolorMaterial& Material(const std::string& name) {
    RecolorMaterial& m = materials.emplace_back();
    zeve::detail::SetAssetIdentity(m, name, "RecolorMaterial");
    return m;
  }
  // The place in a list is the index an employee stores, and it can differ from the number in the
  // id: cloth index 3 is Cloth+6, while Cloth+3 is index 1.
  void Catalogue() {
    auto& body = looks.appearanceList[BodyPart::Body];
    for (int i = 0; i < 3; ++i) body.push_back(&Part("Body+" + std::to_string(i), true));
    auto& cloth = looks.appearanceList[BodyPart::Cloth];
    // 0 bought, 1 bought with three colours, then locked: 80, 50, star 3, 50 (a tie), star 1.
    cloth = {&Part("Cloth+0", true), &Part("Cloth+3", true), &Part("Cloth+5", false, 80), &Part("Cloth+6", false, 50),
             &Part("Cloth+7", false, 0, 3), &Part("Cloth+9", false, 50), &Part("Cloth+8", false, 0, 1)};
    auto& face = looks.appearanceList[BodyPart::Face];
    face = {&Part("Face+0", true), &Part("Face+1", true), &Part("Face+2", false, 60)};
    auto& hair = looks.appearanceList[BodyPart::Hair];
    hair = {&Part("Hair+0", true), &Part("Hair+1", false, 40)};
    auto& hat = looks.appearanceList[BodyPart::Hat];
    // The empty first place is the "no hat" choice, so hat index 0 has no part data behind it.
    hat = {nullptr, &Part("Hat+1", true), &Part("Hat+2", false, 70)};
    // The first code belongs to body 0, which gets no swatch. The last one cannot be read as a
    // colour and checks that such an entry does no harm.
    looks.bodyColorCodeList = {"#000000", "#F2C9A0", "#D9A47A", "not a colour"};
    looks.hairMaterialUIList = {&Material("Hair_6B4A2F_Brown"), &Material("Hair_2F2826_Black")};
    looks.hairMaterialList = looks.hairMaterialUIList;
    OutfitMaterial three;
    three.defaultColorCode = "C8553D";
    three.uiMaterialList = {&Material("Cloth3_E6C14A_Mustard"), &Material("Cloth3_6AA35A_Green"), &Material("Cloth3_Blue")};
    three.worldSpaceMaterialList = three.uiMaterialList;
    // The key is the number in the id and not the list index: these colours belong to Cloth+3,
    // which an employee wears as index 1.
    colours.outfitMaterials[3] = three;
    OutfitMaterial hatColours;
    hatColours.defaultColorCode = "4F73A8";
    hatColours.uiMaterialList = {&Material("Hat1_D05A48_Red")};
    colours.hatMaterials[1] = hatColours;
    OutfitMaterial eyes;
    eyes.defaultColorCode = "5A3A28";
    eyes.uiMaterialList = {&Material("Eye_3F6FB0_Blue")};
    colours.eyeMaterials[1] = eyes;
    looks.employeeOutfitMaterialSo = &colours;
  }

  // Points at the live record, so a write through it changes the employee. It has to be checked or
  // known to exist, as DressUp() dereferences it at once.
  EmployeeData* Stored(int id) const { return manager->GetEmployeeInList(id); }
  DescriptionInDressUpEmployee& look() const { return *dressUp->Description(); }
  // Opens the app on that employee, as the staff row's dress-up button does.
  void DressUp(int id) {
    phone->OpenDressUpUI(*Stored(id));
    w.Step(2);
  }
  // The ids of the entries shown, "-" for the none entry.
  std::vector<std::string> ListedIds() const {
    std::vector<std::string> ids;
    for (DressUpEmployeeButton* b : dressUp->ShownEntries())
      ids.push_back(b->employeePartData ? b->employeePartData->id : "-");
    return ids;
  }
  // Searches just the entries now shown, so the right tab must be open. A miss fails the test and
  // returns null, which most callers would then dereference.
  DressUpEmployeeButton* Entry(const std::string& id) const {
    for (DressUpEmployeeButton* b : dressUp->ShownEntries())
      if (b->employeePartData && b->employeePartData->id == id) return b;
    ADD_FAILURE() << "no entry " << id;
    return nullptr;
  }
  // Pooled swatches stay in their list when not needed, so being active is what tells the ones in
  // use from the spare ones.
  std::vector<DressUpColorSlotButton*> Shown(const std::vector<DressUpColorSlotButton*>& all) const {
    std::vector<DressUpColorSlotButton*> shown;
    for (DressUpColorSlotButton* s : all)
      if (s->gameObject().activeSelf()) shown.push_back(s);
    return shown;
  }
  // Turns the references of a pool into plain pointers and leaves out the empty ones.
  std::vector<DressUpColorSlotButton*> Pool(DescriptionInDressUpEmployee::Pool& pool) const {
    std::vector<DressUpColorSlotButton*> all;
    for (auto& ref : pool)
      if (DressUpColorSlotButton* s = ref.get()) all.push_back(s);
    return all;
  }
  // Outfit and hat swatches come from pools that grow as needed. The skin, hair and eye ones below
  // are read through Placed(), and the eyes are also filtered because a face without colours hides
  // them.
  std::vector<DressUpColorSlotButton*> Outfits() const { return Shown(Pool(look().outfitColorButtonList)); }
  std::vector<DressUpColorSlotButton*> Hats() const { return Shown(Pool(look().hatColorButtonList)); }
  std::vector<DressUpColorSlotButton*> Skins() const { return look().Placed(look().bodyColorButtonList); }
  std::vector<DressUpColorSlotButton*> HairColours() const { return look().Placed(look().hairColorButtonList); }
  std::vector<DressUpColorSlotButton*> Eyes() const { return Shown(look().Placed(look().eyeColorButtonList)); }
  static zeve::Color ColourOf(DressUpColorSlotButton* s) { return Of(s->image, *s)->color; }
  CustomButton* Confirm() const { return look().ConfirmButton(); }
  std::string Question() const { return Of(confirm->confirmText, *confirm)->text(); }
  // Answers the open question once its buttons come alive.
  void Yes() {
    // The button does not work at once after the window opens, so the wait steps until it does.
    // Both waits stop after 60 steps, so a window that never answers makes a check fail instead of
    // hanging the run.
    CustomButton* ok = Of(confirm->confirmButton, *confirm);
    for (int i = 0; i < 60 && confirm->IsOpen() && !ok->interactable(); ++i) w.Step();
    ok->onClick.Invoke();
    for (int i = 0; i < 60 && confirm->IsOpen(); ++i) w.Step();
  }
  void No() {
    // The same two waits as in Yes(), but on the cancel button.
    CustomButton* cancel = Of(confirm->cancelButton, *confirm);
    for (int i = 0; i < 60 && confirm->IsOpen() && !cancel->interactable(); ++i) w.Step();
    cancel->onClick.Invoke();
    for (int i = 0; i < 60 && confirm->IsOpen(); ++i) w.Step();
  }

  DressUpEmployeeUI* dressUp = nullptr;
  ConfirmWindowUI* confirm = nullptr;
};

}  // namespace dressuptest
