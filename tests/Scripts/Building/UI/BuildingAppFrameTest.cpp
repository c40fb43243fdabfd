// The building-app frame, driven through the diner app on the real managers: the café rule before a
// tool, pick or clear, opening with Move, the keys, the tool-closed handler, and the close with its
// rescan, layout check, save and return to the phone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Transition/TransitionUI.h"
#include "Scripts/UI/Phone/TestApps.h"
#include "tests/Scripts/Building/System/BuildingSaveWorld.h"

namespace {
using Furniture::BaseClass::FurnitureBase;
using System::BuildingMode;
using Tessarets::FurnitureData::FurnitureBaseSO;
using UI::BuildingTool;

// Gives one named child with a RectTransform and a CustomButton. AppTemplate's paths such as
// "./Panel/Sell" look these up by name, so a name changed here must change in the path as well.
nlohmann::json Button(const char* name) {
  return {{"name", name}, {"components", {{{"type", "RectTransform"}}, {{"type", "CustomButton"}}}}};
}

// The diner app with its tool bar and its own confirm window, as a scene lays it out.
nlohmann::json AppTemplate() {
  // Paths of the app's fields start at the app's own object, those of the confirm window at
  // Confirm. Panel and Window start inactive, as for an app not yet opened and a question not yet
  // asked. The template has no catalogue slots or tabs, which is why a pick below borrows a tool
  // button.
  return {{"name", "UIBuilding"},
          {"components",
           {{{"type", "RectTransform"}},
            {{"type", "UIBuilding"},
             {"fields",
              {{"panel", "./Panel"},
               {"removeFurnitureButton", "./Panel/Sell"},
               {"moveFurnitureButton", "./Panel/Move"},
               {"copyFurnitureButton", "./Panel/Copy"},
               {"flipFurnitureButton", "./Panel/Flip"},
               {"clearFurnitureButton", "./Panel/Clear"},
               {"confirmWindow", "./Confirm"}}}}}},
          {"children",
           {{{"name", "Panel"},
             {"active", false},
             {"components", {{{"type", "RectTransform"}}}},
             {"children", {Button("Sell"), Button("Move"), Button("Copy"), Button("Flip"), Button("Clear")}}},
            {{"name", "Confirm"},
             {"components",
              {{{"type", "RectTransform"}},
               {{"type", "ConfirmWindowUI"},
                {"fields", {{"panel", "./Window"}, {"confirmButton", "./Window/OK"}, {"cancelButton", "./Window/Cancel"}}}}}},
             {"children",
              {{{"name", "Window"},
                {"active", false},
                {"components", {{{"type", "RectTransform"}}}},
                {"children", {Button("OK"), Button("Cancel")}}}}}}}}};
}

// Hangs the diner app under the phone's object beside a back and a close button, so a test can
// drive the close through the app alone or through the phone. The helpers read a tool's state from
// its module and its button, answer the confirm window and wait out the close.
class BuildingAppFrameTest : public ::testing::Test, public buildingtest::BuildingSaveWorld {
 protected:
  // The app goes under the phone's object before uiBuildingPath is set, because that path is the
  // bare name of a child there. The last step gives the new components a frame before a test acts
  // on them.
  BuildingAppFrameTest() {
    clock = &Manager<TimeCircleManager>();
    days = &Manager<DailyTotalSummary::DailyTotalSummaryManager>();
    Create("Transition").AddComponent<TransitionUI>();
    zeve::GameObject& phoneObject = phone->gameObject();
    app = zeve::SceneManager::Instantiate(AppTemplate(), &phoneObject, &scene())->GetComponent<UI::UIBuilding>();
    window = app->confirmWindow.Get(*app);
    phone->uiBuildingPath = "UIBuilding";
    // Zero time keeps the phone's own movement from adding frames to the waits below.
    phone->upDownTime = 0;
    back = &Create("Back", &phoneObject).AddComponent<CustomButton>();
    close = &Create("Close", &phoneObject).AddComponent<CustomButton>();
    phone->backButton = back;
    phone->closeButton = close;
    // Cleared so that a true isOpen seen later comes from the app's opening and not from the
    // world's set-up.
    building->isOpen = false;
    Step();
  }

