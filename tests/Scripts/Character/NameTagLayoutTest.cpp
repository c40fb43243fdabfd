// Name tags never cover each other: the rule as a table of placements, then the real tags
// drawn offscreen.
#include "Scripts/Character/NameTagLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/TextRenderer.h"
#include "support/RenderFrame.h"
#include "support/TestWorld.h"

namespace {

using NameTagLayout::Box;
using zeve::Vector2;

// The table hands this gap to Lifts itself, so its expected lifts do not depend on
// NameTagLayout::kGap, which the drawn test checks against.
constexpr float kGap = 0.03f;
constexpr Vector2 kTag{0.3f, 0.1f};  // a short name at the staff's size

struct Case {
  const char* what;
  std::vector<Vector2> at;     // where the owners put the tags
  std::vector<float> lifts;    // how far each must rise
};

// Boxes are given by centre and size, so two of them touch when, on both axes, their centres are
// closer than half the summed sizes plus the gap. For two kTag boxes side by side the limit is
// 0.33: 0.25 touches, 0.331 does not. The 1e-5 slack lets a tag resting exactly at the gap count
// as apart despite rounding.
bool Touch(const Box& a, const Box& b) {
  return std::fabs(a.centre.x - b.centre.x) < (a.size.x + b.size.x) * 0.5f + kGap - 1e-5f &&
         std::fabs(a.centre.y - b.centre.y) < (a.size.y + b.size.y) * 0.5f + kGap - 1e-5f;
}

TEST(NameTagLayoutTest, TagsThatWouldTouchRiseJustClearOfTheOneBelow) {
  // The height at which one tag just clears another of the same size: 0.1 + 0.03 = 0.13.
  const float up = kTag.y + kGap;
  // Lifts are measured from where each tag's owner puts it. In the last row the second tag rises
  // to 0.13; the third stands at 0.15, only 0.02 higher, and must reach 0.26, so it rises 0.11,
  // which is up - 0.02. In the row of three the outer tags are 0.4 apart, more than 0.33, so they
  // share the bottom level.
  const std::vector<Case> cases = {
      {"far apart", {{0, 0}, {2, 0}}, {0, 0}},
      {"side by side, letters running together", {{0, 0}, {0.25f, 0}}, {0, up}},
      {"side by side, the gap kept", {{0, 0}, {0.3f + kGap + 0.001f, 0}}, {0, 0}},
      {"one above the other, already clear", {{0, 0}, {0.05f, up + 0.001f}}, {0, 0}},
      {"the lower tag keeps its place", {{0.1f, 0.05f}, {0, 0}}, {up - 0.05f, 0}},
      {"three on one spot stack up", {{0, 0}, {0, 0}, {0, 0}}, {0, up, 2 * up}},
      {"a row of three: the middle one rises, the outer ones stay", {{0, 0}, {0.2f, 0}, {0.4f, 0}}, {0, up, 0}},
      {"a rising tag clears a second one above", {{0, 0}, {0.1f, 0}, {0.1f, up + 0.02f}}, {0, up, up - 0.02f}},
  };
  // Shared by all rows, so from the second row on Lifts receives vectors still filled by the row
  // before and must not build on their contents.
  std::vector<float> lifts;
  std::vector<int> order;
  std::vector<Box> placed;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Box> boxes;
    for (Vector2 p : c.at) boxes.push_back({p, kTag});
    NameTagLayout::Lifts(boxes, kGap, lifts, order, placed);
    ASSERT_EQ(lifts.size(), c.lifts.size());
    for (size_t i = 0; i < lifts.size(); ++i) EXPECT_NEAR(lifts[i], c.lifts[i], 1e-4f) << "tag " << i;
    // Checks the rule itself for every pair, apart from the expected numbers: a wrong figure in
    // the table cannot hide two tags that still touch.
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j) {
        Box a = boxes[i], b = boxes[j];
        a.centre.y += lifts[i];
        b.centre.y += lifts[j];
        EXPECT_FALSE(Touch(a, b)) << "tags " << i << " and " << j << " still touch";
      }
  }
}

struct TagWorld : zeve::test::TestWorld {
  TagWorld() {
    Screen(200, 120, zeve::GraphicsMode::Offscreen);
    zeve::Camera& cam = world.Create("Camera").AddComponent<zeve::Camera>();
    // Half the view height, so 120 pixels show 3 units and 200 pixels show 5. A tag at x = 1.2 is
    // still in view.
    cam.orthographicSize = 1.5f;
  }
  zeve::TextRenderer& Tag(const char* name, Vector2 at) {
    zeve::GameObject& go = world.Create("NameTag");
    go.transform().localPosition = {at.x, at.y, 0};
    auto& text = go.AddComponent<zeve::TextRenderer>();
    text.text = name;
    text.fontSize = 0.16f;
    text.color = zeve::Color::Black();
    text.outlineWidth = 0.026f;
    text.outlineColor = zeve::Color::White();
    return text;
  }
};

TEST(NameTagLayoutTest, DrawnTagsAreKeptApartWithoutMovingTheirTransforms) {
  TagWorld w;
  zeve::TextRenderer& tavi = w.Tag("Tavi", {0, 0});
  zeve::TextRenderer& mika = w.Tag("Mika", {0.2f, 0});
  zeve::test::StepAndRead(w.world);  // the first draw measures them
  NameTagLayout::Arrange();
  zeve::test::StepAndRead(w.world);
  EXPECT_EQ(tavi.drawOffset, (Vector2{0, 0}));
  EXPECT_GT(mika.drawOffset.y, 0);
  // The lift lives in drawOffset alone; the transform stays where the owner put it.
  EXPECT_EQ(mika.transform().position().y, 0);
  Vector2 c1, s1, c2, s2;
  ASSERT_TRUE(tavi.LastWorldBox(c1, s1));
  ASSERT_TRUE(mika.LastWorldBox(c2, s2));
  // The measured box is taken without the lift, so drawOffset is added by hand to get the real
  // distance between the two centres.
  EXPECT_GE(mika.drawOffset.y + c2.y - c1.y, (s1.y + s2.y) * 0.5f + NameTagLayout::kGap - 1e-4f);
  // Once the two walk apart the tag comes back down.
  mika.transform().localPosition = {1.2f, 0, 0};
  // No frame runs between the move and this call, so Arrange has to work from the current
  // transform and not from where the tag was last drawn.
  NameTagLayout::Arrange();
  EXPECT_EQ(mika.drawOffset, (Vector2{0, 0}));
}

}  // namespace
