/*
 * Feeds scripted key, mouse and touch events to the actions of one JSON asset and checks the
 * phases they go through. RunInput plays a script on an InputTestFeeder, the asset's actions raise
 * their callbacks, and Transcript turns these into text such as "Fire.started@0" that a test
 * compares as a whole. Times come from the script: "frame:0.1" moves the clock on by 0.1 seconds.
 * The fixture subscribes the transcript before it enables the asset, so that no phase goes
 * unrecorded.
 */
#include "Engine/Input/InputAction.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/InputTestFeeder.h"
#include "support/InputScript.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

// Each action is there for a certain rule. Charge sets its own hold time while Walk leaves it to
// the default, Grab and Fire differ in the initial state check, and Tap has both a mouse and a
// touch binding. The parts of a composite stand directly after it. The map "Empty" has no actions,
// so a lookup in it must miss.
constexpr const char* kAsset = R"json({
  "name": "Test",
  "maps": [{
    "name": "Game", "id": "map-1",
    "actions": [
      {"name": "Fire", "type": "Button", "id": "fire-id"},
      {"name": "Look", "type": "Value", "initialStateCheck": true},
      {"name": "Charge", "type": "Button", "interactions": "Hold(duration=0.5)"},
      {"name": "Walk", "type": "Button", "interactions": "Hold"},
      {"name": "Steer", "type": "Value"},
      {"name": "Combo", "type": "Button"},
      {"name": "Point", "type": "PassThrough"},
      {"name": "Tap", "type": "Button"},
      {"name": "Grab", "type": "Button", "initialStateCheck": true}
    ],
    "bindings": [
      {"path": "<Keyboard>/space", "action": "Fire"},
      {"path": "<Mouse>/delta", "action": "Look"},
      {"path": "<Keyboard>/h", "action": "Charge"},
      {"path": "<Keyboard>/w", "action": "Walk"},
      {"name": "2D Vector", "path": "2DVector", "action": "Steer", "isComposite": true},
      {"name": "left", "path": "<Keyboard>/a", "action": "Steer", "isPartOfComposite": true},
      {"name": "right", "path": "<Keyboard>/d", "action": "Steer", "isPartOfComposite": true},
      {"name": "up", "path": "<Keyboard>/upArrow", "action": "Steer", "isPartOfComposite": true},
      {"name": "Shift+E", "path": "OneModifier", "action": "Combo", "isComposite": true},
      {"name": "modifier", "path": "<Keyboard>/shift", "action": "Combo", "isPartOfComposite": true},
      {"name": "binding", "path": "<Keyboard>/e", "action": "Combo", "isPartOfComposite": true},
      {"path": "<Mouse>/position", "action": "Point"},
      {"path": "<Mouse>/leftButton", "action": "Tap"},
      {"path": "<Touchscreen>/Press", "action": "Tap"},
      {"path": "<Keyboard>/g", "action": "Grab"}
    ]
  }, {"name": "Empty"}]
})json";

// Records every phase of every action as "Name.phase@time".
class Transcript {
 public:
  explicit Transcript(InputActionAsset& asset) {
    for (const auto& map : asset.actionMaps())
      for (const auto& a : map->actions()) {
        a->started.Add([this](const InputActionContext& c) { Note(c, "started"); });
        a->performed.Add([this](const InputActionContext& c) { Note(c, "performed"); });
        a->canceled.Add([this](const InputActionContext& c) { Note(c, "canceled"); });
      }
  }
  // Swapping empties the stored text, so the next call returns only what was raised since this
  // one.
  std::string Take() {
    std::string out;
    out.swap(text_);
    return out;
  }

 private:
  void Note(const InputActionContext& c, const char* phase) {
    char time[32];
    // %g drops trailing zeros and keeps six significant digits, so the expected strings can say
    // "@0" and "@0.1" and small rounding errors in the clock do not show.
    std::snprintf(time, sizeof time, "%g", c.time);
    text_ += (text_.empty() ? "" : " ") + c.action->name() + "." + phase + "@" + time;
  }
  std::string text_;
};

class InputActionTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override {
    asset = InputActionAsset::FromJson(kAsset);
    ASSERT_TRUE(asset);
    transcript = std::make_unique<Transcript>(*asset);
    asset->Enable();
  }
  // Dereferences the result without a check, so the name must be one that kAsset defines.
  InputAction& A(const char* name) { return *asset->FindAction(name); }

  // Declared first, so it is built before the asset and destroyed after it.
  InputTestFeeder feeder;
  std::unique_ptr<InputActionAsset> asset;
  std::unique_ptr<Transcript> transcript;
};

struct PhaseCase {
  const char* name;
  const char* script;
  const char* expected;
};