  CustomButton* Tool(BuildingTool t) { return app->ToolButton(t); }
  // A greyed button is one that no longer takes presses. The app marks the current selection this
  // way, so this tells which tool the player sees as active.
  bool Greyed(BuildingTool t) { return !Tool(t)->interactable(); }
  // Clear is left out of the list: it asks and acts once, and no tool stays on after it that would
  // keep its button greyed.
  bool AnyToolGreyed() {
    for (BuildingTool t : {BuildingTool::Sell, BuildingTool::Move, BuildingTool::Copy, BuildingTool::Flip})
      if (Greyed(t)) return true;
    return false;
  }
  // The module has to be both current and enabled; one that is still set but disabled counts as
  // off.
  bool ToolOn() const { return building->currentModule && building->currentModule->enabled(); }
  // The window's own time to pop in, then its confirm or cancel button.
  void Answer(bool ok) {
    StepSeconds(0.3f);
    // A failed assertion here leaves only this helper. The calling test goes on, so its own checks
    // after Answer still run.
    ASSERT_EQ(window->IsOpen(), true);
    zeve::SceneRef<CustomButton>& button = ok ? window->confirmButton : window->cancelButton;
    button.Get(*window)->onClick.Invoke();
    StepSeconds(0.3f);
  }
  // A door and nothing else the diner must hold: the layout check passes.
  void FurnishForClose() {
    Spawn("Door", "121_Door_Test", 1, 3);
    // The path map is refreshed after the spawn so that the layout check at the close takes the
    // new door into account.
    building->UpdateNavixPath();
  }
  // Frames until the close has finished (passed or failed); false when it never did.
  bool FinishClose() {
    // The bound of 240 steps turns a close that hangs into a false result instead of an endless
    // loop. A true result says only that the close ended, so callers read IsClose() to learn
    // whether it passed.
    for (int i = 0; i < 240 && app->IsCloseUnderWay(); ++i) Step();
    return !app->IsCloseUnderWay();
  }
  void OpenThroughPhone() {
    // The phone opens first and then the app, so the phone takes part in the close that follows.
    // Tests about the app alone call its OpenUI directly instead.
    phone->OpenUI(true);
    phone->OpenUIApp(app);
    Step();
  }

