// The phone shell driven headless: slides, apps opened and closed, the café shortcuts that wait
// for a building app's rescan, marks, the background stage, the open-menu key and the layouts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UITemplate.h"
#include "Engine/UI/UIFixture.h"
#include "Scripts/Camera/CameraZoomForUI.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/UI/CustomUI/AppSlot.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/HelpDescriptionUI.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/Phone/FullscreenUIManager.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroOutMenuUI.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"
#include "Scripts/UI/Phone/TestApps.h"
#include "Scripts/UI/Phone/UIBellScaleController.h"

namespace zeve::test {
// Registration makes the two test apps known under the names kPhone uses as component types,
// "TestApp" and "RescanApp", so the JSON and these lines have to agree.
ZEVE_REGISTER_COMPONENT(TestApp);
ZEVE_REGISTER_COMPONENT(RescanApp);

namespace {

// A phone docked right: the body slides from (0, 0) to (-584, 0) inside its outer panel.
const char* kPhone = R"({
  "name": "Phone",
  "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [600, 340]}},
    {"type": "UIPhone", "fields": {
      "panel": "./Outer/Body", "closePosition": "./Outer/Close", "openPosition": "./Outer/Open",
      "phonePanel": "./Outer", "background": "./Outer/Body/Frame", "appPanel": "./Outer/Body/Grid",
      "mainCanvasGroup": "./Outer/Body", "beforeOpenUIObject": "./Hud",
      "openButton": "./Hud/Open", "closeButton": "./Outer/Body/CloseButton", "backButton": "./Outer/Body/BackButton",
      "storageCustomButton": "./Hud/Storage", "backgroundButton": "./Hud/Background",
      "notificationImage": "./Hud/Open/Mark",
      "allUI": ["./Outer/Body/Apps/Radio", "./Outer/Body/Apps/Storage", "./Outer/Body/Apps/Kitchen"],
      "appSlot": "UI/AppSlot", "appSlotSpawn": "./Outer/Body/Grid",
      "storageUIApp": "./Outer/Body/Apps/Storage", "radioUIApp": "./Outer/Body/Apps/Radio",
      "uiStationPath": "Outer/Body/Apps/Kitchen",
      "fullscreenUIManager": "./Fullscreen", "fullscreenUIReference": "./Fullscreen/Reference",
      "mainHelpDescriptionUI": "./MainHelp", "confirmWindow": "./Confirm"}}
  ],
  "children": [
    {"name": "Outer", "components": [{"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [-0.02, 0.9], "sizeDelta": [600, 340]}}],
     "children": [
       {"name": "Close", "components": [{"type": "RectTransform"}]},
       {"name": "Open", "components": [{"type": "RectTransform", "fields": {"anchoredPosition": [-584, 0]}}]},
       {"name": "Body", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [600, 340]}}, {"type": "CanvasGroup"}],
        "children": [
          {"name": "Frame", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
          {"name": "Grid", "active": false, "components": [{"type": "RectTransform", "fields": {"sizeDelta": [500, 300]}}]},
          {"name": "CloseButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CustomButton"}]},
          {"name": "BackButton", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CustomButton"}]},
          {"name": "Apps", "components": [{"type": "RectTransform"}], "children": [
            {"name": "Radio", "components": [{"type": "RectTransform"}, {"type": "TestApp", "fields": {"panel": "./Page", "uiName": "Radio", "helpDescriptionUI": "./Help"}}],
             "children": [{"name": "Page", "active": false, "components": [{"type": "RectTransform"}]},
                          {"name": "Help", "components": [{"type": "RectTransform"}, {"type": "HelpDescriptionUI", "fields": {"panel": "./Panel"}}],
                           "children": [{"name": "Panel", "active": false, "components": [{"type": "RectTransform"}]}]}]},
            {"name": "Storage", "components": [{"type": "RectTransform"}, {"type": "TestApp", "fields": {"panel": "./Page", "uiName": "Storage"}}],
             "children": [{"name": "Page", "active": false, "components": [{"type": "RectTransform"}]}]},
            {"name": "Kitchen", "components": [{"type": "RectTransform"}, {"type": "RescanApp", "fields": {"panel": "./Page", "uiName": "Kitchen"}}],
             "children": [{"name": "Page", "active": false, "components": [{"type": "RectTransform"}]}]}
          ]}
        ]}
     ]},
    {"name": "Hud", "components": [{"type": "RectTransform"}], "children": [
      {"name": "Open", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CustomButton"}],
       "children": [{"name": "Mark", "active": false, "components": [{"type": "RectTransform"}]}]},
      {"name": "Storage", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CustomButton"}]},
      {"name": "Background", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "CustomButton"}]}
    ]},
    {"name": "MainHelp", "components": [{"type": "RectTransform"}, {"type": "HelpDescriptionUI", "fields": {"panel": "./Panel"}}],
     "children": [{"name": "Panel", "active": false, "components": [{"type": "RectTransform"}]}]},
    {"name": "Confirm", "components": [{"type": "RectTransform"}, {"type": "ConfirmWindowUI", "fields": {"panel": "./Panel"}}],
     "children": [{"name": "Panel", "active": false, "components": [{"type": "RectTransform"}]}]},
    {"name": "Fullscreen", "components": [{"type": "RectTransform"}, {"type": "FullscreenUIManager"}],
     "children": [{"name": "Reference", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [100, 0]}}]}]}
  ]
})";

