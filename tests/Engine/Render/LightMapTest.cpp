// The light map multiplies lit layers by the lights' sum and leaves unlit layers alone.
#include "Engine/Render/LightMap.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Light2D.h"
#include "Engine/Render/LightShapes.h"
#include "Engine/Render/SpriteRenderer.h"
#include "support/RenderFrame.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

// The wall is on a lit layer and the effect on an unlit one, so two pixels tell whom a light
// reached. World (x, y) is at pixel (50 + 10x, 40 - 10y): the effect at (-4, 3) is at (10, 10).
// The wall is white, so its pixels show the light's own colour.
class LightMapTest : public ::testing::Test, public test::TestWorld {
 protected:
  // 100 x 80 pixels, 10 a world unit; a white wall on a lit layer covers the view.
  void SetUp() override {
    Screen(100, 80, GraphicsMode::Offscreen);
    cam = &world.Create("Cam").AddComponent<Camera>();
    cam->orthographicSize = 4;
    const Sprite* white = Sprite::FromSvgText(
        "light-white", R"(<svg width="1000" height="800"><rect width="1000" height="800" fill="#fff"/></svg>)");
    auto& wall = world.Create("Wall").AddComponent<SpriteRenderer>();
    wall.sprite = white;
    wall.SetSortingLayerName("Funiture1");
    const Sprite* dot = Sprite::FromSvgText(
        "light-dot", R"(<svg width="100" height="100"><rect width="100" height="100" fill="#fff"/></svg>)");
    effect = &world.Create("Effect").AddComponent<SpriteRenderer>();
    effect->sprite = dot;
    effect->SetSortingLayerName("Effect");
    effect->transform().localPosition = {-4, 3, 0};  // pixel (10, 10)
  }
  Light2D& AddLight(LightType type, Color color, float intensity = 1) {
    auto& l = world.Create("Light").AddComponent<Light2D>();
    l.lightType = type;
    l.color = color;
    l.intensity = intensity;
    return l;
  }
  Bitmap Frame() { return test::StepAndRead(world); }
  Camera* cam = nullptr;
  SpriteRenderer* effect = nullptr;
};

TEST_F(LightMapTest, WithoutLightsNothingChanges) {
  Bitmap b = Frame();
  EXPECT_EQ(b.At(50, 40).r, 255);
  EXPECT_FALSE(LightMap::HasLights(*cam));
}

TEST_F(LightMapTest, GlobalLightsAddUpAndTintOnlyLitLayers) {
  AddLight(LightType::Global, {0.25f, 0.5f, 1, 1});
  AddLight(LightType::Global, {0.25f, 0, 0, 1}, 1);
  Bitmap b = Frame();
  Color32 c = b.At(50, 40);
  // The sums are 0.5 red, 0.5 green and 1 blue, which on white give 128, 128 and 255.
  EXPECT_NEAR(c.r, 128, 3);
  EXPECT_NEAR(c.g, 128, 3);
  EXPECT_NEAR(c.b, 255, 3);
  EXPECT_EQ(b.At(10, 10).r, 255);  // the effect layer is drawn after the light map
}

TEST_F(LightMapTest, PointLightBrightensAroundItAndFadesOut) {
  AddLight(LightType::Global, {0.2f, 0.2f, 0.2f, 1});
  Light2D& p = AddLight(LightType::Point, {1, 1, 1, 1});
  p.pointLightOuterRadius = 2;
  p.pointLightInnerRadius = 0.5f;
  p.transform().localPosition = {2, 0, 0};  // pixel (70, 40)
  Bitmap b = Frame();
  // The global 0.2 and the full point light add up to 1.2, which ends at 255 and does not wrap
  // round.
  EXPECT_EQ(b.At(70, 40).r, 255);
  // 14 pixels are 1.4 units, between the inner radius of 0.5 and the outer of 2. The wide bounds
  // require a partial light there but leave the shape of the fade open.
  int mid = b.At(70 + 14, 40).r;
  EXPECT_GT(mid, 60);
  EXPECT_LT(mid, 250);
  // 0.2 x 255 = 51; the pixel is 5 units from the point light.
  EXPECT_NEAR(b.At(20, 40).r, 51, 3);  // outside the light: the global light only
}

TEST_F(LightMapTest, ConeLightsOnlyShineWhereTheyPoint) {
  Light2D& p = AddLight(LightType::Point, {1, 1, 1, 1});
  p.pointLightOuterRadius = 3;
  // Almost as wide as the outer radius, so at the pixels read, 1.5 units out, the angle decides
  // and not the distance.
  p.pointLightInnerRadius = 2.9f;
  p.pointLightOuterAngle = 90;
  p.pointLightInnerAngle = 80;
  Bitmap b = Frame();  // points up from the centre
  // An outer angle of 90 reaches 45 degrees to either side of straight up. The three pixels lie
  // straight ahead, straight behind and 90 degrees to the side; with no global light, what the
  // cone misses is black.
  EXPECT_GT(b.At(50, 25).r, 200);
  EXPECT_LT(b.At(50, 55).r, 10);
  EXPECT_LT(b.At(65, 40).r, 10);
}

TEST_F(LightMapTest, FreeformLightFillsItsPolygonWithASoftEdge) {
  Light2D& f = AddLight(LightType::Freeform, {1, 0.5f, 0, 1});
  f.shapePath = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  f.shapeLightFalloffSize = 1;
  f.transform().localPosition = {-2, 0, 0};  // pixels 20..40 x 30..50
  Bitmap b = Frame();
  EXPECT_NEAR(b.At(30, 40).r, 255, 3);
  EXPECT_NEAR(b.At(30, 40).g, 128, 3);
  // Pixel 45 is 0.5 units beyond the right edge at pixel 40, and the falloff is 1 unit wide.
  int edge = b.At(45, 40).r;  // half way through the soft edge
  EXPECT_GT(edge, 60);
  EXPECT_LT(edge, 200);
  EXPECT_LT(b.At(70, 40).r, 5);
}

TEST_F(LightMapTest, CamerasCanIgnoreLights) {
  // A black global light would turn the wall to 0 if the camera took it into account.
  AddLight(LightType::Global, {0, 0, 0, 1});
  cam->useLighting = false;
  EXPECT_EQ(Frame().At(50, 40).r, 255);
}

struct PolygonCase {
  const char* name;
  std::vector<Vector2> points;
  // The plain area, positive for either winding. The L shape is 2 x 1 plus 1 x 1 = 3, and the
  // triangle 3 x 3 / 2 = 4.5.
  float area;
};

TEST(LightShapesTest, TriangulationCoversThePolygonExactly) {
  const PolygonCase cases[] = {
      {"square ccw", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
      {"square cw", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
      {"with a flat corner", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, 2},
      {"triangle", {{0, 0}, {3, 0}, {0, 3}}, 4.5f},
  };
  for (const PolygonCase& c : cases) {
    std::vector<int> tris;
    ASSERT_TRUE(Triangulate(c.points, tris)) << c.name;
    ASSERT_EQ(tris.size() % 3, 0u) << c.name;
    float area = 0;
    for (size_t i = 0; i < tris.size(); i += 3) {
      Vector2 a = c.points[tris[i]], b = c.points[tris[i + 1]], d = c.points[tris[i + 2]];
      // Twice the triangle's signed area, positive when its corners run counter-clockwise. Summed
      // up, overlapping triangles would exceed the polygon's area and gaps would fall short of it.
      float cross = (b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x);
      EXPECT_GE(cross, 0) << c.name;  // counter-clockwise whatever the input winding
      area += cross / 2;
    }
    EXPECT_NEAR(area, c.area, 1e-4) << c.name;
  }
  std::vector<int> tris;
  // Two points enclose nothing, so the call reports failure.
  EXPECT_FALSE(Triangulate({{0, 0}, {1, 1}}, tris));
}

TEST(LightShapesTest, OffsetMovesCornersOutwardForEitherWinding) {
  std::vector<Vector2> out;
  for (auto square : {std::vector<Vector2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, std::vector<Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}) {
    OffsetPolygon(square, 0.5f, out);
    ASSERT_EQ(out.size(), 4u);
    // The corners start about 0.71 from the centre. Moving outward by 0.5 takes them past 1.2,
    // while moving inward would bring them below 0.71, so 0.9 tells the two apart.
    for (const Vector2& p : out) EXPECT_GT(Vector2::Distance(p, {0.5f, 0.5f}), 0.9f);
  }
}

TEST(LightShapesTest, FalloffDiscIsFullInsideAndDarkAtTheRim) {
  Bitmap disc;
  MakeFalloffDisc(64, 0.5f, 0.5f, disc);
  // The disc's radius is 32 pixels. Row 20 is 12 from the centre, inside the inner 16; row 8 is 24
  // away, half way through the fade; the corner is about 45 away, outside the disc.
  EXPECT_EQ(disc.At(32, 32).r, 255);
  EXPECT_EQ(disc.At(32, 20).r, 255);  // inside the inner half
  EXPECT_EQ(disc.At(0, 0).r, 0);
  int mid = disc.At(32, 8).r;
  EXPECT_GT(mid, 0);
  EXPECT_LT(mid, 255);
}

}  // namespace
}  // namespace zeve