  TimeCircleManager* clock = nullptr;
  DailyTotalSummary::DailyTotalSummaryManager* days = nullptr;
  UI::UIBuilding* app = nullptr;
  ConfirmWindowUI* window = nullptr;
  CustomButton* back = nullptr;
  CustomButton* close = nullptr;
  // As a member it exists before the constructor's body runs, so lines logged by the set-up there
  // are captured too. It also gathers lines over all rounds of a test unless the test clears it.
  zeve::LogCapture log;
};

TEST_F(BuildingAppFrameTest, OpeningStartsMoveOnlyWhileTheCafeIsReallyClosed) {
  // The door is for the end of each round: the close has to pass its layout check before the next
  // round can open the app afresh.
  FurnishForClose();
  for (bool reallyClosed : {true, false}) {
    SCOPED_TRACE(reallyClosed ? "really closed" : "open");
    clock->isRealClose = reallyClosed;
    app->OpenUI();
    EXPECT_FALSE(app->IsClose());
    EXPECT_TRUE(building->isOpen);
    // Flag, module and button have to agree. On a really closed café all three say Move; on an
    // open one the flag is off, no module runs and no button is greyed.
    EXPECT_EQ(app->isMoveFurniture, reallyClosed);
    EXPECT_EQ(ToolOn(), reallyClosed);
    EXPECT_EQ(Greyed(BuildingTool::Move), reallyClosed);
    EXPECT_EQ(AnyToolGreyed(), reallyClosed);
    EXPECT_EQ(state->currentState, reallyClosed ? Controller::State::Build : Controller::State::Play);
    EXPECT_FALSE(window->IsOpen()) << "opening asks nothing";
    // The second round opened on an open café. Setting the flag back sends both rounds through the
    // same close, the one with the rescan.
    clock->isRealClose = true;
    app->CloseUI();
    ASSERT_TRUE(FinishClose());
    ASSERT_TRUE(app->IsClose());
  }
}

// The guard before a tool press, a pick and the clear.
TEST_F(BuildingAppFrameTest, ToolsPicksAndClearActOnlyOnAReallyClosedCafe) {
  // Nothing stands for a press swallowed while the café is already closing: no question is asked
  // and no tool opens.
  enum class Outcome { Nothing, AsksToClose, Acts };
  enum class Press { Tool, Pick, Clear };
  struct Case {
    bool reallyClosed, closing;
    Press press;
    Outcome outcome;
  };
  // The last row shows that a running close wins even when the café already counts as really
  // closed. Two rows open the window for different reasons: {true, false, Clear} asks about
  // selling, {false, false, Clear} asks about closing the café.
  const Case cases[] = {
      {true, false, Press::Tool, Outcome::Acts},         {true, false, Press::Pick, Outcome::Acts},
      {true, false, Press::Clear, Outcome::Acts},        {false, false, Press::Tool, Outcome::AsksToClose},
      {false, false, Press::Pick, Outcome::AsksToClose}, {false, false, Press::Clear, Outcome::AsksToClose},
      {false, true, Press::Tool, Outcome::Nothing},      {false, true, Press::Pick, Outcome::Nothing},
      {false, true, Press::Clear, Outcome::Nothing},     {true, true, Press::Tool, Outcome::Nothing},
  };
  // An open café keeps Move from starting by itself, so a tool seen on in the rows comes from the
  // press under test.
  clock->isRealClose = false;
  app->OpenUI();  // no tool yet
  // The fern gives the clear something to sell, and its absence afterwards tells a clear from a
  // café close.
  Spawn("FloorDecoration", "302_Floor_Fern", 2, 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.reallyClosed ? "really closed" : "open") + (c.closing ? ", closing" : "") + ", press " +
                 std::to_string(static_cast<int>(c.press)));
    // Both flags are set anew for each row, because an OK on the café question in an earlier row
    // really closes the café.
    clock->isRealClose = c.reallyClosed;
    days->isClosingRestaurant = c.closing;
    CustomButton* pressed = Tool(BuildingTool::Copy);
    switch (c.press) {
      case Press::Tool: app->ClickCopyFurniture(pressed, app->currentFurnitureSlotButton); break;
      case Press::Pick:
        pressed = Tool(BuildingTool::Flip);  // stands in for a catalogue slot
        app->ClickBuyFurniture(Template("FloorDecoration"), A<FurnitureBaseSO>("302_Floor_Fern"), pressed,
                               app->currentFurnitureSlotButton);
        break;
      case Press::Clear: app->ClickClear(); break;
    }
    const bool acts = c.outcome == Outcome::Acts;
    // The window opens either for the café question or for the clear's own confirmation, so this
    // check alone can't tell them apart. The answer below does.
    EXPECT_EQ(window->IsOpen(), c.outcome == Outcome::AsksToClose || (acts && c.press == Press::Clear));
    EXPECT_EQ(ToolOn(), acts && c.press != Press::Clear);
    EXPECT_EQ(app->isCopyFurniture, acts && c.press == Press::Tool);
    EXPECT_EQ(app->isSelectFurniture, acts && c.press == Press::Pick);
    // For a clear, pressed is still the untouched Copy button, so the expected value is false: no
    // button may be greyed by it.
    EXPECT_EQ(!pressed->interactable(), acts && c.press != Press::Clear);
    if (window->IsOpen()) {
      // OK on the clear sells the fern; OK on the café question starts its close.
      Answer(true);
      Step();
      // After OK on the clear the fern is gone and no close has begun. After OK on the café
      // question the fern still stands and the closing flag is up.
      EXPECT_EQ(Pieces().empty(), acts);
      EXPECT_EQ(days->isClosingRestaurant, !acts);
      StepSeconds(1.5f);  // the close behind its transition
      EXPECT_FALSE(days->isClosingRestaurant);
      EXPECT_FALSE(ToolOn()) << "no tool opens after the café closed";
      // The clear sold the fern, so it is put back for the rows that follow, whose piece check
      // expects one to be there.
      if (acts) Spawn("FloorDecoration", "302_Floor_Fern", 2, 2);
    }
    // The rows share one app. Closing the module ends the tool, and the null selection gives the
    // last pressed button back, so the next row starts with nothing on.
    building->CloseCurrentModule();
    app->SetInteractable(nullptr, app->currentFurnitureSlotButton);
  }
}

