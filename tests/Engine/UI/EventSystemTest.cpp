/*
 * Feeds mouse, touch and key events into a laid-out canvas and checks which object receives them.
 * Input is queued on the feeder and handled by its Update, while Frame brings layout and hover up
 * to date after objects change. The tests follow a pointer from the hit test, through masks,
 * groups and drawing order, to enter and exit events, button states, clicks and scroll drags.
 * Positions are mostly given from the canvas centre with y up, and Screen turns them into pixels
 * with y down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "UIFixture.h"

namespace zeve::test {
namespace {

// Records the pointer events an object gets.
class Probe : public UIBehaviour {
 public:
  // Must be set before the first pointer event, because the handlers use it unchecked. Several
  // probes may share one log, which then shows the order of events between them.
  std::vector<std::string>* log = nullptr;
  std::string name;
  void OnPointerEnter(PointerEventData&) override { log->push_back(name + " enter"); }
  void OnPointerExit(PointerEventData&) override { log->push_back(name + " exit"); }
};

class EventSystemTest : public UIFixture {
 protected:
  Button& MakeButton(const std::string& name, GameObject* parent, Vector2 pos, int& clicks, Vector2 size = {200, 100}) {
    GameObject& go = Box(name, parent, pos, size);
    Button& b = go.AddComponent<Button>();
    // The counter is captured by reference, so it must live as long as the button can be clicked.
    b.onClick.Add([&clicks] { clicks++; });
    return b;
  }
};

TEST_F(EventSystemTest, TopmostTargetTakesTheClick) {
  int below = 0, above = 0;
  MakeButton("Below", nullptr, {0, 0}, below);
  MakeButton("Above", nullptr, {50, 0}, above);
  Frame();
  // Below covers x from -100 to 100 and Above from -50 to 150, so 60 lies in both and -80 only in
  // Below.
  Click(Screen({60, 0}));  // where both overlap
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  Click(Screen({-80, 0}));  // only the one below
  EXPECT_EQ(below, 1);
  EXPECT_TRUE(EventSystem::IsPointOverUI(Screen({0, 0})));
  EXPECT_FALSE(EventSystem::IsPointOverUI(Screen({500, 300})));
}

TEST_F(EventSystemTest, EveryHandlerOfACrowdedObjectHearsThePointer) {
  GameObject& go = Box("Crowded");
  std::vector<std::string> log;
  for (int i = 0; i < 40; ++i) {
    Probe& p = go.AddComponent<Probe>();
    p.log = &log;
    p.name = std::to_string(i);
  }
  Frame();
  feeder.MouseMove(Screen({0, 0}));
  feeder.Update();
  // Each of the 40 handlers is called once, in the order added. A cap on handlers per object would
  // show as a short log.
  ASSERT_EQ(log.size(), 40u);
  EXPECT_EQ(log.back(), "39 enter");
}

TEST_F(EventSystemTest, CanvasesSortByOrderAndSiblingsByIndex) {
  int a = 0, b = 0;
  Button& first = MakeButton("First", nullptr, {0, 0}, a);
  MakeButton("Second", nullptr, {0, 0}, b);
  Frame();
  Click(Screen({0, 0}));
  EXPECT_EQ(b, 1) << "the later sibling is drawn over";
  // Becoming the last sibling puts First on top, so the next click goes to a.
  first.rectTransform().SetAsLastSibling();
  Frame();
  Click(Screen({0, 0}));
  EXPECT_EQ(a, 1);
  // A second canvas with a higher order covers the first.
  GameObject& top = world.Create("Top");
  RectTransform::Ensure(top);
  Canvas& c2 = top.AddComponent<Canvas>();
  c2.sortingOrder = 5;
  int c = 0;
  MakeButton("OnTop", &top, {0, 0}, c);
  Frame();
  Click(Screen({0, 0}));
  EXPECT_EQ(c, 1);
  // Below the first canvas now, so its button loses the click although it still lies under the
  // pointer. First is still the last sibling there and takes it.
  c2.sortingOrder = -5;
  Frame();
  Click(Screen({0, 0}));
  EXPECT_EQ(a, 2);
}

TEST_F(EventSystemTest, GroupThatDoesNotBlockLetsTheClickThroughAndDisabledButtonsGetNone) {
  int below = 0, above = 0;
  MakeButton("Below", nullptr, {0, 0}, below);
  GameObject& overlay = Node("Overlay", nullptr, {0, 0}, {400, 400});
  CanvasGroup& group = overlay.AddComponent<CanvasGroup>();
  Button& covering = MakeButton("Covering", &overlay, {0, 0}, above, {400, 400});
  Frame();
  Click(Screen({0, 0}));
  EXPECT_EQ(above, 1);
  group.blocksRaycasts = false;
  // The flag is a plain field, so setting it tells nobody; the layout is marked dirty by hand to
  // have the change picked up on the next frame.
  UISystem::MarkLayoutDirty();
  Frame();
  Click(Screen({0, 0}));
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 1) << "the click went through to the button beneath";
  group.blocksRaycasts = true;
  // Not blocking and not interactable differ: a group that does not block is passed over by the
  // hit test, while a disabled button is still hit and swallows the press.
  covering.SetInteractable(false);
  UISystem::MarkLayoutDirty();
  Frame();
  Click(Screen({0, 0}));
  EXPECT_EQ(above, 1) << "a disabled button gets no click";
  EXPECT_EQ(below, 1) << "and the press does not pass through it";
  // The button's own flag is turned back on first, so the Disabled state checked below can only
  // come from the group.
  covering.SetInteractable(true);
  group.interactable = false;
  UISystem::MarkLayoutDirty();
  Frame();
  Click(Screen({0, 0}));
  EXPECT_EQ(above, 1) << "a group that forbids interaction disables the buttons below it";
  EXPECT_EQ(covering.state(), SelectionState::Disabled);
}

TEST_F(EventSystemTest, MaskClipsThePointerToo) {
  GameObject& view = Box("View", nullptr, {0, 0}, {200, 200});
  view.AddComponent<RectMask>();
  int clicks = 0;
  MakeButton("Wide", &view, {0, 0}, clicks, {600, 100});
  Frame();
  // The button reaches from -300 to 300 but the mask only from -100 to 100, so x = 250 is on the
  // button and clipped away.
  Click(Screen({250, 0}));
  EXPECT_EQ(clicks, 0);
  Click(Screen({50, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, EnterAndExitPairWhenAWidgetMovesUnderAStillPointer) {
  std::vector<std::string> log;
  GameObject& a = Box("A", nullptr, {0, 0});
  auto& pa = a.AddComponent<Probe>();
  pa.log = &log;
  pa.name = "A";
  GameObject& b = Box("B", nullptr, {400, 0});
  auto& pb = b.AddComponent<Probe>();
  pb.log = &log;
  pb.name = "B";
  Frame();
  feeder.MouseMove(Screen({0, 0}));
  feeder.Update();
  EXPECT_EQ(log, (std::vector<std::string>{"A enter"}));
  // A slides away and B slides in; the pointer does not move.
  RectTransform::Of(a)->SetAnchoredPosition({-400, 0});
  RectTransform::Of(b)->SetAnchoredPosition({0, 0});
  // No input is fed here: the frame itself has to test again what lies under the resting pointer.
  // The exit comes before the enter.
  Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"A enter", "A exit", "B enter"}));
  Frame();
  EXPECT_EQ(log.size(), 3u) << "no repeats while nothing moves";
  // Deactivating the hovered object must also clear it from the pointer's data, which would
  // otherwise go on naming an object that can no longer be hit.
  b.SetActive(false);
  Frame();
  EXPECT_FALSE(EventSystem::Pointer(PointerEventData::kMouseId)->pointerEnter) << "nothing is under the pointer now";
}

TEST_F(EventSystemTest, DragBegunOnAButtonIsHandedToItsScrollView) {
  GameObject& view = Box("View", nullptr, {0, 0}, {400, 300});
  view.AddComponent<RectMask>();
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = Node("Content", &view, {0, 0}, {400, 1000});
  RectTransform& crt = *RectTransform::Of(content);
  // Anchored along the top edge with the pivot at the top, the content starts flush with the top
  // of the view, and a positive y moves it up to show lower rows.
  crt.SetAnchors({0, 1}, {1, 1});
  crt.SetPivot({0.5f, 1});
  crt.SetSizeDelta({0, 1000});
  int clicks = 0;
  Button& button = MakeButton("Row", &content, {0, -100}, clicks, {300, 80});
  button.rectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
  scroll.SetContent(&crt);
  scroll.SetViewport(RectTransform::Of(view));
  // With inertia the content could glide on after the release and would not rest at exactly 120.
  scroll.inertia = false;
  Frame();
  // Press on the button, drag up by 120 pixels, let go.
  Vector2 start = Screen({0, 150 - 100});
  feeder.MouseMove(start);
  feeder.MouseDown(MouseButton::Left);
  feeder.Update();
  EXPECT_EQ(button.state(), SelectionState::Pressed);
  for (int i = 1; i <= 6; ++i) feeder.MouseMove({start.x, start.y - 20.0f * i});
  feeder.Update();
  EXPECT_TRUE(scroll.dragging());
  EXPECT_NE(button.state(), SelectionState::Pressed) << "the button let go of the press";
  feeder.MouseUp(MouseButton::Left);
  feeder.Update();
  EXPECT_EQ(clicks, 0);
  EXPECT_NEAR(crt.anchoredPosition().y, 120, 0.01f) << "content follows the drag (screen up is canvas up)";
  // A plain click still clicks (on the part still inside the view).
  Frame();
  // The drag moved the row's centre from 50 to 170, so it spans 130 to 210 and the view cuts it at
  // 150. At 140 the click hits the strip still showing.
  Click(Screen({0, 140}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, ScrollViewPullsBackPastTheEdgeAndTakesTheWheel) {
  GameObject& view = Box("View", nullptr, {0, 0}, {400, 300});
  ScrollRect& scroll = view.AddComponent<ScrollRect>();
  GameObject& content = Box("Content", &view, {0, 0}, {400, 1000});
  RectTransform& crt = *RectTransform::Of(content);
  crt.SetAnchors({0, 1}, {1, 1});
  crt.SetPivot({0.5f, 1});
  crt.SetSizeDelta({0, 1000});
  scroll.SetContent(&crt);
  scroll.SetViewport(RectTransform::Of(view));
  Frame();
  feeder.MouseMove(Screen({0, 0}));
  feeder.MouseWheel({0, -2});  // towards the player: further down the list
  feeder.Update();
  EXPECT_NEAR(crt.anchoredPosition().y, 2 * scroll.scrollSensitivity, 0.01f);
  // The wheel stops dead at the edge, whereas the drag below may pull past it.
  feeder.MouseWheel({0, 100});  // far past the top: clamped to it
  feeder.Update();
  EXPECT_NEAR(crt.anchoredPosition().y, 0, 0.01f);
  // Dragged down past the top, it follows less than the pointer and springs back.
  feeder.MouseDown(MouseButton::Left);
  feeder.MouseMove(Screen({0, -200}));
  feeder.Update();
  float pulled = crt.anchoredPosition().y;
  // The pointer went down 200, and the content followed by some part of that; how much is left
  // open.
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);
  feeder.MouseUp(MouseButton::Left);
  feeder.Update();
  world.StepSeconds(1);
  EXPECT_NEAR(crt.anchoredPosition().y, 0, 0.5f);
}

TEST_F(EventSystemTest, FingersAreTheirOwnPointersAndLeaveWhenLifted) {
  int a = 0, b = 0;
  Button& left = MakeButton("Left", nullptr, {-300, 0}, a);
  MakeButton("Right", nullptr, {300, 0}, b);
  Frame();
  // The finger's number is also its pointer id, as the query for pointer 1 shows. The fingers lift
  // in the other order, so each release must find its own press.
  feeder.TouchDown(1, Screen({-300, 0}));
  feeder.TouchDown(2, Screen({300, 0}));
  feeder.Update();
  EXPECT_TRUE(EventSystem::IsPointerOverUI(1));
  EXPECT_EQ(left.state(), SelectionState::Pressed);
  feeder.TouchUp(2);
  feeder.TouchUp(1);
  feeder.Update();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  EXPECT_FALSE(EventSystem::IsPointerOverUI(1)) << "a lifted finger points at nothing";
  EXPECT_NE(left.state(), SelectionState::Highlighted) << "and hovers nothing";
  // A finger that slides off its button before lifting does not click it.
  feeder.TouchDown(3, Screen({-300, 0}));
  // The button reaches only 50 above its centre, so 300 up is well off it. Press, slide and lift
  // are handled in one update and must still be taken in order.
  feeder.TouchMove(3, Screen({-300, 300}));
  feeder.TouchUp(3);
  feeder.Update();
  EXPECT_EQ(a, 1);
}

TEST_F(EventSystemTest, WorldCanvasIsHitWhereTheCameraShowsIt) {
  GameObject& camGo = world.Create("Camera");
  Camera& cam = camGo.AddComponent<Camera>();
  cam.orthographicSize = 5;  // 108 pixels per world unit on 1080 rows
  GameObject& sign = world.Create("Sign");
  // With 108 pixels per unit, {2, 1} is 216 pixels right of and 108 above the screen centre.
  sign.transform().localPosition = {2, 1, 0};
  RectTransform::Ensure(sign).SetSizeDelta({200, 100});
  Canvas& wc = sign.AddComponent<Canvas>();
  wc.renderMode = RenderMode::WorldSpace;
  int clicks = 0;
  Button& b = MakeButton("Buy", &sign, {0, 0}, clicks);
  b.rectTransform().Stretch();
  Frame();
  Vector2 centre{960 + 2 * 108, 540 - 1 * 108};
  EXPECT_EQ(EventSystem::Raycast(centre), &b.rectTransform());
  // The sign's 200 canvas units span two world units, so its edge is 108 pixels from the centre
  // and 110 just misses.
  EXPECT_EQ(EventSystem::Raycast({centre.x + 110, centre.y}), nullptr) << "two world units wide, one each side of the centre";
  Click(centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(EventSystem::IsPointerOverUI());
  feeder.MouseMove({100, 100});
  feeder.Update();
  EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(EventSystemTest, KeyboardMovesTheSelectionAndSubmits) {
  int left = 0, right = 0;
  Button& a = MakeButton("Left", nullptr, {-300, 0}, left);
  MakeButton("Right", nullptr, {300, 0}, right);
  Frame();
  a.Select();
  // All four key events are handled in one update, so the arrow must move the selection before
  // Enter is read, or Left would get the submit.
  feeder.KeyDown(Key::RightArrow);
  feeder.KeyUp(Key::RightArrow);
  feeder.KeyDown(Key::Enter);
  feeder.KeyUp(Key::Enter);
  feeder.Update();
  EXPECT_EQ(right, 1);
  EXPECT_EQ(left, 0);
}

}  // namespace
}  // namespace zeve::test