// Builds one phone per test from kPhone. A test acts on it through its methods, its buttons'
// onClick, the input manager's openMenuAction or a fed key event, then lets time pass before it
// checks where a slide ended. Checks placed before that time passes are about what must change at
// once.
class UIPhoneTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    DataFolder();
    // Nothing here hands the input manager to the phone, yet the tests invoke openMenuAction on it
    // and expect the phone to answer, so the phone has to find it by itself.
    input = &world.Create("Input").AddComponent<Controller::PlayerInputManager>();
    MakePhone();
  }

  // Also called in the middle of a test to stand for a fresh start. It overwrites the phone and
  // app pointers, so such a test switches the old phoneObject off first, while it can still reach
  // it.
  void MakePhone() {
    phoneObject = UITemplate::Instantiate(nlohmann::json::parse(kPhone), root);
    ASSERT_NE(phoneObject, nullptr);
    phone = phoneObject->GetComponent<UIPhone>();
    radio = App("Radio");
    storage = App("Storage");
    // The cast is unchecked and holds as long as the Kitchen entry in kPhone carries a RescanApp.
    kitchen = static_cast<RescanApp*>(App("Kitchen"));
    // One frame runs before the caller goes on, so a test starts with a phone that has been
    // through an update.
    Frame();
  }
  // The name must be one of the children of Apps in kPhone, because the lookup result is used
  // without a null check.
  TestApp* App(const std::string& name) {
    return phoneObject->FindChild("Outer/Body/Apps/" + name)->GetComponent<TestApp>();
  }
  // Reads 0 when closed, -584 when open and docked right, and 584 when open and docked left.
  float BodyX() { return phone->panel.get()->anchoredPosition().x; }
  // Asks the app for its own state rather than looking at its Page object.
  bool Shown(TestApp* app) { return !app->IsClose(); }
  bool GridShown() { return phone->appPanel.get()->activeSelf(); }
  // A slide lasts 0.5 s, so 0.6 s carries it past its end with a little to spare.
  void Settle() { world.StepSeconds(0.6f); }
  // A tap of the open-menu key, then the slide's time.
  void PressSpace() {
    // Press and release get an update each, so the input code sees the key go down and then up.
    // Unlike a direct openMenuAction.Invoke(), this route also tests whether the key is enabled at
    // that moment.
    feeder.KeyDown(Key::Space);
    feeder.Update();
    feeder.KeyUp(Key::Space);
    feeder.Update();
    Settle();
  }
  // Runs the button's handlers directly. It does not check that the button is visible, and no time
  // passes, so the slide has yet to move when it returns.
  void PressOpenButton() { phone->openButton.get()->onClick.Invoke(); }


 public:
  // These pointers refer to objects living in the test world; the fixture deletes none of them.
  // All but input are replaced by MakePhone.
  Controller::PlayerInputManager* input = nullptr;
  GameObject* phoneObject = nullptr;
  UIPhone* phone = nullptr;
  TestApp *radio = nullptr, *storage = nullptr;
  RescanApp* kitchen = nullptr;
};

TEST_F(UIPhoneTest, TheSlotsFollowTheAppListAndOpenTheirApps) {
  // Three slots for the three entries of allUI. The check is fatal because the next lines index
  // into the list.
  ASSERT_EQ(phone->allAppSlots.size(), 3u);
  PressOpenButton();
  Settle();
  // Slots keep the order of allUI, which is Radio, Storage, Kitchen, so index 1 must open the
  // storage app.
  AppSlot* second = phone->allAppSlots[1].get();
  ASSERT_NE(second, nullptr);
  second->button.Get(*second)->onClick.Invoke();
  EXPECT_TRUE(Shown(storage));
  EXPECT_FALSE(GridShown());
  EXPECT_TRUE(phone->isOpenApp);
}

