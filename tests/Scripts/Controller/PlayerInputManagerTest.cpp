/*
 * Feeds scripted key, mouse and touch input through world frames into a PlayerInputManager and
 * checks what it raises. The fixture subscribes a recorder to the hub's actions; each event
 * appends a word to one string, and Take returns and empties it, so a check sees the events since
 * the last Take in the order they came. Play runs the scripts at a fixed sixteenth of a second per
 * frame, which lets hold and repeat times be counted in frames. Where several switches act on the
 * same keys, the tests also read the enabled state of the input actions directly.
 */
#include "Scripts/Controller/PlayerInputManager.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/InputTestFeeder.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Save/SaveSystem.h"
#include "support/InputScript.h"
#include "support/TestWorld.h"

using Controller::PlayerInputManager;

namespace {

constexpr float kStep = 1.0f / 16;  // exact in binary, so timer sums are too

class PlayerInputManagerTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  PlayerInputManagerTest() : TestWorld(kStep) {
    zeve::GameObject& go = world.Create("Input");
    // The object is inactive while the two times are set, so they are in place before it is
    // switched on. Listen comes last, so nothing raised by switching on is recorded.
    go.SetActive(false);
    hub = &go.AddComponent<PlayerInputManager>();
    hub->holdTime = 0.5f;
    hub->duration = 0.125f;
    go.SetActive(true);
    Listen();
  }

  void Listen() {
    // The returned lambdas keep the bare pointer, so only string literals or other text that
    // outlives the hub's actions may be passed.
    auto note = [this](const char* what) { return [this, what] { Note(what); }; };
    auto noteBool = [this](const char* yes, const char* no) {
      return [this, yes, no](bool v) { Note(v ? yes : no); };
    };
    hub->resetAction.Add(note("reset"));
    hub->escAction.Add(note("esc"));
    hub->openMenuAction.Add(note("openMenu"));
    hub->moveFurnitureAction.Add(note("moveFurniture"));
    hub->flipFurnitureAction.Add(note("flipFurniture"));
    hub->copyFurnitureAction.Add(note("copyFurniture"));
    hub->sellFurnitureAction.Add(note("sellFurniture"));
    hub->onSetEnableInputAction.Add(note("setEnable"));
    hub->zoomAction.Add(noteBool("zoom:out", "zoom:in"));
    hub->uiZoomAction.Add(noteBool("uiZoom:out", "uiZoom:in"));
    hub->moveAction.Add(noteBool("move:up", "move:down"));
  }
  void Note(const char* what) { events += (events.empty() ? "" : " ") + std::string(what); }
  std::string Take() {
    std::string out;
    out.swap(events);
    return out;
  }

  // Key words as in InputScript; "f:N" runs N frames, "ts:S" sets the time scale.
  void Play(const std::string& script) {
    // Key words only queue input; frames pass at "f:N" words and in the single step at the end.
    // "+k:e -k:e +k:q -k:q" therefore arrives within one frame, and both presses must still be
    // seen.
    std::istringstream words(script);
    std::string w;
    while (words >> w) {
      if (w.rfind("+k:", 0) == 0) feeder.KeyDown(zeve::test::ParseKey(w.substr(3)));
      else if (w.rfind("-k:", 0) == 0) feeder.KeyUp(zeve::test::ParseKey(w.substr(3)));
      else if (w.rfind("f:", 0) == 0) world.Step(std::stoi(w.substr(2)));
      else if (w.rfind("ts:", 0) == 0) zeve::Time::timeScale = std::stof(w.substr(3));
      else ADD_FAILURE() << "unknown word " << w;
    }
    // Delivers what was queued after the last "f:N"; without it a script ending in a key word
    // would have no effect yet when the caller checks.
    world.Step();
  }

  // As a member it is built after the TestWorld base and before the constructor body, and
  // destroyed before that base.
  zeve::InputTestFeeder feeder{zeve::InputTestFeeder::Clock::FrameLoop};
  PlayerInputManager* hub = nullptr;
  std::string events;
};

