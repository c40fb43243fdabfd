// How building mode hands clicks to its tool: the guards, and the quick right press that closes.
#include <gtest/gtest.h>

#include "Scripts/Building/System/BuildingModule/BuildingModuleBase.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using zeve::InputActionContext;
using zeve::InputActionPhase;
using zeve::MouseButton;

// A tool that writes down what reached it.
class RecordingTool : public System::BuildingModule::BuildingModuleBase {
 public:
  // Grows in call order, so a test can compare the whole sequence as one string.
  std::string log;
  // Press and release of the left button both arrive here, and only the phase tells them apart.
  void LeftClickMouseOnPerformed(const InputActionContext& c) override {
    log += c.phase == InputActionPhase::Started ? "L+" : "L-";
  }
  void RightClickOnStarted(const InputActionContext& c) override {
    log += "R+";
    // The base handler must still run, since the base pair of right-click handlers is what times
    // the press and closes the tool.
    BuildingModuleBase::RightClickOnStarted(c);
  }
  void RightClickOnCanceled(const InputActionContext& c) override {
    log += "R-";
    BuildingModuleBase::RightClickOnCanceled(c);
  }
};

// The fixture is itself the world, and gtest builds a new one for each test, so flags, times and
// modules changed in one test don't reach the next.
class BuildingInputTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  void SetUp() override {
    tool = &w.AddTool<RecordingTool>(w.building->gameObject());
    tool->SetEnabled(true);
    w.building->currentModule = tool;
    w.PointAt(3, 1);
  }
  // One button event with the guards as given; what the tool heard.
  std::string Deliver(bool press, MouseButton button, bool overUI, bool open, bool withTool) {
    // Without this, the press sent ahead of a release case would show up in that release's result.
    tool->log.clear();
    w.building->isOpen = open;
    w.building->currentModule = withTool ? tool : nullptr;
    w.building->pointerOverUI = overUI;  // read by the input dispatch at the start of the frame
    if (press) System::ScriptedPointer::Press(button);
    else System::ScriptedPointer::Release(button);
    // The scripted button is handed out during this step, so the three guards have to be set
    // before it.
    w.world.Step();
    return tool->log;
  }

  buildingtest::BuildingWorld& w = *this;  // the world this fixture is, by its old name
  RecordingTool* tool = nullptr;
};

TEST_F(BuildingInputTest, GuardsDecideWhichClicksReachTheTool) {
  struct Case {
    bool press;
    MouseButton button;
    bool overUI, open, withTool;
    const char* heard;
  };
  // At most one guard is against the click in each row, so an empty result shows that this guard
  // alone is enough to stop it. The right release is the exception: being over the UI doesn't stop
  // it, while closed building mode or a missing tool does.
  const Case cases[] = {
      {true, MouseButton::Left, false, true, true, "L+"},    {false, MouseButton::Left, false, true, true, "L-"},
      {true, MouseButton::Left, true, true, true, ""},       {false, MouseButton::Left, true, true, true, ""},
      {true, MouseButton::Left, false, false, true, ""},     {false, MouseButton::Left, false, true, false, ""},
      {true, MouseButton::Right, false, true, true, "R+"},   {true, MouseButton::Right, true, true, true, ""},
      {true, MouseButton::Right, false, false, true, ""},    {true, MouseButton::Right, false, true, false, ""},
      // A right press that ends over the phone still reaches the tool.
      {false, MouseButton::Right, true, true, true, "R-"},   {false, MouseButton::Right, false, false, true, ""},
      {false, MouseButton::Right, false, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.press ? "press " : "release ") << static_cast<int>(c.button) << " overUI "
                                    << c.overUI << " open " << c.open << " tool " << c.withTool);
    // Releases need a press first; it reaches the tool unguarded, then the release is judged.
    if (!c.press) Deliver(true, c.button, false, true, true);
    w.building->rightClickStartTime = zeve::Time::time;  // a long press: nothing closes
    // Time held can't be negative, so it never falls below -1 and no release in this table counts
    // as quick.
    w.building->clickThreshold = -1;
    EXPECT_EQ(Deliver(c.press, c.button, c.overUI, c.open, c.withTool), c.heard);
    tool->SetEnabled(true);
  }
}

// The handlers are called directly and no frame is stepped, so the clock holds exactly the values
// set here. A press at 10 released at 10.19 closes the tool; one released at 10.2 or 10.5 leaves
// it enabled.
TEST_F(BuildingInputTest, AQuickRightPressClosesTheToolAndALongOneDoesNot) {
  struct Case {
    double held;
    bool closes;
  };
  for (Case c : {Case{0.19, true}, Case{0.2, false}, Case{0.5, false}}) {
    SCOPED_TRACE(c.held);
    int closed = 0;
    auto token = w.building->closeBuildingModule.Add([&] { ++closed; });
    // A case that closed the tool leaves it disabled, so the next one has to switch it on again.
    tool->SetEnabled(true);
    w.building->currentModule = tool;
    zeve::Time::time = 10;
    tool->RightClickOnStarted({});
    zeve::Time::time = 10 + c.held;
    tool->RightClickOnCanceled({});
    EXPECT_EQ(closed, c.closes ? 1 : 0);
    EXPECT_EQ(tool->enabled(), !c.closes);
    // The callback holds a reference to this pass's counter, so it must be gone before the counter
    // goes out of scope.
    w.building->closeBuildingModule.Remove(token);
  }
}

TEST_F(BuildingInputTest, ClosingTheToolRaisesTheThreeCloseEventsInOrderAndKeepsBuildingModeOpen) {
  // All three callbacks append to one string, so a single comparison proves both their order and
  // that each ran once.
  std::string order;
  w.building->closeBuildingModule.Add([&] { order += "diner "; });
  w.building->closeBuildingFarmModule.Add([&] { order += "farm "; });
  w.building->closeBuildingKitchenModule.Add([&] { order += "kitchen"; });
  // Starting from Build makes the Play state checked below a result of the closing.
  w.state->ChangeStateGame(Controller::State::Build);
  w.building->CloseCurrentModule();
  EXPECT_EQ(order, "diner farm kitchen");
  EXPECT_FALSE(tool->enabled());
  EXPECT_TRUE(w.building->isOpen);
  EXPECT_EQ(w.state->currentState, Controller::State::Play);
}

TEST_F(BuildingInputTest, CreateTakesTheChairToolForChairsAndTheNormalToolOtherwise) {
  w.Build("Chair", "111_Chair_Test");
  EXPECT_EQ(w.building->currentModule, w.chair);
  EXPECT_TRUE(w.chair->enabled());
  // Built while the chair tool is still active, to show that switching tools also disables the
  // previous one.
  w.Build("Table", "101_Table_Test");
  EXPECT_EQ(w.building->currentModule, w.normal);
  EXPECT_FALSE(w.chair->enabled());
  EXPECT_EQ(w.state->currentState, Controller::State::Build);
}

}  // namespace
