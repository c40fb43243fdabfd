// The interface's button driven through the headless event system: hover growth, the window
// focus rule, and the pick-or-scroll decision of drags inside a scroll list.
#include <gtest/gtest.h>

#include "Engine/Core/Application.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UITemplate.h"
#include "Engine/UI/UIFixture.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

namespace zeve::test {
namespace {

class CustomButtonTest : public UIFixture {
 protected:
  // Focus belongs to the application, not to this fixture, so it is set before each test and
  // restored afterwards; an unfocused case would otherwise affect later tests.
  void SetUp() override {
    UIFixture::SetUp();
    Application::SetFocused(true);
  }
  void TearDown() override { Application::SetFocused(true); }

  // A button with its counters.
  CustomButton& MakeButton(GameObject& go) {
    CustomButton& b = go.AddComponent<CustomButton>();
    // The counters live on the fixture, so several buttons made in one test add to the same
    // numbers.
    b.onPointerEnter.Add([this] { ++enters; });
    b.onSelect.Add([this] { ++selects; });
    b.onClick.Add([this] { ++clicks; });
    return b;
  }
  // A vertical list 400 x 300 at the canvas centre whose content holds one button.
  CustomButton& ListWithButton() {
    GameObject& list = Box("List", nullptr, {0, 0}, {400, 300});
    list.AddComponent<RectMask>();
    GameObject& content = Node("Content", &list, {0, 0}, {400, 900});
    scroll = &list.AddComponent<ScrollRect>();
    // Sideways movement is on as well, since the catalogue test scrolls along x.
    scroll->horizontal = true;
    scroll->vertical = true;
    // With no limits and no inertia, the content stays where the drag leaves it, and its position
    // can be checked directly.
    scroll->movementType = MovementType::Unrestricted;
    scroll->inertia = false;
    scroll->SetContent(RectTransform::Of(content));
    scroll->SetViewport(RectTransform::Of(list));
    contentRect = RectTransform::Of(content);
    CustomButton& b = MakeButton(Box("Item", &content, {0, 0}, {200, 100}));
    Frame();
    return b;
  }
  // Moves in four equal parts with an update and a frame after each, as a real drag arrives: {-80,
  // 0} goes 20 to the left at a time.
  void Drag(Vector2 from, Vector2 by) {
    feeder.MouseMove(from);
    feeder.MouseDown(MouseButton::Left);
    feeder.Update();
    for (int i = 1; i <= 4; ++i) {
      feeder.MouseMove(from + Vector2{by.x * i / 4, by.y * i / 4});
      feeder.Update();
      Frame();
    }
    feeder.MouseUp(MouseButton::Left);
    feeder.Update();
    Frame();
  }

