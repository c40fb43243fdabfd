// The employee panel beside the phone in each of the phone's places: docked right, docked left
// (mirrored, its side panels shifted) and the strip, and back to where the scene put it; a
// click in the strip or docked left leaves the panel where it stands.
#include "tests/Scripts/UI/Phone/ManageEmployee/StaffAppWorld.h"

namespace staffapptest {
namespace {

class PanelPlacementTest : public ::testing::Test, public StaffAppWorld {};

TEST_F(PanelPlacementTest, ThePanelFollowsThePhonesPlaceAndComesBack) {
  team->activeEmployeeList = {Record(0), Record(1), Record(2)};
  // A side panel beside the description, as a layout with one lists it.
  zeve::GameObject& side = w.Create("Side", &panel().gameObject());
  zeve::RectTransform::Ensure(side).SetAnchoredPosition({3, 4});
  panel().leftUIPanels.push_back(&zeve::RectTransform::Ensure(side));
  panel().Awake();
  Open();
  zeve::RectTransform* rt = Of(panel().panelRect, panel());
  zeve::RectTransform* back = Of(panel().background, panel());
  ASSERT_NE(rt, nullptr);
  ASSERT_NE(back, nullptr);
  const zeve::Vector2 home = rt->anchoredPosition();

  struct Case {
    const char* name;
    bool fullscreen, left;
    zeve::Vector2 at, sideAt;
    float backScaleX;
    bool backShown;
  };
  const Case cases[] = {
      {"left", false, true, {7 - home.x, home.y}, {3 + panel().leftUIPanelOffset.x, 4 + panel().leftUIPanelOffset.y}, -1, true},
      {"strip", true, false, {home.x, home.y - 5}, {3, 4}, 1, false},
      {"strip over left", true, true, {home.x, home.y - 5}, {3, 4}, 1, false},
      {"right again", false, false, home, {3, 4}, 1, true},
  };
  for (const Case& c : cases) {
    phone->isFullscreenMode = c.fullscreen;
    phone->isLeftUI = c.left;
    // A click shows the employee where the panel stands; leaving a hovered row places it.
    Row(1)->OpenManageEmployee();
    Row(2)->CloseDescription();
    w.Step();
    EXPECT_EQ(rt->anchoredPosition().x, c.at.x) << c.name;
    EXPECT_EQ(rt->anchoredPosition().y, c.at.y) << c.name;
    EXPECT_EQ(zeve::RectTransform::Ensure(side).anchoredPosition().x, c.sideAt.x) << c.name;
    EXPECT_EQ(zeve::RectTransform::Ensure(side).anchoredPosition().y, c.sideAt.y) << c.name;
    EXPECT_EQ(back->transform().localScale.x, c.backScaleX) << c.name;
    EXPECT_EQ(back->gameObject().activeSelf(), c.backShown) << c.name;
  }
  phone->isLeftUI = true;
  Row(2)->CloseDescription();
  const zeve::Vector2 left = rt->anchoredPosition();
  Row(0)->OpenManageEmployee();
  EXPECT_EQ(rt->anchoredPosition().x, left.x);
  EXPECT_EQ(rt->anchoredPosition().y, left.y);
}

}  // namespace
}  // namespace staffapptest