TEST_F(InputActionTest, InjectedSequencesRaiseThesePhases) {
  // A hold is stamped with the moment it was due, not with the frame that noticed it: h held over
  // a frame of 0.6 performs at 0.5. Walk has no time of its own and performs at 0.4, which the
  // second frame passes at 0.39 + 0.02 = 0.41. In the mouse and touch case the action stays
  // pressed until the last control is released, so it is canceled once, at 0.1. Look is canceled
  // one frame after a movement, because a delta lasts for a single frame.
  const PhaseCase cases[] = {
      {"button press and release", "+k:space frame:0.1 -k:space",
       "Fire.started@0 Fire.performed@0 Fire.canceled@0.1"},
      {"key repeat is no new press", "+k:space update +k:space -k:space",
       "Fire.started@0 Fire.performed@0 Fire.canceled@0"},
      {"hold released early", "+k:h frame:0.3 -k:h", "Charge.started@0 Charge.canceled@0.3"},
      {"hold held past its time", "+k:h frame:0.6 -k:h",
       "Charge.started@0 Charge.performed@0.5 Charge.canceled@0.6"},
      {"hold timer fires between events of one update", "+k:h wait:0.7 -k:h",
       "Charge.started@0 Charge.performed@0.5 Charge.canceled@0.7"},
      {"hold without a time uses the default", "+k:w frame:0.39 frame:0.02",
       "Walk.started@0 Walk.performed@0.4"},
      {"modifier then button", "+k:leftShift +k:e -k:e -k:leftShift",
       "Combo.started@0 Combo.performed@0 Combo.canceled@0"},
      {"button then modifier is not the combination", "+k:e +k:rightShift -k:e", ""},
      {"either shift is the modifier", "+k:rightShift +k:e", "Combo.started@0 Combo.performed@0"},
      {"mouse and touch drive one action once", "+m:left +t1@5,5 -m:left frame:0.1 -t1",
       "Tap.started@0 Tap.performed@0 Tap.canceled@0.1"},
      {"focus loss releases what is held", "+k:space update focuslost",
       "Fire.started@0 Fire.performed@0 Fire.canceled@0"},
      {"pass-through reports every change", "m>1,1 m>2,2",
       "Look.started@0 Look.performed@0 Point.performed@0 Look.performed@0 Point.performed@0"},
      {"a delta ends with its frame", "m>3,4 frame:0.02",
       "Look.started@0 Look.performed@0 Point.performed@0 Look.canceled@0.02"},
      {"events stamped later wait for their time", "wait:0.2 +k:space wait:-0.2 update", ""},
  };
  for (const PhaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    InputTestFeeder fresh;  // new clock and devices per case
    // Some cases end with a key still down, such as "either shift is the modifier". Disabling ends
    // those actions, so that the next case starts with none in progress.
    asset->Disable();
    asset->Enable();
    transcript->Take();  // cancels of the last case
    test::RunInput(fresh, c.script);
    EXPECT_EQ(transcript->Take(), c.expected);
  }
}

TEST_F(InputActionTest, DisablingCancelsAndAHeldKeyIsIgnoredAfterReEnabling) {
  test::RunInput(feeder, "+k:space");
  EXPECT_TRUE(A("Fire").IsPressed());
  A("Fire").Disable();
  EXPECT_EQ(A("Fire").phase(), InputActionPhase::Disabled);
  EXPECT_FALSE(A("Fire").IsPressed());
  A("Fire").Enable();
  // Space is still down when Fire is enabled again, so its release at 0.1 raises nothing. The
  // press at 0.2, after two frames of 0.1, is the first that counts.
  test::RunInput(feeder, "frame:0.1 -k:space frame:0.1 +k:space");
  EXPECT_EQ(transcript->Take(), "Fire.started@0 Fire.performed@0 Fire.canceled@0 Fire.started@0.2 Fire.performed@0.2");
}

TEST_F(InputActionTest, InitialStateCheckActsOnAKeyAlreadyHeld) {
  asset->Disable();
  // Both keys go down while the asset is disabled, so neither press raises a phase of its own.
  test::RunInput(feeder, "+k:g +k:space");
  asset->Enable();
  test::RunInput(feeder, "frame:0.1");
  // Grab checks its initial state; Fire does not.
  EXPECT_EQ(transcript->Take(), "Grab.started@0 Grab.performed@0");
}

TEST_F(InputActionTest, CallbackThatDisablesItsActionCancelsItInsteadOfPerforming) {
  // The callback runs while the press is being handled. Once it returns, the action must notice
  // that it is disabled and not go on to performed.
  A("Fire").started.Add([this](const InputActionContext&) { A("Fire").Disable(); });
  test::RunInput(feeder, "+k:space");
  EXPECT_EQ(transcript->Take(), "Fire.started@0 Fire.canceled@0");
  EXPECT_FALSE(A("Fire").enabled());
}