  int enters = 0, selects = 0, clicks = 0;
  ScrollRect* scroll = nullptr;
  RectTransform* contentRect = nullptr;
};

TEST_F(CustomButtonTest, HoverGrowsToItsScaleInAFifthOfASecondWhateverItsDuration) {
  CustomButton& b = MakeButton(Box("Button"));
  b.duration = 3;  // designer value the growth ignores
  Frame();
  feeder.MouseMove(Screen({0, 0}));
  feeder.Update();
  EXPECT_EQ(enters, 1);
  world.StepSeconds(0.1f);
  const float midway = b.transform().localScale.x;
  EXPECT_GT(midway, 1.0f);
  // Brings the total to 0.22 s, just past the 0.2 s of growth; a button that used its own duration
  // of 3 would still be far from 1.1.
  world.StepSeconds(0.12f);
  EXPECT_NEAR(b.transform().localScale.x, 1.1f, 1e-4f) << "grown after 0.2 s";
  feeder.MouseMove(Screen({600, 300}));
  feeder.Update();
  world.StepSeconds(0.22f);
  EXPECT_NEAR(b.transform().localScale.x, 1.0f, 1e-4f) << "back to rest once left";
}

TEST_F(CustomButtonTest, HoverNeedsTheWindowFocusOrStayOnTop) {
  struct Case {
    bool focused, interactable, notAnimated;
    int enters;
    float scale;
  } cases[] = {
      {true, true, false, 1, 1.1f},
      {false, true, false, 0, 1.0f},  // an unfocused window: no sound, no event, no growth
      {true, false, false, 0, 1.0f},
      {true, true, true, 0, 1.0f},
  };
  for (const Case& c : cases) {
    // The buttons change from case to case but the counter does not, so it restarts here.
    enters = 0;
    Application::SetFocused(c.focused);
    GameObject& go = Box("B");
    CustomButton& b = MakeButton(go);
    b.SetInteractable(c.interactable);
    b.isNotAnimation = c.notAnimated;
    Frame();
    feeder.MouseMove(Screen({0, 0}));
    feeder.Update();
    world.StepSeconds(0.25f);
    EXPECT_EQ(enters, c.enters) << c.focused << c.interactable << c.notAnimated;
    EXPECT_NEAR(b.transform().localScale.x, c.scale, 1e-4f);
    // Leaves the spot before the next button appears there, so that the next case begins with a
    // real enter.
    feeder.MouseMove(Screen({900, 500}));
    feeder.Update();
    go.SetActive(false);
  }
}

TEST_F(CustomButtonTest, InACatalogueAnUpwardDragPicksAndASidewaysDragScrolls) {
  CustomButton& b = ListWithButton();
  b.isDropOnYAndSlideOnX = true;

  // Screen y grows downwards, so a negative y is a drag towards the top.
  Drag(Screen({0, 0}), {0, -60});  // up the screen
  EXPECT_EQ(selects, 1);
  EXPECT_EQ(clicks, 1) << "an upward drag is the item's click";
  EXPECT_NEAR(contentRect->anchoredPosition().y, 0, 1e-3f) << "and the list does not move";

  Drag(Screen({0, 0}), {-80, 0});
  EXPECT_EQ(clicks, 1) << "a sideways drag is no click";
  // Asks for just half of the 80 dragged, which leaves room for movement used up before the drag
  // is recognised.
  EXPECT_LT(contentRect->anchoredPosition().x, -40) << "it scrolls the list";
  EXPECT_FALSE(b.isOnlyDraging) << "the drag has ended";

  // The item has moved along with the content, so the click aims at its new x.
  Click(Screen({contentRect->anchoredPosition().x, 0}));
  EXPECT_EQ(clicks, 2) << "clicks work again after the drag";
}

TEST_F(CustomButtonTest, ALockedButtonDraggedAlongItsAxisSelectsButDoesNotClick) {
  CustomButton& b = ListWithButton();
  // Makes a drag along y count as a pick, here with a downward one of 60. Locking the button holds
  // back the click alone, not the selection.
  b.isY = true;
  b.SetInteractable(false);
  Drag(Screen({0, 0}), {0, 60});
  EXPECT_EQ(selects, 1) << "the pick plays its sound and raises onSelect";
  EXPECT_EQ(clicks, 0) << "a locked button's click does not fire";
}

TEST_F(CustomButtonTest, HiddenMidDragItStillTakesClicksWhenShownAgain) {
  CustomButton& b = ListWithButton();
  b.isDropOnYAndSlideOnX = true;
  // Pressed and moved by hand because Drag() would also release the button, and the drag has to be
  // still running when the item is hidden.
  feeder.MouseMove(Screen({0, 0}));
  feeder.MouseDown(MouseButton::Left);
  feeder.Update();
  feeder.MouseMove(Screen({-40, 0}));
  feeder.Update();
  ASSERT_TRUE(b.isOnlyDraging);
  b.gameObject().SetActive(false);  // the drag never reaches its end here
  feeder.MouseUp(MouseButton::Left);
  feeder.Update();
  b.gameObject().SetActive(true);
  // The drag may have shifted the content, so it goes back to the centre, where the click below
  // expects the item.
  contentRect->SetAnchoredPosition({0, 0});
  Frame();
  EXPECT_FALSE(b.isOnlyDraging);
  Click(Screen({0, 0}));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace zeve::test
