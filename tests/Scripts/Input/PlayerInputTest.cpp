/*
 * Exercises PlayerInput from parsing its JSON map to delivering callbacks and surviving a bad
 * file. The tests build it from the shipped asset or from JSON text, enable it, play scripted
 * device events through an InputTestFeeder and count what the actions raise. Enabling has to come
 * before the script runs, because a disabled action counts nothing. Recorder turns the callback
 * interface into a string, so that repeats can be compared. The last test goes through
 * PlayerInputManager instead, with the resource root pointed at a temporary folder for each
 * damaged file.
 */
#include "Scripts/Input/PlayerInput.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Input/InputTestFeeder.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "support/InputScript.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using zeve::InputAction;
using zeve::InputActionBinding;
using zeve::InputActionType;

namespace {

// One expected action. Rows are matched to the parsed actions by position, so the table has to
// follow the asset's own order and not just hold the same names.
struct ActionRow {
  const char* name;
  InputActionType type;
  bool hold;
  bool initialCheck;
  size_t bindings;  // resolved bindings; a composite counts once
};

TEST(PlayerInputTest, EveryActionOfTheAssetParses) {
  // Starts capturing before PlayerInput is built, because the check at the end wants construction
  // and every lookup in between to leave no log line at all.
  zeve::LogCapture log;
  PlayerInput input;
  ASSERT_TRUE(input.asset());
  EXPECT_EQ(input.asset()->name(), "PlayerInput");
  const ActionRow rows[] = {
      {"LeftClick", InputActionType::Button, false, false, 2}, {"Drag", InputActionType::Button, false, true, 2},
      {"DragDir", InputActionType::Value, false, true, 2},     {"Reset", InputActionType::Button, false, false, 1},
      {"ZoomIn", InputActionType::Button, false, false, 1},    {"ZoomOut", InputActionType::Button, false, false, 1},
      {"MoveUp", InputActionType::Button, true, false, 2},     {"MoveDown", InputActionType::Button, true, false, 2},
      {"MoveCamera", InputActionType::Button, true, false, 1}, {"Cancel", InputActionType::Button, false, false, 1},
      {"OpenMenu", InputActionType::Button, false, false, 1},  {"MoveFurniture", InputActionType::Button, false, false, 1},
      {"FlipFurniture", InputActionType::Button, false, false, 1},
      {"CopyFurniture", InputActionType::Button, false, false, 1},
      {"SellFurniture", InputActionType::Button, false, false, 1},
      {"UIZoomIn", InputActionType::Button, false, false, 1},  {"UIZoomOut", InputActionType::Button, false, false, 1},
      {"Shift", InputActionType::Button, false, false, 1},
  };
  const auto& actions = input.PlayerActionMaps.Get()->actions();
  // An assertion that stops the test, since the loop below indexes rows with the position of each
  // parsed action and would run past the table if the asset had more.
  ASSERT_EQ(actions.size(), std::size(rows));
  for (size_t i = 0; i < actions.size(); ++i) {
    const ActionRow& r = rows[i];
    SCOPED_TRACE(r.name);
    InputAction& a = *actions[i];
    EXPECT_EQ(a.name(), r.name);
    EXPECT_EQ(a.type(), r.type);
    EXPECT_EQ(a.hasHold(), r.hold);
    EXPECT_EQ(a.initialStateCheck(), r.initialCheck);
    EXPECT_EQ(a.bindings().size(), r.bindings);
    // Compares addresses: a lookup by name has to hand out the very action held in the map, so
    // that handlers added through either route land on the same object.
    EXPECT_EQ(input.FindAction(r.name), &a);
  }
  // Shows why MoveCamera counts one binding in the table: a single composite holds two controls
  // for left and two for right, with up and down left empty.
  const InputActionBinding& move = input.PlayerActionMaps.MoveCamera->bindings()[0];
  EXPECT_EQ(move.kind, InputActionBinding::Kind::Vector2D);
  EXPECT_EQ(move.left.size(), 2u);
  EXPECT_EQ(move.right.size(), 2u);
  EXPECT_TRUE(move.up.empty() && move.down.empty());
  const InputActionBinding& zoom = input.PlayerActionMaps.UIZoomOut->bindings()[0];
  EXPECT_EQ(zoom.kind, InputActionBinding::Kind::OneModifier);
  // The list must equal exactly one key, Q, so the composite's modifier may not appear among these
  // controls.
  EXPECT_EQ(zoom.binding, std::vector{zeve::InputControl::ForKey(zeve::Key::Q)});

  // Keyboard and mouse bindings are "PC"; touches and composite heads have no group.
  for (const auto& b : input.PlayerActionMaps.Get()->bindings()) {
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test on the path.
    bool touchOrHead = b.isComposite || b.path.rfind("<Touchscreen>", 0) == 0;
    EXPECT_EQ(b.groups, touchOrHead ? "" : "PC") << b.action << " " << b.path;
  }
  // The Ui map has to exist even though it has no actions; a missing map would be a different
  // case, reported as an error in the next test.
  ASSERT_TRUE(input.Ui.Get());
  EXPECT_TRUE(input.Ui.Get()->actions().empty());
  ASSERT_TRUE(input.PCScheme());
  EXPECT_EQ(input.PCScheme()->bindingGroup, "PC");
  EXPECT_TRUE(input.PCScheme()->devices.empty());
  const zeve::InputControlScheme* phone = input.PhoneTouchScreenScheme();
  ASSERT_TRUE(phone);
  EXPECT_EQ(phone->bindingGroup, "PhoneTouchScreen");
  ASSERT_EQ(phone->devices.size(), 1u);
  EXPECT_EQ(phone->devices[0].devicePath, "<Touchscreen>");
  EXPECT_FALSE(phone->devices[0].isOptional || phone->devices[0].isOR);
  EXPECT_EQ(log.Lines().size(), 0u) << log.Text();
}

TEST(PlayerInputTest, MissingNamesAreReported) {
  zeve::LogCapture log;
  // This map defines two actions and leaves out the Ui map, the other actions and the control
  // schemes. Each gap should leave a null and the rest should keep working.
  PlayerInput input(R"json({"name": "PlayerInput", "maps": [{"name": "PlayerActionMaps",
      "actions": [{"name": "LeftClick"}, {"name": "Shift"}],
      "bindings": [{"path": "<Mouse>/leftButton", "action": "LeftClick"}]}]})json");
  EXPECT_TRUE(log.Contains("Cannot find action map \"Ui\""));
  EXPECT_TRUE(log.Contains("Cannot find action \"ZoomIn\" in map \"PlayerActionMaps\""));
  // Looks for the tail of the missing-action message with a name that is present, so a lookup that
  // reports every action would fail here.
  EXPECT_FALSE(log.Contains("\"LeftClick\" in map"));
  EXPECT_EQ(input.PlayerActionMaps.ZoomIn, nullptr);
  EXPECT_NE(input.PlayerActionMaps.LeftClick, nullptr);
  // With true as second argument a missing name gives null and also leaves the message checked on
  // the next line.
  EXPECT_EQ(input.FindAction("Nope", true), nullptr);
  EXPECT_TRUE(log.Contains("Cannot find action \"Nope\""));
  EXPECT_EQ(input.PCScheme(), nullptr);
  input.Enable();
  input.Ui.Enable();  // no map: nothing happens
  EXPECT_TRUE(input.PlayerActionMaps.enabled());

  // Text that does not parse leaves no asset at all, so Enable and FindAction have to cope with a
  // null asset as well as with missing entries.
  PlayerInput broken("{ not json");
  EXPECT_EQ(broken.asset(), nullptr);
  broken.Enable();
  EXPECT_EQ(broken.FindAction("LeftClick"), nullptr);
}

