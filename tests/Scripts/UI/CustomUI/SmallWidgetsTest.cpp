// The phone's small widgets: the held button's repeats, the swipe pager and the label of many
// terms.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include "Engine/Localization/Localization.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIFixture.h"
#include "Scripts/UI/CustomUI/LongClickButton.h"
#include "Scripts/UI/CustomUI/MultiTermInOneLocalize.h"
#include "Scripts/UI/CustomUI/ScrollController.h"

namespace zeve::test {
namespace {

class SmallWidgetsTest : public UIFixture {};

// Hold times are counted in hold periods of 0.5 s. Holding for 2.5 periods is 1.25 s, so it fires
// at 0.5 s and 1.0 s, and the release adds nothing. Holding for 0.3 periods is 0.15 s, too short
// to fire, so the release itself fires once.
TEST_F(SmallWidgetsTest, ALongClickRepeatsWhileHeldAndATapActsOnce) {
  struct Case {
    float heldPeriods;
    int whileHeld, afterRelease;
  } cases[] = {{2.5f, 2, 2}, {0.3f, 0, 1}, {1.2f, 1, 1}};
  for (const Case& c : cases) {
    GameObject& go = Box("Hold");
    LongClickButton& b = go.AddComponent<LongClickButton>();
    b.requiredHoldDuration = 0.5f;
    int fired = 0;
    b.onLongClick.Add([&] { ++fired; });
    Frame();
    feeder.MouseMove(Screen({0, 0}));
    feeder.MouseDown(MouseButton::Left);
    feeder.Update();
    // Small steps of 0.01 s let the repeats fall due one by one during the hold, as they would
    // over real frames.
    world.StepSeconds(c.heldPeriods * b.requiredHoldDuration, 0.01f);
    EXPECT_EQ(fired, c.whileHeld) << c.heldPeriods;
    feeder.MouseUp(MouseButton::Left);
    feeder.Update();
    EXPECT_EQ(fired, c.afterRelease) << c.heldPeriods;
    // Each round puts its box in the same place, so the old button must be gone before the next
    // press.
    go.SetActive(false);
  }
}

TEST_F(SmallWidgetsTest, TheSwipePagerStopsAtItsEndsAndSnapsBackOnShortSwipes) {
  GameObject& pager = Box("Pager", nullptr, {0, 0}, {800, 400});
  GameObject& strip = Node("Strip", &pager);
  ScrollController& s = pager.AddComponent<ScrollController>();
  s.maxItem = 3;
  s.itemStep = {0, 400, 0};
  s.moveTime = 0.1f;
  s.itemRect = RectTransform::Of(strip);
  s.Awake();  // the strip was given after the object woke
  Frame();
  // A fifteenth of 1920 is 128, so below a swipe of 200 turns the page and one of 60 does not.
  EXPECT_NEAR(s.dragThreshold, 1920.0f / 15, 1e-3f);

  // One full drag from the screen's centre. The wait of 0.15 s outlasts moveTime (0.1 s), so the
  // strip has come to rest before its position is read.
  auto swipe = [&](float dy) {
    feeder.MouseMove(Screen({0, 0}));
    feeder.MouseDown(MouseButton::Left);
    feeder.Update();
    feeder.MouseMove(Screen({0, 0}) + Vector2{0, dy});
    feeder.Update();
    feeder.MouseUp(MouseButton::Left);
    feeder.Update();
    world.StepSeconds(0.15f);
  };
  swipe(200);  // down the screen: the next item
  EXPECT_EQ(s.currentItem, 2);
  swipe(60);  // shorter than a fifteenth of the width
  EXPECT_EQ(s.currentItem, 2);
  EXPECT_NEAR(RectTransform::Of(strip)->anchoredPosition().y, 400, 1e-3f) << "snapped back";
  // The first of these goes from item 2 to 3, the second runs into maxItem. The strip rests at
  // (item - 1) * 400, which is 800 for item 3.
  swipe(200);
  swipe(200);
  EXPECT_EQ(s.currentItem, 3) << "the last item ignores Next";
  EXPECT_NEAR(RectTransform::Of(strip)->anchoredPosition().y, 800, 1e-3f);
  swipe(-200);
  EXPECT_EQ(s.currentItem, 2);
}

TEST_F(SmallWidgetsTest, ATemplateShowsEachListedTermAndLeavesOthersAsWritten) {
  Localization::LoadFrom(ZEVE_SOURCE_DIR "/tests/Scripts/UI/CustomUI/Localization");
  ASSERT_TRUE(Localization::SetLanguage("en"));
  GameObject& go = Box("Label");
  // The label stays inactive until its template and terms are set, so it first wakes with both in
  // place.
  go.SetActive(false);
  go.AddComponent<Text>();
  MultiTermInOneLocalize& label = go.AddComponent<MultiTermInOneLocalize>();
  label.templateText = "[dish] with [side], [dish]! [drink]";
  // "drink" is left out of the list on purpose: its brackets must survive in both languages.
  label.Terms = {{"dish", LocalizedString("Test/Soup")}, {"side", LocalizedString("Test/Bread")}};
  go.SetActive(true);
  EXPECT_EQ(go.GetComponent<Text>()->text(), "Soup with Bread, Soup! [drink]");
  ASSERT_TRUE(Localization::SetLanguage("ru"));
  EXPECT_EQ(go.GetComponent<Text>()->text(), "Суп with Хлеб, Суп! [drink]") << "again on a language change";
}

}  // namespace
}  // namespace zeve::test