TEST_F(UIPhoneTest, TheSlideTakesHalfASecondOutCubic) {
  PressOpenButton();
  EXPECT_TRUE(phone->isOpenClose);
  world.StepSeconds(0.25f);
  // Out-cubic at half time gives 1 - 0.5^3 = 0.875 of the way, about -511. The bound is -467.2,
  // which a linear slide, at -292, would miss.
  EXPECT_LT(BodyX(), -0.8f * 584) << "out-cubic: most of the way at half time";
  EXPECT_GT(BodyX(), -584);
  // Brings the total to 0.55 s, just past the end, where the body must sit exactly on its target
  // and the animating flag must have dropped.
  world.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(BodyX(), -584);
  EXPECT_FALSE(phone->isOpenClose);
  EXPECT_TRUE(GridShown());
}

TEST_F(UIPhoneTest, APressDuringASlideReplacesIt) {
  PressOpenButton();
  world.StepSeconds(0.6f);
  phone->ClosePhoneAndApp();
  // Leaves 0.3 s of the closing slide. The 0.6 s step after the new press covers that moment, so
  // an end action left over from the old slide would fire in time to be caught.
  world.StepSeconds(0.2f);
  PressOpenButton();  // the closing slide is still running
  world.StepSeconds(0.6f);
  EXPECT_TRUE(phone->isOpen) << "the old slide's end must not close the phone";
  EXPECT_TRUE(GridShown());
  EXPECT_FLOAT_EQ(BodyX(), -584);
}

TEST_F(UIPhoneTest, TheCloseButtonRemembersTheAppForTheNextOpening) {
  PressOpenButton();
  Settle();
  phone->OpenUIApp(radio);
  // Closes the app together with the phone but keeps note of which one it was, so the next opening
  // leads to the radio app instead of the grid.
  phone->ClosePhoneAndApp();
  Settle();
  EXPECT_FALSE(phone->isOpen);
  EXPECT_FALSE(Shown(radio));
  PressOpenButton();
  Settle();
  EXPECT_TRUE(Shown(radio)) << "the radio app opens again";
  EXPECT_FLOAT_EQ(phone->mainCanvasGroup.get()->alpha, 1) << "and shows: the phone's content is not left faded out";
  // One opening from OpenUIApp and one from the reopened phone. A count of 3 would mean the
  // reopening ran twice.
  EXPECT_EQ(radio->opens, 2);
  EXPECT_FALSE(GridShown());
}

TEST_F(UIPhoneTest, BackReturnsToTheGridUnlessTheAppRefusesToClose) {
  PressOpenButton();
  Settle();
  phone->OpenUIApp(radio);
  // Makes the test app stay open when asked to close. CloseUIApp must look at the outcome before
  // it brings the grid back, or the grid would lie under an open app.
  radio->refuseClose = true;
  phone->CloseUIApp();
  EXPECT_TRUE(Shown(radio));
  EXPECT_FALSE(GridShown()) << "an app that stays leaves the phone as it was";
  radio->refuseClose = false;
  phone->CloseUIApp();
  EXPECT_FALSE(Shown(radio));
  EXPECT_TRUE(GridShown());
  EXPECT_FALSE(phone->isOpenApp);
}

// Nothing the phone opened over the café outlives what it was opened for: the phone's help goes
// when an app opens, an app's own help when it closes, the yes/no window with the phone.
TEST_F(UIPhoneTest, HelpPagesAndTheQuestionCloseWithWhatTheyBelongTo) {
  auto* mainHelp = phoneObject->FindChild("MainHelp")->GetComponent<HelpDescriptionUI>();
  auto* radioHelp = phoneObject->FindChild("Outer/Body/Apps/Radio/Help")->GetComponent<HelpDescriptionUI>();
  auto* confirm = phoneObject->FindChild("Confirm")->GetComponent<ConfirmWindowUI>();
  PressOpenButton();
  Settle();
  mainHelp->ClickOpen();
  Settle();
  phone->OpenUIApp(radio);
  Settle();
  EXPECT_FALSE(mainHelp->isOpen) << "opening an app closes the phone's help";
  radioHelp->ClickOpen();
  Settle();
  phone->CloseUIApp();
  Settle();
  EXPECT_FALSE(radioHelp->isOpen) << "closing the app closes its help";
  // The panel is checked besides the flag, since a page could report itself closed and still be on
  // screen.
  EXPECT_FALSE(phoneObject->FindChild("Outer/Body/Apps/Radio/Help/Panel")->activeSelf());

  confirm->OpenWindow();
  Settle();
  ASSERT_TRUE(confirm->IsOpen());
  phone->ClosePhoneAndApp();
  Settle();
  EXPECT_FALSE(confirm->IsOpen()) << "the question goes with the phone";
  EXPECT_FALSE(phoneObject->FindChild("Confirm/Panel")->activeSelf());
}