TEST(PlayerInputTest, CopiesEnableAndDisableIndependently) {
  zeve::InputTestFeeder feeder;
  PlayerInput a, b;
  int aClicks = 0, bClicks = 0;
  a.PlayerActionMaps.LeftClick->started.Add([&](const zeve::InputActionContext&) { aClicks++; });
  b.PlayerActionMaps.LeftClick->started.Add([&](const zeve::InputActionContext&) { bClicks++; });
  a.Enable();
  b.Enable();
  // Turns off one action after its whole map was enabled. Only b's copy may go quiet: the click
  // that follows counts 1 for a and 0 for b.
  b.PlayerActionMaps.LeftClick->Disable();
  zeve::test::RunInput(feeder, "+m:left -m:left");
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 0);
  a.Disable();
  // Enabling the whole input again also revives the action that was disabled on its own, so b goes
  // from 0 to 1 while a, now disabled, stays at 1.
  b.Enable();
  EXPECT_FALSE(a.PlayerActionMaps.LeftClick->enabled());
  zeve::test::RunInput(feeder, "+m:left -m:left");
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 1);
}

// Each case gives a script, the action to watch and how often it should start. Mouse and touch
// together still give one start: the touch arrives while the mouse button already holds LeftClick,
// so the action does not begin a second time.
TEST(PlayerInputTest, TouchAndMouseBothDriveClicksAndDrags) {
  struct Case {
    const char* script;
    const char* action;
    int starts;
  };
  const Case cases[] = {
      {"+m:left", "LeftClick", 1}, {"+t1@5,5", "LeftClick", 1}, {"+m:left +t1@5,5", "LeftClick", 1},
      {"+m:right", "Drag", 1},     {"+t1@5,5", "Drag", 1},      {"m>4,4", "DragDir", 1},
      {"+t1@5,5 t1>9,9", "DragDir", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // A new feeder and input for each case, because the scripts leave buttons and touches down and
    // these must not carry over into the next one.
    zeve::InputTestFeeder feeder;
    PlayerInput input;
    int starts = 0;
    input.FindAction(c.action)->started.Add([&](const zeve::InputActionContext&) { starts++; });
    input.Enable();
    zeve::test::RunInput(feeder, c.script);
    EXPECT_EQ(starts, c.starts);
  }
}

// Writes the action's name and a space for each callback, whatever its phase. One full press and
// release therefore shows as the same name three times.
struct Recorder : IPlayerActionMapsActions {
  std::string log;
  void Note(const zeve::InputActionContext& c) { log += c.action->name() + " "; }
  void OnLeftClick(const zeve::InputActionContext& c) override { Note(c); }
  void OnDrag(const zeve::InputActionContext& c) override { Note(c); }
  void OnDragDir(const zeve::InputActionContext& c) override { Note(c); }
  void OnReset(const zeve::InputActionContext& c) override { Note(c); }
  void OnZoomIn(const zeve::InputActionContext& c) override { Note(c); }
  void OnZoomOut(const zeve::InputActionContext& c) override { Note(c); }
  void OnMoveUp(const zeve::InputActionContext& c) override { Note(c); }
  void OnMoveDown(const zeve::InputActionContext& c) override { Note(c); }
  void OnMoveCamera(const zeve::InputActionContext& c) override { Note(c); }
  void OnCancel(const zeve::InputActionContext& c) override { Note(c); }
  void OnOpenMenu(const zeve::InputActionContext& c) override { Note(c); }
  void OnMoveFurniture(const zeve::InputActionContext& c) override { Note(c); }
  void OnFlipFurniture(const zeve::InputActionContext& c) override { Note(c); }
  void OnCopyFurniture(const zeve::InputActionContext& c) override { Note(c); }
  void OnSellFurniture(const zeve::InputActionContext& c) override { Note(c); }
  void OnUIZoomIn(const zeve::InputActionContext& c) override { Note(c); }
  void OnUIZoomOut(const zeve::InputActionContext& c) override { Note(c); }
  void OnShift(const zeve::InputActionContext& c) override { Note(c); }
};

TEST(PlayerInputTest, CallbackInterfacesSeeEveryPhaseOnce) {
  zeve::InputTestFeeder feeder;
  PlayerInput input;
  Recorder first, second;
  input.PlayerActionMaps.AddCallbacks(&first);
  input.PlayerActionMaps.AddCallbacks(&first);  // ignored
  // A null listener has to be accepted without effect; the log below still shows three entries for
  // one key press.
  input.PlayerActionMaps.AddCallbacks(nullptr);
  input.Enable();
  zeve::test::RunInput(feeder, "+k:r -k:r");
  EXPECT_EQ(first.log, "Reset Reset Reset ");  // started, performed, canceled
  // Setting replaces the listeners added before, so first keeps its three entries while second
  // hears the next key.
  input.PlayerActionMaps.SetCallbacks(&second);
  zeve::test::RunInput(feeder, "+k:z");
  EXPECT_EQ(first.log, "Reset Reset Reset ");
  // The key is only pressed, so there are two entries, started and performed; canceled would come
  // with the release.
  EXPECT_EQ(second.log, "MoveFurniture MoveFurniture ");
  // Removed while the key is still down, so the release that follows must not deliver its canceled
  // phase to second.
  input.PlayerActionMaps.RemoveCallbacks(&second);
  zeve::test::RunInput(feeder, "-k:z");
  EXPECT_EQ(second.log, "MoveFurniture MoveFurniture ");
}

// The asset's file as a designer or a damaged install may leave it: each is one error at start
// that names the file and what is wrong, and the game goes on without input instead of crashing.
TEST(PlayerInputTest, ADamagedAssetFileIsOneClearErrorAtStart) {
  // The shipped file is read before any case moves the resource root, because the "cut short" case
  // is made from its first half.
  const std::filesystem::path shipped = PlayerInput::AssetFile();
  std::string good;
  ASSERT_TRUE(zeve::ReadFileBytes(shipped, good)) << shipped;
  struct Case {
    const char* name;
    std::string text;  // the file's bytes; "<none>" leaves no file, "<folder>" a folder
    const char* reason;
  };
  // Each reason is a fragment the error must contain. The 200 nested arrays are balanced, so they
  // test a depth limit and not a missing bracket. The last text is 2 << 20 = 2,097,152 spaces; it
  // has to fail on size, although blank text would not parse either.
  const Case cases[] = {
      {"missing", "<none>", "cannot open (No such file or directory)"},
      {"a folder", "<folder>", "not a regular file"},
      {"empty", "", "not valid JSON"},
      {"cut short", good.substr(0, good.size() / 2), "not valid JSON"},
      {"not an object", "[1, 2]", "must be a JSON object"},
      {"too deep", std::string(200, '[') + std::string(200, ']'), "not valid JSON"},
      {"no maps", R"({"name": "PlayerInput"})", "no \"maps\" list"},
      {"an unknown action type", R"({"name": "PlayerInput", "maps": [{"name": "PlayerActionMaps",
          "actions": [{"name": "LeftClick", "type": "Sometimes"}]}]})", "unknown type \"Sometimes\""},
      {"too large", std::string(2u << 20, ' '), "file too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zeve::test::TempDir root;
    const std::filesystem::path file = root / "Data/Input/PlayerInput.json";
    // The parent folders exist in every case, so "missing" lacks the file itself and nothing above
    // it.
    std::filesystem::create_directories(file.parent_path());
    if (c.text == "<folder>") std::filesystem::create_directory(file);
    else if (c.text != "<none>") std::ofstream(file, std::ios::binary) << c.text;
    // Has to happen before the world below is created, since the manager looks for its input map
    // under this root.
    zeve::Paths::SetResourceRoot(root.path());
    {
      zeve::LogCapture log;
      zeve::test::TestWorld world;
      zeve::GameObject& go = world.Create("Input");
      auto& hub = go.AddComponent<Controller::PlayerInputManager>();
      // Three steps, so an error repeated on each step would break the count of exactly one below.
      world.Step(3);
      // The wrapper object must exist even without an asset; only what it would have looked up,
      // such as resetInput, is null.
      ASSERT_TRUE(hub.controlPlayerInput);
      EXPECT_EQ(hub.controlPlayerInput->asset(), nullptr);
      EXPECT_EQ(hub.resetInput, nullptr);
      const std::vector<zeve::LogLine> lines = log.Lines();
      int errors = 0;
      for (const zeve::LogLine& line : lines) {
        // Lines of other levels are allowed; only errors are counted and compared with the file
        // path and the reason.
        if (line.level != zeve::LogLevel::Error) continue;
        ++errors;
        EXPECT_NE(line.text.find("Cannot read the input map " + file.string()), std::string::npos) << line.text;
        EXPECT_NE(line.text.find(c.reason), std::string::npos) << line.text;
      }
      EXPECT_EQ(errors, 1) << log.Text();
    }
    // Clears the root once the world is gone and while the temporary folder is still in scope, so
    // the next case or test does not inherit this path.
    zeve::Paths::SetResourceRoot({});
  }
}

}  // namespace
