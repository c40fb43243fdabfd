/*
 * Sets up the employee app under a canvas in the employee world and gives tests short ways to
 * reach its parts. The constructor makes the canvas and the phone, fills the candidate and the pay
 * tables on the inherited manager, and then instantiates the app and steps the world once. A test
 * adjusts the records, calls Open, and reads rows and panels through the accessors, which go
 * through the app pointer and so need the scene object to have loaded.
 */
#pragma once
// The employee app as the interface scene lays it out, over the employee test café (a door, the
// day clock, the team, salaries and the employee manager with real characters), with the phone
// and a hiring candidate of three attributes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/NewEmployEmployeeData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ManageEmployee/DescriptionInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployButtonInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/EmployeeImageUI.h"
#include "Scripts/UI/Phone/ManageEmployee/FinishPartTimerPopup.h"
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffButtonInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffInManageEmployeeButton.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tests/Scripts/Character/Employee/EmployeeWorld.h"
#include "tests/Scripts/UI/Phone/MenageMenu/MenuAppWorld.h"

namespace staffapptest {

using employeetest::Record;

class StaffAppWorld : public employeetest::EmployeeWorld {
 public:
  StaffAppWorld() {
    zeve::GameObject& canvasObject = w.Create("Canvas");
    zeve::RectTransform::Ensure(canvasObject).SetSizeDelta({1280, 720});
    canvasObject.AddComponent<zeve::Canvas>();
    phone = &w.Manager<UIPhone>();
    candidate.attributeList = {zeve::LocalizedString("Trait/0"), zeve::LocalizedString("Trait/1"),
                               zeve::LocalizedString("Trait/2"), zeve::LocalizedString("Trait/3")};
    candidate.attributeAmount = 3;
    candidate.nameList = {zeve::LocalizedString("Employee/StartName/0")};
    manager->newEmployEmployeeData = &candidate;
    manager->employeeAppearanceSo = &looks;
    // In both lists indices 0 to 2 are zero. Index 3 gives a price of 100 and a salary of 30,
    // index 7 gives 500 and 50.
    pay()->employmentPriceList = {0, 0, 0, 100, 200, 300, 400, 500};
    pay()->salaryPriceList = {0, 0, 0, 30, 30, 40, 40, 50};
    // A constructor cannot use ASSERT, which returns from the function, so a failed load is
    // recorded by EXPECT and app is left null.
    zeve::GameObject* go = zeve::SceneManager::Instantiate(menuapptest::SceneObject("ManageEmployeeUI"), &canvasObject);
    EXPECT_NE(go, nullptr);
    app = go ? go->GetComponent<ManageEmployeeUI>() : nullptr;
    EXPECT_NE(app, nullptr);
    phone->manageEmployeeUI = app;
    w.Step();
  }

  EmployeePayment* pay() const { return manager->employeePayment.get(); }
  InventorySO& stock() const { return *w.inventory->inventorySO; }
  void Open() {
    app->OpenUI();
    w.Step(2);
  }
  // These four accessors dereference what the app hands back, so app and the part asked for must
  // exist.
  StaffButtonInManageEmployee& staff() const { return *app->Staff(); }
  DescriptionInManageEmployee& panel() const { return *app->Description(); }
  FinishPartTimerPopup& popup() const { return *app->Popup(); }
  EmployPeopleInManageEmployeeButton& card() const { return *app->Employ()->Card(); }
  // Keeps the order of ShownRows and drops a row that is hidden by itself or by a parent; Row
  // below does not filter that way.
  std::vector<int> RowIds() const {
    std::vector<int> ids;
    for (StaffInManageEmployeeButton* row : staff().ShownRows())
      if (row->gameObject().activeInHierarchy()) ids.push_back(row->employeeID);
    return ids;
  }
  // An id that is not listed records a failure and returns null, so a test that chains a call on
  // the result must know the row is there.
  StaffInManageEmployeeButton* Row(int id) const {
    for (StaffInManageEmployeeButton* row : staff().ShownRows())
      if (row->employeeID == id) return row;
    ADD_FAILURE() << "no row for " << id;
    return nullptr;
  }
  // An empty reference gives null without being resolved; a filled one is resolved against the
  // component that owns it.
  template <class T>
  static T* Of(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
    return ref.empty() ? nullptr : ref.Get(owner);
  }
  // Reads the object's own flag, not its parents', and counts null as not shown.
  static bool Shown(zeve::Component* c) { return c && c->gameObject().activeSelf(); }
  static bool Shown(zeve::GameObject* go) { return go && go->activeSelf(); }
  static bool Clickable(CustomButton* b) { return b && b->interactable(); }
  CustomButton* Working() const { return Of(panel().workingButton, panel()); }
  CustomButton* Resting() const { return Of(panel().restingButton, panel()); }
  // The character in the café for that record, entered or still walking in.
  CharacterWorkBehavior* InCafe(int id) const { return manager->FindInCafe(id); }
  // A part-timer's character that leaves now with what it has left.
  void PartTimerLeaves(int id) {
    // ASSERT leaves this helper, not the calling test, which carries on after the failure.
    CharacterWorkBehavior* c = InCafe(id);
    ASSERT_NE(c, nullptr);
    c->ReturnToPool(false);
  }

  // The manager is given the addresses of this and of looks, so both are members rather than
  // locals of the constructor.
  Tessarets::EmployeeData::NewEmployEmployeeData candidate;
  Tessarets::EmployeeData::EmployeeAppearanceSO looks;  // no parts: portraits stay empty
  UIPhone* phone = nullptr;
  ManageEmployeeUI* app = nullptr;
};

}  // namespace staffapptest