TEST_F(UIPhoneTest, ShortcutsWaitForTheKitchenAppsRescan) {
  struct Case {
    const char* name;
    std::function<void(UIPhone&)> shortcut;
    // A pointer to member names the fixture field to look at, and this->*c.target reads it inside
    // the loop.
    TestApp* UIPhoneTest::*target;
  } cases[] = {
      {"fridge", [](UIPhone& p) { p.OpenStorageUIFromFridge(); }, &UIPhoneTest::storage},
      {"storage button", [](UIPhone& p) { p.storageCustomButton.get()->onClick.Invoke(); }, &UIPhoneTest::storage},
      {"jukebox", [](UIPhone& p) { p.OpenRadioUIFromJukebox(); }, &UIPhoneTest::radio},
  };
  for (const Case& c : cases) {
    TestApp* target = this->*c.target;
    PressOpenButton();
    Settle();
    // With the kitchen app open, the shortcut has to close it first, and that app holds its
    // closing back until FinishRescan is called.
    phone->OpenUIApp(kitchen);
    c.shortcut(*phone);
    EXPECT_TRUE(kitchen->rescanning) << c.name;
    EXPECT_FALSE(Shown(target)) << c.name << ": not over the kitchen app while it rescans";
    // No frame is stepped between this call and the checks, so the end of the rescan must itself
    // close the kitchen app and open the waiting one.
    kitchen->FinishRescan();
    EXPECT_FALSE(Shown(kitchen)) << c.name;
    EXPECT_TRUE(Shown(target)) << c.name << ": opened once the kitchen app has closed";
    EXPECT_FALSE(GridShown()) << c.name;
    // Closing the app before the phone matters here. ClosePhoneAndApp alone would remember the
    // app, and the next round would open on it instead of on the grid.
    phone->CloseUIApp();
    phone->ClosePhoneAndApp();
    Settle();
  }
}

TEST_F(UIPhoneTest, AShortcutWithThePhoneClosedSlidesItOpenFirst) {
  phone->OpenRadioUIFromJukebox();
  // The request is held while the phone slides out; the app appears when the slide is done.
  EXPECT_FALSE(Shown(radio));
  Settle();
  EXPECT_TRUE(phone->isOpen);
  EXPECT_TRUE(Shown(radio));
}

TEST_F(UIPhoneTest, TheBackgroundButtonCyclesThreeStagesAndTheStageIsKept) {
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    phone->backgroundButton.get()->onClick.Invoke();
    seen.push_back(phone->closeBackgroundStage);
  }
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 0}));
  // The loop ended on stage 0, so these two toggles give stage 1 and then stage 2.
  phone->ToggleBackground();
  EXPECT_TRUE(phone->isCloseBg) << "stage 1 keeps the walls";
  phone->ToggleBackground();
  EXPECT_FALSE(phone->isCloseBg) << "stage 2 hides them";
  // Stands for starting the game again: the phone made next has to take its stage from the stored
  // preferences, not from the old phone.
  ResetServices(Scope::NewRun);
  phoneObject->SetActive(false);
  MakePhone();
  EXPECT_EQ(phone->closeBackgroundStage, 2) << "read back as the phone is created";
}

TEST_F(UIPhoneTest, AStoredStageOutOfRangeIsClamped) {
  struct Case {
    // Below the range goes to 0 (-3), above it to 2 (7), and a value inside it stays as stored
    // (1).
    int stored, expect;
  } cases[] = {{-3, 0}, {1, 1}, {7, 2}};
  for (const Case& c : cases) {
    // The value has to be stored before MakePhone, because the phone reads it while it is being
    // created.
    Prefs::SetInt("closeBackgroundStage", c.stored);
    phoneObject->SetActive(false);
    MakePhone();
    EXPECT_EQ(phone->closeBackgroundStage, c.expect) << c.stored;
  }
}