TEST_F(InputActionTest, CompositeValuesAndReadings) {
  test::RunInput(feeder, "+k:a");
  EXPECT_EQ(A("Steer").ReadVector2(), (Vector2{-1, 0}));
  test::RunInput(feeder, "+k:upArrow");
  Vector2 v = A("Steer").ReadVector2();
  // Left and up together make (-1, 1), which is scaled to length 1: each part becomes 1 / sqrt(2)
  // = 0.7071.
  EXPECT_NEAR(v.x, -0.7071f, 1e-3);
  EXPECT_NEAR(v.y, 0.7071f, 1e-3);
  test::RunInput(feeder, "-k:upArrow +k:d");  // left and right cancel out
  // Two keys are down, but -1 and +1 add up to zero, and for the action's phase a zero value
  // counts as nothing pressed.
  EXPECT_EQ(A("Steer").phase(), InputActionPhase::Waiting);
  EXPECT_EQ(A("Steer").ReadVector2(), (Vector2{}));
  test::RunInput(feeder, "m>3,4");
  // Reading a vector as a float gives its length: sqrt(3 * 3 + 4 * 4) = 5.
  EXPECT_FLOAT_EQ(A("Look").ReadFloat(), 5.0f);
}

TEST_F(InputActionTest, EnablingPerActionMapAndAsset) {
  InputActionMap* game = asset->FindActionMap("Game");
  ASSERT_TRUE(game);
  game->Disable();
  EXPECT_FALSE(game->enabled());
  EXPECT_FALSE(asset->enabled());
  A("Fire").Enable();
  // One enabled action is enough for its map to count as enabled.
  EXPECT_TRUE(game->enabled());
  // h is pressed as well to show that Charge, in the same map, stayed disabled when only Fire was
  // enabled.
  test::RunInput(feeder, "+k:space +k:h");
  EXPECT_EQ(transcript->Take(), "Fire.started@0 Fire.performed@0");
  asset->Enable();
  for (const auto& a : game->actions()) EXPECT_TRUE(a->enabled()) << a->name();
}

TEST_F(InputActionTest, FindByNamePathOrIdAndReportMisses) {
  EXPECT_EQ(asset->FindAction("Game/Fire"), &A("Fire"));
  EXPECT_EQ(asset->FindAction("fire-id"), &A("Fire"));
  EXPECT_EQ(asset->FindActionMap("map-1"), asset->FindActionMap("Game"));
  LogCapture log;
  EXPECT_EQ(asset->FindAction("Jump"), nullptr);
  // Must be checked before the lookups below, which pass true and so log their misses. Without
  // that argument a miss only returns null.
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_EQ(asset->FindAction("Jump", true), nullptr);
  // Fire exists, but in the map "Game". The map part of the path has to count, so this must not
  // fall back to the bare name.
  EXPECT_EQ(asset->FindAction("Empty/Fire", true), nullptr);
  EXPECT_TRUE(log.Contains("Cannot find action \"Jump\" in \"Test\""));
  EXPECT_TRUE(log.Contains("Cannot find action \"Empty/Fire\""));
}

TEST_F(InputActionTest, ClonesAreIndependent) {
  std::unique_ptr<InputActionAsset> copy = asset->Clone();
  Transcript copyTranscript(*copy);
  // The copy starts disabled although the asset it was made from is enabled.
  EXPECT_FALSE(copy->enabled());
  test::RunInput(feeder, "+k:space -k:space");
  EXPECT_EQ(copyTranscript.Take(), "");
  // Throws away what the press above raised in the asset itself, so that the later check sees only
  // what follows the switch.
  transcript->Take();

  copy->Enable();
  asset->Disable();
  test::RunInput(feeder, "+k:space");
  EXPECT_EQ(copyTranscript.Take(), "Fire.started@0 Fire.performed@0");
  EXPECT_EQ(transcript->Take(), "");
  EXPECT_FALSE(asset->FindAction("Fire")->enabled());
}

TEST_F(InputActionTest, DestroyingAnEnabledAssetLeavesTheSystemSound) {
  std::unique_ptr<InputActionAsset> copy = asset->Clone();
  copy->Enable();
  test::RunInput(feeder, "+k:h");
  copy.reset();  // a pending hold timer and a registration go with it
  // This frame passes the moment, 0.5, at which both holds were due. The remaining asset must
  // still perform then, and nothing may be left of the copy for the timer to act on.
  test::RunInput(feeder, "frame:1 -k:h");
  EXPECT_EQ(transcript->Take(), "Charge.started@0 Charge.performed@0.5 Charge.canceled@1");
}

TEST_F(InputActionTest, PointerPrefersTheTouch) {
  test::RunInput(feeder, "m>100,50");
  EXPECT_EQ(InputSystem::PointerPosition(), (Vector2{100, 50}));
  // Touch 7 went down first and is the primary one, so the pointer follows it and neither the
  // mouse nor touch 8.
  test::RunInput(feeder, "+t7@10,20 +t8@30,40");
  EXPECT_EQ(InputSystem::PointerPosition(), (Vector2{10, 20}));
  test::RunInput(feeder, "-t7");  // the other finger becomes primary
  EXPECT_EQ(InputSystem::PointerPosition(), (Vector2{30, 40}));
  test::RunInput(feeder, "-t8");
  // The mouse has not moved since, so its last position returns once no finger is down.
  EXPECT_EQ(InputSystem::PointerPosition(), (Vector2{100, 50}));
}

}  // namespace
}  // namespace zeve
