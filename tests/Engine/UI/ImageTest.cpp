/*
 * Checks the triangles an image builds for its sliced, filled and aspect-keeping modes.
 * UISystem::Update has to run first to give the rectangle its size; BuildGeometry then makes
 * vertices in the rectangle's own space, where the pivot is the origin and y points up. The tests
 * compare edge coordinates and total area, and the radial test also asks the image which points it
 * counts as hit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "UIFixture.h"

namespace zeve::test {
namespace {

class ImageTest : public UIFixture {
 protected:
  const Sprite* Square() {
    return Sprite::FromSvgText("test/square.svg",
                               R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
  }
  // Area covered by the image's triangles.
  static float Area(const Image& img) {
    float a = 0;
    const auto& v = img.vertices();
    const auto& ix = img.indices();
    // Writing i + 2 < size avoids a subtraction that would wrap round for an empty index list.
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
      Vector2 p = v[ix[i]].position, q = v[ix[i + 1]].position, r = v[ix[i + 2]].position;
      // Half the cross product of two sides. The absolute value ignores winding, so overlapping
      // triangles add up instead of cancelling, and a total equal to the expected area speaks
      // against both gaps and overlaps.
      a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) * 0.5f;
    }
    return a;
  }
};

TEST_F(ImageTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  GameObject& go = Node("Panel", nullptr, {0, 0}, {400, 200});
  Image& img = go.AddComponent<Image>();
  img.SetSprite(Square());
  img.SetType(ImageType::Sliced);
  // The order is left, bottom, right, top: in x the cuts fall at -200 + 10 and 200 - 30, in y at
  // -100 + 20 and 100 - 40.
  img.SetBorder({10, 20, 30, 40});
  UISystem::Update();
  img.BuildGeometry();
  // Nine quads of four vertices each; neighbouring quads do not share corners.
  ASSERT_EQ(img.vertices().size(), 9u * 4);
  // Sets merge equal values exactly, so corners on one grid line must have identical floats. The
  // slightest difference would add a fifth entry.
  std::set<float> xs, ys, us, vs;
  for (const UIVertex& v : img.vertices()) {
    xs.insert(v.position.x);
    ys.insert(v.position.y);
    us.insert(v.u);
    vs.insert(v.v);
  }
  EXPECT_EQ(xs, (std::set<float>{-200, -190, 170, 200}));
  EXPECT_EQ(ys, (std::set<float>{-100, -80, 60, 100}));
  // Texture cuts depend on the picture, not the rectangle: 10 of 100 pixels is 0.1, and 30 from
  // the right is 0.7.
  EXPECT_EQ(us, (std::set<float>{0, 0.1f, 0.7f, 1}));
  EXPECT_EQ(vs.size(), 4u);
  EXPECT_NEAR(Area(img), 400 * 200, 0.5f);
}

TEST_F(ImageTest, NineSliceCornersShrinkTogetherInASmallRectangle) {
  GameObject& go = Node("Chip", nullptr, {0, 0}, {20, 100});
  Image& img = go.AddComponent<Image>();
  img.SetSprite(Square());
  img.SetType(ImageType::Sliced);
  img.SetBorder({30, 0, 10, 0});
  UISystem::Update();
  img.BuildGeometry();
  std::set<float> xs;
  for (const UIVertex& v : img.vertices()) xs.insert(v.position.x);
  // 40 of border in 20 of width: both halve, no middle column.
  EXPECT_EQ(xs, (std::set<float>{-10, 5, 10}));
  EXPECT_NEAR(Area(img), 20 * 100, 0.5f);
}

struct RadialCase {
  float amount;
  // As the cases use it, 0 starts at the bottom, 1 at the right and 2 at the top.
  int origin;
  bool clockwise;
  Vector2 inside, outside;  // points relative to the centre of a 200×200 image
};

TEST_F(ImageTest, RadialFillCoversItsShareOfTheRectangleFromTheOrigin) {
  const RadialCase cases[] = {
      {0.25f, 2, true, {50, 60}, {-50, 60}},     // from the top, clockwise: the upper-right quarter
      {0.25f, 2, false, {-50, 60}, {50, 60}},    // anticlockwise: the upper-left quarter
      {0.5f, 0, true, {-60, -10}, {60, -10}},    // from the bottom, clockwise: the left half
      {0.75f, 1, true, {-50, 50}, {50, 50}},     // from the right, clockwise: all but the upper-right
      {0.125f, 2, true, {30, 90}, {90, 30}},     // an eighth: the wedge up to the corner
  };
  GameObject& go = Node("Clock", nullptr, {0, 0}, {200, 200});
  Image& img = go.AddComponent<Image>();
  img.SetType(ImageType::Filled);
  UISystem::Update();
  for (const RadialCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << " from " << c.origin << (c.clockwise ? " cw" : " ccw"));
    img.SetFillMethod(FillMethod::Radial360, c.origin, c.clockwise);
    img.SetFillAmount(c.amount);
    img.BuildGeometry();
    // In a square, a sweep's share of the angle equals its share of the area at multiples of an
    // eighth, and every case uses one. An amount such as 0.05 would not fit this check.
    EXPECT_NEAR(Area(img), 200 * 200 * c.amount, 1.0f);
    // The hit test follows the fill. For the eighth, {30, 90} lies about 18 degrees from the top,
    // inside the 45 degree wedge, and {90, 30} about 72 degrees, outside it.
    EXPECT_TRUE(img.HitsLocal(c.inside));
    EXPECT_FALSE(img.HitsLocal(c.outside));
  }
  img.SetFillAmount(0);
  img.BuildGeometry();
  // A zero fill gives no vertices at all, not triangles without area.
  EXPECT_TRUE(img.vertices().empty());
}

TEST_F(ImageTest, LinearFillAndPreserveAspect) {
  GameObject& go = Node("Bar", nullptr, {0, 0}, {200, 100});
  Image& img = go.AddComponent<Image>();
  img.SetSprite(Square());
  img.SetType(ImageType::Filled);
  img.SetFillMethod(FillMethod::Horizontal, 1);
  img.SetFillAmount(0.3f);
  UISystem::Update();
  img.BuildGeometry();
  EXPECT_NEAR(Area(img), 60 * 100, 0.01f);
  EXPECT_NEAR(img.vertices()[0].position.x, 100 - 60, 0.01f) << "filled from the right";
  // The fill amount is still 0.3, but a simple image ignores it and covers the full 100 by 100.
  img.SetType(ImageType::Simple);
  img.SetPreserveAspect(true);
  img.BuildGeometry();
  EXPECT_NEAR(Area(img), 100 * 100, 0.01f) << "a square picture fits the height";
}

// A square picture kept in shape in a box of another shape: full along the short side and placed
// along the long one by the pivot, in wide and tall boxes alike.
TEST_F(ImageTest, PreserveAspectPlacesThePictureByThePivot) {
  struct Case {
    Vector2 size, pivot;
    // The spare length is shared out by the pivot. For {100, 200} with pivot y 0.25 the rectangle
    // starts at -50, 100 is spare, a quarter of it lies below, and the picture's bottom is at -25.
    float left, bottom;  // the picture's corner in the rectangle's own space
  };
  const Case cases[] = {
      {{200, 100}, {0.5f, 0.5f}, -50, -50}, {{200, 100}, {0, 0}, 0, 0},   {{200, 100}, {1, 1}, -100, -100},
      {{100, 200}, {0.5f, 0.5f}, -50, -50}, {{100, 200}, {0, 0}, 0, 0},   {{100, 200}, {1, 1}, -100, -100},
      {{100, 200}, {0, 0.25f}, 0, -25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size.x << "x" << c.size.y << " pivot " << c.pivot.x << "," << c.pivot.y);
    GameObject& go = Node("Picture", nullptr, {0, 0}, c.size);
    RectTransform::Of(go)->SetPivot(c.pivot);
    Image& img = go.AddComponent<Image>();
    img.SetSprite(Square());
    img.SetPreserveAspect(true);
    UISystem::Update();
    img.BuildGeometry();
    ASSERT_FALSE(img.vertices().empty());
    // Starting values far outside the rectangle, so the first vertex replaces them all.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& v : img.vertices()) {
      minX = std::min(minX, v.position.x);
      minY = std::min(minY, v.position.y);
      maxX = std::max(maxX, v.position.x);
      maxY = std::max(maxY, v.position.y);
    }
    EXPECT_NEAR(minX, c.left, 0.01f);
    EXPECT_NEAR(minY, c.bottom, 0.01f);
    EXPECT_NEAR(maxX - minX, 100, 0.01f);
    EXPECT_NEAR(maxY - minY, 100, 0.01f);
    Object::Destroy(&go);
    world.Step();
  }
}

}  // namespace
}  // namespace zeve::test