TEST_F(UIPhoneTest, MarksFollowTheAppsButNeverDuringAVisit) {
  // The slot's mark follows the app alone. The mark on the phone button also needs the player not
  // to be visiting, so the third case keeps the first and drops the second.
  struct Case {
    bool radioNew, visiting, slotMark, phoneMark;
  } cases[] = {{false, false, false, false}, {true, false, true, true}, {true, true, true, false}};
  for (const Case& c : cases) {
    radio->isNotification = c.radioNew;
    phone->isVisitZeve = c.visiting;
    phone->SetNotificationOnApp();
    // Slot 0 belongs to the radio app, the first entry of allUI. The message prints both inputs as
    // digits, for example 11 for a new item during a visit.
    EXPECT_EQ(phone->allAppSlots[0].get()->HasNotification(), c.slotMark) << c.radioNew << c.visiting;
    EXPECT_EQ(phone->notificationImage.get()->activeSelf(), c.phoneMark) << c.radioNew << c.visiting;
  }
}

TEST_F(UIPhoneTest, TheOpenMenuKeyTogglesThePhoneButWaitsForASlide) {
  input->openMenuAction.Invoke();
  // isOpen turns true as the slide starts, not when it ends.
  EXPECT_TRUE(phone->isOpen);
  // Were this press obeyed, the phone would be closed after Settle.
  input->openMenuAction.Invoke();  // mid-slide: ignored
  Settle();
  EXPECT_TRUE(phone->isOpen);
  input->openMenuAction.Invoke();
  Settle();
  EXPECT_FALSE(phone->isOpen);
  // With the cannon open the key must do nothing. Opening would set isOpen at once, so the check
  // needs no waiting time.
  phone->SetIsCannonOpen(true);
  input->openMenuAction.Invoke();
  EXPECT_FALSE(phone->isOpen);
}

TEST_F(UIPhoneTest, TheOpenMenuKeyWorksAfterAStartUpBehindTheTitleScreen) {
  MainMenuUI& title = world.Create("Title").AddComponent<MainMenuUI>();
  title.isOpenMainMenu = true;
  // Leaving full screen normally reopens the docked phone. Behind the title screen it must skip
  // that and leave no animating flag behind, since the open-menu key is ignored for as long as
  // isOpenClose is set.
  phone->DisableFullScreenMode();  // the window controller's first frame, in a window
  EXPECT_FALSE(phone->isOpen) << "the phone stays closed behind the title screen";
  EXPECT_FALSE(phone->isOpenClose) << "nothing animates, so nothing else would clear the flag";
  title.isOpenMainMenu = false;
  input->openMenuAction.Invoke();
  Settle();
  EXPECT_TRUE(phone->isOpen);
}

TEST_F(UIPhoneTest, TheSidesMirrorEachOther) {
  struct Case {
    bool left;
    Vector2 anchor, pivot;
    float openX, hudScale, backgroundScale;
  } cases[] = {{true, {0, 0}, {1, 0.9f}, 584, -1, -1}, {false, {1, 0}, {-0.02f, 0.9f}, -584, 1, 1}};
  // Left comes first because the fixture's phone starts docked right, so both rounds really change
  // sides.
  for (const Case& c : cases) {
    if (c.left)
      phone->EnableLeftUI(true);
    else
      phone->DisableLeftUI(true);
    RectTransform* outer = phone->phonePanel.get();
    EXPECT_EQ(outer->anchorMin(), c.anchor);
    EXPECT_EQ(outer->pivot(), c.pivot);
    EXPECT_FLOAT_EQ(phone->openPosition.get()->anchoredPosition().x, c.openX);
    // No time has passed since the switch, so the body must have been placed at the open position
    // rather than sent sliding there.
    EXPECT_FLOAT_EQ(BodyX(), c.openX) << "opened at once on that side";
    EXPECT_FLOAT_EQ(phone->beforeOpenUIObject.get()->transform().localScale.x, c.hudScale);
    EXPECT_FLOAT_EQ(phone->background.get()->transform().localScale.x, c.backgroundScale);
  }
}

TEST_F(UIPhoneTest, LeavingFullScreenWhileDockedLeftStaysLeft) {
  phone->EnableLeftUI(false);
  phone->EnableFullScreenMode();
  EXPECT_TRUE(phone->isFullscreenMode);
  EXPECT_TRUE(phone->isMaximize);
  // Full screen must not overwrite the docked side: isLeftUI survives it, and the phone returns to
  // x = 584 rather than -584.
  phone->DisableFullScreenMode();
  EXPECT_FALSE(phone->isFullscreenMode);
  EXPECT_TRUE(phone->isLeftUI);
  EXPECT_FLOAT_EQ(phone->openPosition.get()->anchoredPosition().x, 584);
  EXPECT_TRUE(phone->isOpen) << "reopened on the left";
}