TEST_F(BuildingAppFrameTest, TheCafeQuestionCancelledChangesNothingAndOkClosesTheCafeWithNoTool) {
  clock->isRealClose = false;
  app->OpenUI();
  app->ClickMoveFurniture(Tool(BuildingTool::Move), app->currentFurnitureSlotButton);
  Answer(false);
  EXPECT_FALSE(clock->isRealClose);
  EXPECT_FALSE(days->isClosingRestaurant);
  EXPECT_FALSE(ToolOn());
  app->ClickMoveFurniture(Tool(BuildingTool::Move), app->currentFurnitureSlotButton);
  Answer(true);
  // The café closes behind a transition, so the flag turns some frames after the OK. The loop
  // waits for it, 120 steps at most.
  for (int i = 0; i < 120 && !clock->isRealClose; ++i) Step();
  EXPECT_TRUE(clock->isRealClose);
  // The press that led to the question is not carried out afterwards; the player has to press the
  // tool again.
  EXPECT_FALSE(ToolOn());
  EXPECT_FALSE(AnyToolGreyed());
  // Once closed, the same press opens the tool.
  app->ClickMoveFurniture(Tool(BuildingTool::Move), app->currentFurnitureSlotButton);
  EXPECT_TRUE(app->isMoveFurniture);
  EXPECT_TRUE(ToolOn());
}

TEST_F(BuildingAppFrameTest, TheActiveToolsKeyDoesNothingAndAnotherToolsKeySwitches) {
  app->OpenUI();
  ASSERT_TRUE(app->isMoveFurniture);
  // Move is already on, so its key must leave it on. A press on the tool's own button behaves
  // differently and turns the tool off.
  hub->moveFurnitureAction.Invoke();
  EXPECT_TRUE(app->isMoveFurniture);
  EXPECT_TRUE(ToolOn());
  EXPECT_TRUE(Greyed(BuildingTool::Move));
  // One key press has to do both halves of a switch: drop Move's flag and grey, and take up Sell's
  // together with the Delete mode.
  hub->sellFurnitureAction.Invoke();
  EXPECT_TRUE(app->isOpenDel);
  EXPECT_FALSE(app->isMoveFurniture);
  EXPECT_EQ(building->currentBuildingMode, BuildingMode::Delete);
  EXPECT_FALSE(Greyed(BuildingTool::Move));
  EXPECT_TRUE(Greyed(BuildingTool::Sell));
  // Two switches in a row with no frame between them; the last one must win.
  hub->flipFurnitureAction.Invoke();
  hub->copyFurnitureAction.Invoke();
  EXPECT_EQ(building->currentBuildingMode, BuildingMode::Copy);
  EXPECT_TRUE(app->isCopyFurniture);

  // The close below needs the door to pass its layout check, or the app would stay open and keep
  // its keys.
  FurnishForClose();
  app->CloseUI();
  ASSERT_TRUE(FinishClose());
  hub->sellFurnitureAction.Invoke();
  EXPECT_FALSE(app->isOpenDel) << "the keys are the app's only while it is open";
  EXPECT_FALSE(ToolOn());
}

