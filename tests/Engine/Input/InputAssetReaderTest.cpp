/*
 * Checks how InputActionAsset::FromJson deals with two grades of bad input. A document whose
 * structure is wrong gives no asset and a logged error. A sound document with unusable entries
 * still gives an asset: each problem is logged, the entry is left out and the rest is kept.
 */
#include "Engine/Input/InputAssetReader.h"

#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputActionAsset.h"

namespace zeve {
namespace {

struct BadAsset {
  const char* text;
  const char* error;  // part of the logged error
};

TEST(InputAssetReaderTest, DamagedAssetsAreRefusedWithAClearError) {
  const BadAsset cases[] = {
      {"{\"maps\": [", "not valid JSON"},
      {"[]", "must be a JSON object"},
      {"{\"name\": \"X\"}", "no \"maps\" list"},
      {"{\"maps\": [{\"actions\": []}]}", "map 0 has no name"},
      {"{\"maps\": [{\"name\": \"M\", \"actions\": [{\"name\": \"A\", \"type\": \"Trigger\"}]}]}",
       "unknown type \"Trigger\""},
      {"{\"maps\": [{\"name\": \"M\", \"actions\": [{\"name\": 3}]}]}", "\"name\" must be a string"},
      {"{\"maps\": [{\"name\": \"M\", \"bindings\": {}}]}", "\"bindings\" must be a list"},
      {"{\"maps\": [{\"name\": \"M\", \"actions\": [{\"name\": \"A\", \"initialStateCheck\": \"yes\"}]}]}",
       "must be true or false"},
      {"{\"maps\": [], \"controlSchemes\": [{\"name\": \"PC\", \"devices\": [7]}]}", "a device must be an object"},
  };
  for (const BadAsset& c : cases) {
    SCOPED_TRACE(c.text);
    // Made anew for each case, so that the message of an earlier case can't satisfy the checks of
    // this one.
    LogCapture log;
    EXPECT_EQ(InputActionAsset::FromJson(c.text), nullptr);
    EXPECT_TRUE(log.Contains("Cannot read input asset")) << log.Text();
    EXPECT_TRUE(log.Contains(c.error)) << log.Text();
  }
}

TEST(InputAssetReaderTest, UnusableBindingsAreLoggedAndLeftOut) {
  // Each binding but the last has one fault. The part "up" follows a composite that is itself
  // refused, so it is dropped too, and "left" belongs to another action that has no composite at
  // all. B's interactions are read one by one, split at the semicolon, so the unknown "Tap" does
  // not take "Hold" with it.
  const char* text = R"json({"name": "T", "maps": [{"name": "M",
    "actions": [{"name": "A"}, {"name": "A"}, {"name": "B", "interactions": "Tap;Hold(duration=x)"}],
    "bindings": [
      {"path": "<Keyboard>/nope", "action": "A"},
      {"path": "<Gamepad>/south", "action": "A"},
      {"path": "<Touchscreen>/touch12/press", "action": "A"},
      {"path": "3DVector", "action": "A", "isComposite": true},
      {"name": "up", "path": "<Keyboard>/w", "action": "A", "isPartOfComposite": true},
      {"name": "left", "path": "<Keyboard>/a", "action": "B", "isPartOfComposite": true},
      {"path": "<Keyboard>/b", "action": "Missing"},
      {"path": "<Keyboard>/k", "action": "A"}
    ]}]})json";
  LogCapture log;
  auto asset = InputActionAsset::FromJson(text);
  ASSERT_TRUE(asset);
  EXPECT_TRUE(log.Contains("two actions named \"A\""));
  EXPECT_TRUE(log.Contains("unknown control \"<Keyboard>/nope\""));
  EXPECT_TRUE(log.Contains("unknown control \"<Gamepad>/south\""));
  EXPECT_TRUE(log.Contains("unknown control \"<Touchscreen>/touch12/press\""));
  EXPECT_TRUE(log.Contains("unknown composite \"3DVector\""));
  EXPECT_TRUE(log.Contains("no composite before it"));
  EXPECT_TRUE(log.Contains("unknown interaction \"Tap\""));
  EXPECT_TRUE(log.Contains("cannot read the parameters \"duration=x\""));
  EXPECT_TRUE(log.Contains("names no action (\"Missing\")"));
  InputAction* a = asset->FindAction("A");
  // Of the two actions named "A" one is kept, so the name must still be found.
  ASSERT_TRUE(a);
  // This is an ASSERT because bindings()[0] is read next.
  ASSERT_EQ(a->bindings().size(), 1u);  // only <Keyboard>/k survives
  EXPECT_EQ(a->bindings()[0].control, InputControl::ForKey(Key::K));
  EXPECT_TRUE(asset->FindAction("B")->hasHold());  // Hold with the default time
}

}  // namespace
}  // namespace zeve