TEST_F(UIPhoneTest, FullScreenAddsItsButtonHandlersOnceAndRemovesThem) {
  CustomButton* open = phone->openButton.get();
  // The button may have handlers of its own already, so the test compares against this count
  // instead of a fixed number.
  const size_t before = open->onClick.Count();
  phone->EnableFullScreenMode();
  // The repeated call must be harmless. Adding the handler again would give before + 2, and one
  // press would then act twice.
  phone->EnableFullScreenMode();
  EXPECT_EQ(open->onClick.Count(), before + 1);
  phone->DisableFullScreenMode();
  EXPECT_EQ(open->onClick.Count(), before);
}

TEST_F(UIPhoneTest, InFullScreenTheKeyMaximisesAndMinimises) {
  phone->EnableFullScreenMode();
  Settle();
  RectTransform* reference = phone->fullscreenUIReference.get();
  // The reference's height tells the state: 0 when maximised, 540 when minimised.
  EXPECT_FLOAT_EQ(reference->sizeDelta().y, 0);
  input->openMenuAction.Invoke();
  world.StepSeconds(0.25f);
  EXPECT_GT(reference->sizeDelta().y, 0);
  Settle();
  EXPECT_FLOAT_EQ(reference->sizeDelta().y, 540);
  EXPECT_FALSE(phone->isMaximize);
  EXPECT_TRUE(phone->isOpen) << "a minimised phone still counts as open";
  CustomButton* open = phone->openButton.get();
  // The phone button is shown while minimised and hidden while maximised, so there is one way on
  // from either state.
  EXPECT_TRUE(open->gameObject().activeInHierarchy()) << "the phone button is there to maximise again";
  open->onClick.Invoke();
  Settle();
  EXPECT_TRUE(phone->isMaximize);
  EXPECT_FALSE(open->gameObject().activeInHierarchy());
  input->openMenuAction.Invoke();
  Settle();
  // The earlier return to full size used the button; this round trip uses the key both ways.
  input->openMenuAction.Invoke();
  Settle();
  EXPECT_TRUE(phone->isMaximize);
}

TEST(UIPhoneScreenRatio, FollowsTheMonitorShapeUpToNineteenByNine) {
  struct Case {
    int w, h;
    float ratio;
  } cases[] = {{1920, 1080, 0.8421f}, {2340, 1080, 1}, {3440, 1440, 1}, {1080, 1920, 0.2664f}, {1920, 0, 1}};
  // The ratio is w/h divided by 19/9 and capped at 1: 1920x1080 gives 1.7778 / 2.1111 = 0.8421,
  // while 2340x1080 gives 1.026 and is cut to 1. A height of 0 yields 1 instead of a division by
  // zero.
  for (const Case& c : cases) EXPECT_NEAR(UIPhone::ScreenRatio(c.w, c.h), c.ratio, 1e-4f) << c.w << "x" << c.h;
}

TEST_F(UIPhoneTest, ASixteenByNineMonitorSizesTheStripAndItsPadding) {
  GameObject& camera = world.Create("Camera");
  WindowController& window = camera.AddComponent<WindowController>();
  window.monitors = {Devices::Monitor(0, 0, 0, 1080, 1920)};
  window.currentMonitor = 0;
  GameObject& padding = Node("Padding", nullptr, {0, 0}, {100, 40});
  UI::UIBellScaleController& bells = padding.AddComponent<UI::UIBellScaleController>();
  bells.padding = RectTransform::Of(padding);
  CameraZoomForUI& zoom = camera.AddComponent<CameraZoomForUI>();
  // SetScreen reaches the padding through this path, so it must match the name given to the node
  // above.
  zoom.uiBellScaleControllerPath = "Padding";
  phone->SetScreen();
  UI::FullscreenUIManager* manager = phone->fullscreenUIManager.get();
  // 1.263 is 1.5 times the 0.8421 that ScreenRatio gives for 1920x1080.
  EXPECT_NEAR(manager->fullScreenUISizeWithFilter, 1.263f, 1e-3f);
  EXPECT_NEAR(RectTransform::Of(padding)->sizeDelta().x, 147.4f, 0.05f) << "1.474 times its recorded size";
  // Scaling the current width again would give 147.4 * 1.474, about 217, so the second call shows
  // that repeated calls do not add up.
  phone->SetScreen();
  EXPECT_NEAR(RectTransform::Of(padding)->sizeDelta().x, 147.4f, 0.05f) << "scaled from the recorded size, not the last";
}

}  // namespace
}  // namespace zeve::test