// The row held for 23 frames counts like this: one move on the press, then repeats at frames 10,
// 13, 16, 19 and 22, six in all. The row released after 6 frames lets go before the 8 frames that
// make up the hold time.
TEST_F(PlayerInputManagerTest, KeySequencesRaiseTheseEvents) {
  struct Case {
    const char* name;
    const char* script;
    const char* expected;
  };
  // Hold 0.5 s, repeat 0.125 s, frames of 1/16 s: the first repeat comes at frame 10, then
  // every third frame (one frame passes between the timer reaching zero and the repeat).
  const Case cases[] = {
      {"a tap moves once", "+k:w f:1 -k:w f:24", "move:up"},
      {"arrows move too", "+k:downArrow f:1 -k:downArrow", "move:down"},
      {"a hold repeats every duration", "+k:w f:23 -k:w f:10",
       "move:up move:up move:up move:up move:up move:up"},
      {"released before the hold time", "+k:s f:6 -k:s f:24", "move:down"},
      {"both keys held give no repeats", "+k:w +k:s f:24 -k:w -k:s", "move:up move:down"},
      {"time scale 0 gives no repeats", "ts:0 +k:w f:24 -k:w", "move:up"},
      {"E and Q zoom the window", "+k:e -k:e +k:q -k:q", "zoom:in zoom:out"},
      {"Shift+E and Shift+Q change only the interface", "+k:leftShift f:1 +k:e -k:e +k:q -k:q -k:leftShift",
       "uiZoom:in uiZoom:out"},
      {"after Shift E zooms again", "+k:rightShift +k:e -k:e -k:rightShift f:1 +k:e", "uiZoom:in zoom:in"},
      {"R resets", "+k:r", "reset"},
      {"furniture keys", "+k:z +k:x +k:c +k:v", "moveFurniture flipFurniture copyFurniture sellFurniture"},
      {"Escape and Space start off", "+k:escape +k:space", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The time scale is global and one row leaves it at 0, which would stop the repeats of later
    // rows.
    zeve::Time::timeScale = 1;
    Play(c.script);
    EXPECT_EQ(Take(), c.expected);
    zeve::InputEvent lost;
    lost.type = zeve::InputEventType::FocusLost;
    feeder.Inject(lost);  // let go of everything before the next case
    world.Step();
    // Drops whatever letting go of the keys raised, so the next row starts with an empty record.
    Take();
  }
}

// Shift takes E and Q away from the window zoom and its release gives them back. The release must
// not undo another switch that turned them off in the meantime, and must still give them back when
// that switch is on again.
TEST_F(PlayerInputManagerTest, ReleasingShiftKeepsTheZoomKeysOffWhereTheyWereSwitchedOff) {
  Play("+k:leftShift");
  hub->SetZoomTaskbarUISizeInput(false);  // full-screen mode while Shift is held
  Play("-k:leftShift f:1 +k:e -k:e");
  EXPECT_FALSE(hub->zoomInInput->enabled());
  EXPECT_FALSE(hub->zoomOutInput->enabled());
  EXPECT_EQ(Take(), "");

  hub->SetZoomTaskbarUISizeInput(true);
  Play("+k:rightShift");
  hub->SetControlPlayerInput(false);  // a text field takes the keyboard while Shift is held
  EXPECT_FALSE(hub->zoomInInput->enabled());
  hub->SetControlPlayerInput(true);
  Play("-k:rightShift f:1 +k:q");
  // One setEnable for each of the two SetControlPlayerInput calls; Q then zooms because the keys
  // were on again when Shift was let go.
  EXPECT_EQ(Take(), "setEnable setEnable zoom:out");
}

TEST_F(PlayerInputManagerTest, SwitchingKeyGroups) {
  hub->SetControlPlayerInput(false);
  hub->SetZoomTaskbarUISizeInput(true);  // changes nothing while the keyboard copy is off
  EXPECT_FALSE(hub->zoomInInput->enabled());
  EXPECT_FALSE(hub->isControlPlayerInputEnable);
  Play("+k:e +k:r");
  EXPECT_EQ(Take(), "setEnable");
  // Let go while the copy is still off, so that later presses of these keys count as new ones.
  Play("-k:e -k:r");

  hub->SetControlPlayerInput(true);  // everything, Escape and Space included
  for (zeve::InputAction* a : hub->controlPlayerInput->actions()) EXPECT_TRUE(a->enabled()) << a->name();
  Play("+k:escape +k:space -k:escape -k:space");
  EXPECT_EQ(Take(), "setEnable esc openMenu");

  hub->SetOpenMenuInput(false);
  Play("+k:escape +k:space +k:r");
  hub->SetOpenMenuInput(true);
  hub->SetEscInput(false);
  hub->SetSpaceBarInput(false);
  Play("-k:escape -k:space -k:r f:1 +k:escape +k:space +k:r");
  // R is pressed twice in this block but resets once, while Escape and Space raise nothing in
  // either round.
  EXPECT_EQ(Take(), "reset");
  hub->PlayerInputSetEnable(true);
  EXPECT_EQ(Take(), "setEnable");
}

TEST_F(PlayerInputManagerTest, FourIndependentCopies) {
  PlayerInput* copies[] = {hub->playerInput.get(), hub->buildingPlayerInput.get(), hub->warningPopupPlayerInput.get(),
                           hub->controlPlayerInput.get()};
  // A set of pointers, so two copies sharing one asset would bring the size below 4.
  std::set<zeve::InputActionAsset*> assets;
  for (PlayerInput* c : copies) assets.insert(c->asset());
  EXPECT_EQ(assets.size(), 4u);
  EXPECT_TRUE(hub->playerInput->PlayerActionMaps.LeftClick->enabled());
  EXPECT_TRUE(hub->buildingPlayerInput->PlayerActionMaps.LeftClick->enabled());
  EXPECT_FALSE(hub->warningPopupPlayerInput->PlayerActionMaps.LeftClick->enabled());
  EXPECT_FALSE(hub->escapeInput->enabled());
  EXPECT_TRUE(hub->playerInput->PlayerActionMaps.Cancel->enabled());
  EXPECT_EQ(hub->moveDir, hub->controlPlayerInput->PlayerActionMaps.MoveCamera);

  // Switching off the keyboard copy must leave the mouse actions of the other copies working.
  hub->SetControlPlayerInput(false);
  EXPECT_TRUE(hub->playerInput->PlayerActionMaps.LeftClick->enabled());
  EXPECT_TRUE(hub->buildingPlayerInput->asset()->enabled());
}

TEST_F(PlayerInputManagerTest, MousePositionGoesThroughTheCameraAndATouchWins) {
  zeve::LogCapture log;
  // With no camera in the world the answer is the zero vector and a log line, not a crash.
  EXPECT_EQ(hub->GetMousePosition(), (zeve::Vector2{}));
  EXPECT_TRUE(log.Contains("no camera to convert the pointer through"));

  zeve::Graphics::Init(zeve::GraphicsMode::None, 1280, 720);
  zeve::GameObject& main = world.Create("Main Camera");
  main.tag = "MainCamera";
  main.transform().localPosition = {1, 2, -10};
  main.AddComponent<zeve::Camera>().orthographicSize = 3.6f;  // 100 pixels a unit on the headless 1280x720 screen
  zeve::GameObject& other = world.Create("Touch Camera");
  // Placed far from the main camera, so the result alone tells which of the two converted the
  // point.
  other.transform().localPosition = {100, 0, -10};
  other.AddComponent<zeve::Camera>().orthographicSize = 3.6f;
  other.AddComponent<CameraController>();

  // Pixel y grows downwards. From the centre (640, 360) this is one unit right and one up, and
  // with the camera at (1, 2) that gives (2, 3).
  feeder.MouseMove({740, 260});  // 100 px right of and 100 px above the centre
  world.Step();
  zeve::Vector2 p = hub->GetMousePosition();
  EXPECT_NEAR(p.x, 2, 1e-4);
  EXPECT_NEAR(p.y, 3, 1e-4);

  // The centre of the screen, so the result is the touch camera's own position. The mouse has not
  // moved, which shows that the touch takes precedence.
  feeder.TouchDown(1, {640, 360});
  world.Step();
  p = hub->GetMousePosition();
  EXPECT_NEAR(p.x, 100, 1e-4);
  EXPECT_NEAR(p.y, 0, 1e-4);
}

TEST_F(PlayerInputManagerTest, DebugSwitchLogsTheEvents) {
  zeve::LogCapture log;
  Play("+k:e");
  EXPECT_FALSE(log.Contains("zoomAction"));
  Save::SaveSystem::IsShowDebug = true;
  Play("-k:e +k:q +k:space");
  hub->SetZoomTaskbarUISizeInput(false);
  // True stands for zooming out, as in Listen's recorder.
  EXPECT_TRUE(log.Contains("[PlayerInputManager] zoomAction(true)"));
  EXPECT_FALSE(log.Contains("openMenuAction"));  // Space is still off
  EXPECT_TRUE(log.Contains("SetZoomTaskbarUISizeInput, isEnable, False"));
}

}  // namespace