TEST_F(BuildingAppFrameTest, ATurnedOffToolOrAClosedModuleLeavesNoButtonGreyed) {
  app->OpenUI();
  ASSERT_TRUE(Greyed(BuildingTool::Move));
  // The building system closing its tool (a short right click): flags off, the button back.
  building->CloseCurrentModule();
  // The app did not start this change itself. It hears of it through the building system's
  // closeBuildingModule event and has to clear its own flag and button.
  EXPECT_FALSE(app->isMoveFurniture);
  EXPECT_FALSE(AnyToolGreyed());
  // The tool on again, then off through its own press.
  app->ClickFlipFurniture(Tool(BuildingTool::Flip), app->currentFurnitureSlotButton);
  ASSERT_TRUE(Greyed(BuildingTool::Flip));
  app->ClickFlipFurniture(Tool(BuildingTool::Flip), app->currentFurnitureSlotButton);
  EXPECT_FALSE(app->isFlipFurniture);
  EXPECT_FALSE(ToolOn());
  EXPECT_FALSE(AnyToolGreyed());
  // Each press is handed this reference as the previously selected button, so it must be empty
  // once no tool is on.
  EXPECT_EQ(app->currentFurnitureSlotButton.get(), nullptr);
}

TEST_F(BuildingAppFrameTest, ClosingAnOpenCafeChecksAtOnceWithoutARescan) {
  FurnishForClose();
  // On an open café the app opens without a tool, and its close then takes the short way with no
  // rescan.
  clock->isRealClose = false;
  OpenThroughPhone();
  phone->CloseUIApp();
  EXPECT_TRUE(app->IsClose()) << "closed in the same frame";
  EXPECT_FALSE(log.Contains("1.ScanMap"));
  EXPECT_FALSE(building->isOpen);
  EXPECT_FALSE(phone->isOpenApp) << "back on the app grid";
}

TEST_F(BuildingAppFrameTest, AnUnreachableTableKeepsTheAppAndItsToolAndSavesNothing) {
  // Chairs on rows 0 to 3 of column 4 form a wall. The door stands at column 1 and the table at
  // column 7, so no path leads from one to the other and the layout check must refuse the close.
  for (int y = 0; y < 4; ++y) Spawn("Chair", "111_Chair_Test", 4, y);  // column 4 cuts the diner in two
  Spawn("Door", "121_Door_Test", 1, 3);
  Spawn("Table", "101_Table_Test", 7, 1);
  building->UpdateNavixPath();
  OpenThroughPhone();
  // Read after the opening, so a higher count at the end could come only from the refused close.
  const long saved = saves->StoredSaves();
  phone->CloseUIApp();
  // Both buttons are locked while the close is under way and have to come back even when it fails,
  // or the player would be stuck in the app.
  EXPECT_FALSE(back->interactable());
  EXPECT_FALSE(close->interactable());
  ASSERT_TRUE(FinishClose());
  EXPECT_EQ(log.Count("[UIPhone]Warning: Furniture"), 1);
  EXPECT_FALSE(app->IsClose());
  EXPECT_TRUE(building->isOpen);
  EXPECT_TRUE(app->isMoveFurniture);
  EXPECT_TRUE(ToolOn());
  EXPECT_EQ(saves->StoredSaves(), saved);
  EXPECT_TRUE(back->interactable());
  EXPECT_TRUE(close->interactable());
}

TEST_F(BuildingAppFrameTest, TheCloseButtonClosesThePhoneAndBackReturnsToTheGrid) {
  FurnishForClose();
  for (bool closeButton : {true, false}) {
    SCOPED_TRACE(closeButton ? "close button" : "back button");
    OpenThroughPhone();
    // Taken in each round, so the comparison below sees a save made by this round's close and not
    // by the one before.
    const long saved = saves->StoredSaves();
    if (closeButton)
      phone->ClosePhoneAndApp();
    else
      phone->CloseUIApp();
    EXPECT_FALSE(app->IsClose()) << "the rescan runs first";
    EXPECT_TRUE(log.Contains("1.ScanMap"));
    ASSERT_TRUE(FinishClose());
    Step();
    EXPECT_TRUE(app->IsClose());
    EXPECT_FALSE(building->isOpen);
    EXPECT_EQ(state->currentState, Controller::State::Play);
    EXPECT_GT(saves->StoredSaves(), saved) << "the purse is saved";
    // The close button leaves isOpen false and isOpenApp true; back leaves isOpen true and
    // isOpenApp false. The two flags are opposite in both rounds.
    EXPECT_EQ(phone->isOpen, !closeButton);
    EXPECT_EQ(phone->isOpenApp, closeButton) << "a closed phone keeps its app for the next opening";
    EXPECT_TRUE(back->interactable());
    EXPECT_TRUE(close->interactable());
    EXPECT_FALSE(AnyToolGreyed());
  }
}