namespace zeve::test {
namespace {

TEST_F(UIPhoneTest, SpaceOpensThePhoneOnlyOnceTheTitleScreenIsLeft) {
  MainMenuUI& title = world.Create("Title").AddComponent<MainMenuUI>();
  // Puts the title screen up, which must switch the key itself off; that is why this test feeds
  // real key events.
  title.OpenFirst();
  PressSpace();
  EXPECT_FALSE(phone->isOpen) << "the key is off on the title screen";
  title.Continue();
  PressSpace();
  EXPECT_TRUE(phone->isOpen);
  PressSpace();
  EXPECT_FALSE(phone->isOpen);
}

}  // namespace
}  // namespace zeve::test

namespace zeve::test {
namespace {

// The strip moves the phone's canvas down as it minimises; the phone button, which lives on that
// canvas, must still stand on its marker at the end, or there is nothing to maximise with.
TEST_F(UIPhoneTest, InTheStripTheMinimisedPhonesButtonStaysOnItsMarker) {
  GameObject& camera = world.Create("Camera");
  WindowController& window = camera.AddComponent<WindowController>();
  window.monitors = {Devices::Monitor(0, 0, 0, 1080, 1920)};
  window.isInit = true;  // the layout is switched here, not by the window's first frame
  CameraZoomForUI& zoom = camera.AddComponent<CameraZoomForUI>();
  zoom.uiCanvas = {"Canvas/Phone/Hud"};
  // A path that matched nothing would leave no canvas to move, and the later checks would fail for
  // a misleading reason.
  ASSERT_EQ(zoom.CanvasRects().size(), 1u);
  UI::FullscreenUIManager* manager = phone->fullscreenUIManager.Get(*phone);
  ASSERT_NE(manager, nullptr);
  GameObject& right = Node("Right", phoneObject->FindChild("Fullscreen/Reference"), {0, 0}, {0, 0});
  // Both anchors sit on the reference's lower right corner, so this point follows that corner as
  // the reference is resized.
  RectTransform::Of(right)->SetAnchors({1, 0}, {1, 0});
  manager->rightReferenceUI = RectTransform::Of(right);
  GameObject& marker = Node("OpenMarker", nullptr, {300, -400}, {10, 10});
  phone->fullscreenOpenButtonPosition = RectTransform::Of(marker);
  RectTransform* hud = phone->beforeOpenUIObject.Get(*phone)->GetComponent<RectTransform>();
  RectTransform* open = &phone->openButton.Get(*phone)->rectTransform();
  // Advances in single frames, so code that tracks positions runs at each step of the slide. The
  // isOpenClose check after the first 40 shows that they were enough.
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) Frame();
  };

  phone->EnableFullScreenMode();
  frames(40);
  ASSERT_FALSE(phone->isOpenClose);
  // Taken in canvas space, which includes the movement of parents; the anchored position is
  // relative to the parent and could stay the same.
  const float hudYMaximised = hud->canvasMatrix().Apply({0, 0}).y;
  input->openMenuAction.Invoke();  // minimise
  frames(40);
  ASSERT_FALSE(phone->isMaximize);
  EXPECT_LT(hud->canvasMatrix().Apply({0, 0}).y, hudYMaximised - 100) << "the canvas went down with the phone";
  const Vector2 at = open->canvasMatrix().Apply({0, 0});
  // The button and its marker hang under different parents, so both are compared in canvas space.
  // The phone's own vertical offset is part of the target.
  const Vector2 want = RectTransform::Of(marker)->canvasMatrix().Apply({0, 0}) + Vector2{0, phone->fullscreenOpenCloseButtonOffset};
  EXPECT_NEAR(at.x, want.x, 0.5f);
  EXPECT_NEAR(at.y, want.y, 0.5f);
  EXPECT_TRUE(open->gameObject().activeInHierarchy());
}