TEST_F(BuildingAppFrameTest, AFollowUpRunsOnceAfterTheClose) {
  FurnishForClose();
  int runs = 0;
  for (int round = 0; round < 2; ++round) {
    OpenThroughPhone();
    // Queued in the first round only. The count is 1 after round 0 and must still be 1 after round
    // 1, which shows that a follow-up is dropped once it has run.
    if (round == 0) app->AddActionToCloseAfterNavixScan([&] { ++runs; });
    phone->CloseUIApp();
    ASSERT_TRUE(FinishClose());
    EXPECT_EQ(runs, 1);
  }
}

// A close asked again during its rescan (the open-menu key, a café shortcut, the app's caller) or
// asked during someone else's rescan finishes once, as first asked (back or close button), with
// the latest follow-up.
TEST_F(BuildingAppFrameTest, ACloseDuringARescanFinishesOnce) {
  FurnishForClose();
  auto& other = Create("Other", &phone->gameObject()).AddComponent<zeve::test::TestApp>();
  // The two rounds differ in two things at once: the first closes by the close button with the
  // app's own rescan, the second by back while a scan started elsewhere is running.
  for (bool foreignScan : {false, true}) {
    const bool viaCloseButton = !foreignScan;
    SCOPED_TRACE(foreignScan ? "back, during another rescan" : "close button, asked again");
    OpenThroughPhone();
    // The other app lives through both rounds, so its counter starts again at zero.
    other.opens = 0;
    int closes = 0, first = 0;
    zeve::Subscription counted = app->onCloseUIEvent.Subscribe([&] { ++closes; });
    // This scan belongs to the building system's caller, not to the app. The close has to wait for
    // it, which the log line checked at the end of the round confirms.
    if (foreignScan) building->StartScanMap([] {});
    // This follow-up is queued first and then replaced by the shortcut's, so it must not run:
    // first stays 0 while other.opens reaches 1.
    app->AddActionToCloseAfterNavixScan([&] { ++first; });
    if (viaCloseButton)
      phone->ClosePhoneAndApp();
    else
      phone->CloseUIApp();
    ASSERT_TRUE(app->IsCloseUnderWay());
    phone->OpenAndCloseMenu();  // the open-menu key while it closes
    EXPECT_EQ(app->isCloseUI, viaCloseButton) << "the key changes nothing of the close";
    phone->OpenAppFromCafe(&other);  // a café shortcut: its opening replaces the follow-up
    EXPECT_EQ(app->isCloseUI, viaCloseButton) << "the shortcut changes nothing of the close";
    app->CloseUI();  // asked once more by the app's own caller
    ASSERT_TRUE(FinishClose());
    // Sixty further steps give a second close, had one been queued by the repeated requests, time
    // to show up in the counts.
    Step(60);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(log.Count(" CloseApp isClosing"), 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(other.opens, 1);
    EXPECT_EQ(phone->isOpen, !viaCloseButton);
    EXPECT_EQ(phone->currentUiApp.get(), &other);
    EXPECT_TRUE(back->interactable());
    EXPECT_EQ(log.Contains("the close waits for it"), foreignScan);
    // The counts above are per round, so the lines of this one must not reach the next.
    log.Clear();
  }
}

TEST_F(BuildingAppFrameTest, AGoneAppTakesOnlyItsOwnToolClosedHandler) {
  int others = 0;
  zeve::Subscription other = building->closeBuildingModule.Subscribe([&] { ++others; });
  // The app listens to the same event as the counter here. Its removal must end its own
  // subscription and leave the other in place, so the event still arrives exactly once at the
  // counter.
  zeve::Object::Destroy(&app->gameObject());
  Step();
  building->CloseCurrentModule();
  EXPECT_EQ(others, 1);
}

}  // namespace