// The focus timer rides on the phone: it ticks every frame shown or not, its finish marks the
// phone button, and its outside panel stands in for it while the phone is closed.
TEST_F(UIPhoneTest, TheFocusTimerTicksMarksAndShowsOutsideOnlyWhileItRuns) {
  GameObject& timerGo = Node("Timer", phoneObject);
  PomodoroUI& timer = timerGo.AddComponent<PomodoroUI>();
  GameObject& outsideGo = Node("Outside", nullptr);
  GameObject& panel = Node("Panel", &outsideGo);
  panel.SetActive(false);
  PomodoroOutMenuUI& outside = outsideGo.AddComponent<PomodoroOutMenuUI>();
  outside.timerPanel = &RectTransform::Ensure(panel);
  timer.pomodoroOutMenuUI = &outside;
  // kPhone has no timer, so the test builds one and links it by hand.
  phone->pomodoroUI = &timer;

  // The duration must be set before SetToDefault, which loads it into the running value.
  timer.shortenedDuration = 2;
  timer.SetToDefault();
  EXPECT_FLOAT_EQ(timer.timer, 2);
  PressOpenButton();
  Settle();
  phone->ClosePhoneAndApp();
  Settle();
  EXPECT_FALSE(panel.activeSelf()) << "a stopped timer stays in the phone";

  // From here the three Settle calls use up 1.8 s of the 2 s. Another one would let the timer
  // finish before the last panel check and change what that check means.
  timer.isTimer = true;
  PressOpenButton();
  Settle();
  phone->ClosePhoneAndApp();
  // Checked before Settle: the outside panel appears as the closing starts, not once the phone is
  // gone.
  EXPECT_TRUE(panel.activeSelf()) << "a running timer shows outside the closed phone";
  Settle();
  PressOpenButton();
  Settle();
  EXPECT_FALSE(panel.activeSelf()) << "opening the phone takes it back";

  world.StepSeconds(2.5f);  // the phone's frames count it down, phone open or not
  EXPECT_FALSE(timer.isTimer);
  EXPECT_TRUE(timer.isFinish);
  EXPECT_TRUE(phone->notificationImage.get()->activeSelf()) << "the waiting reward marks the phone button";

  // Resetting clears the finished state as well as refilling the time.
  timer.SetToDefault();
  EXPECT_FALSE(timer.isFinish);
  EXPECT_FLOAT_EQ(timer.timer, 2);
}

// A visit: the phone and the money go, the open-menu key is off, and all of it comes back.
TEST_F(UIPhoneTest, VisitModeHidesThePhoneAndSwitchesTheKeyOff) {
  GameObject& money = Node("Money", nullptr);
  phone->moneyTipUI = &money;
  int enabled = 0, disabled = 0;
  phone->onVisitZeveEnable.Add([&] { ++enabled; });
  phone->onVisitZeveDisable.Add([&] { ++disabled; });
  phone->EnableVisitZeveMode();
  EXPECT_TRUE(phone->isVisitZeve);
  EXPECT_FALSE(phone->phonePanel.get()->gameObject().activeSelf());
  EXPECT_FALSE(money.activeSelf());
  // Goes through the real key, since the claim is that the input is off, not merely that the phone
  // ignores it.
  PressSpace();
  EXPECT_FALSE(phone->isOpen) << "the open-menu key is off while visiting";

  phone->DisableVisitZeveMode();
  EXPECT_FALSE(phone->isVisitZeve);
  EXPECT_TRUE(phone->phonePanel.get()->gameObject().activeSelf());
  EXPECT_TRUE(money.activeSelf());
  PressSpace();
  EXPECT_TRUE(phone->isOpen);
  // One call for entering and one for leaving; the key presses in between must not raise either
  // event.
  EXPECT_EQ(enabled, 1);
  EXPECT_EQ(disabled, 1);
}

}  // namespace
}  // namespace zeve::test

namespace zeve::test {
namespace {

// In the strip the phone's two pop-up windows open to the strip's interface size; back in a
// window they open at their own size again.
TEST_F(UIPhoneTest, TheStripSizesTheNewDishAndUnlockWindows) {
  phone->newMenuUI = &Node("NewMenu", phoneObject).AddComponent<NewMenuUI>();
  phone->unlockRewardUI = &Node("Unlock", phoneObject).AddComponent<UnlockRewardUI>();
  UI::FullscreenUIManager* manager = phone->fullscreenUIManager.Get(*phone);
  ASSERT_NE(manager, nullptr);
  // Set by hand in place of SetScreen. It differs from 1, so the strip's size and the window's own
  // size can be told apart.
  manager->fullScreenUISizeWithFilter = 1.25f;
  phone->EnableFullScreenMode();
  EXPECT_FLOAT_EQ(phone->GetNewMenuUI()->currentScaleSize, 1.25f);
  EXPECT_FLOAT_EQ(phone->unlockRewardUI->currentScaleSize, 1.25f);
  phone->DisableFullScreenMode();
  EXPECT_FLOAT_EQ(phone->GetNewMenuUI()->currentScaleSize, 1);
  EXPECT_FLOAT_EQ(phone->unlockRewardUI->currentScaleSize, 1);
}

}  // namespace
}  // namespace zeve::test
