/*
 * Checks point and ray queries against box colliders, and how a layer mask is read from JSON. The
 * fixture places boxes by name, position, size and layer, and turns a result list into one string
 * of names, so a single comparison covers both which boxes were hit and their order. No world step
 * is needed between placing or switching a box and querying it.
 */
#include "Engine/Physics2D/Physics2D.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

class Physics2DTest : public ::testing::Test, public test::TestWorld {
 protected:
  BoxCollider2D& Box(const char* name, Vector2 at, Vector2 size, int layer = 0) {
    GameObject& go = world.Create(name);
    go.layer = layer;
    go.transform().localPosition = {at.x, at.y, 0};
    BoxCollider2D& box = go.AddComponent<BoxCollider2D>();
    box.size = size;
    return box;
  }
  static std::string Names(const std::vector<BoxCollider2D*>& hits) {
    std::string out;
    for (BoxCollider2D* c : hits) out += c->gameObject().name() + " ";
    return out;
  }
  static std::string Names(const std::vector<RaycastHit2D>& hits) {
    std::string out;
    for (const RaycastHit2D& h : hits) out += h.collider->gameObject().name() + " ";
    return out;
  }
};

TEST_F(Physics2DTest, PointOverlapFindsEveryEnabledHitInMaskedLayers) {
  Box("A", {0, 0}, {2, 2}, 1);
  Box("B", {0.5f, 0}, {1, 1}, 2);
  BoxCollider2D& off = Box("C", {0, 0}, {4, 4}, 1);
  BoxCollider2D& hidden = Box("D", {0, 0}, {4, 4}, 1);
  Box("E", {5, 5}, {1, 1}, 1);
  off.SetEnabled(false);
  hidden.gameObject().SetActive(false);
  // E is out of reach, C is disabled and D sits on an inactive object, which leaves A and B.
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.6f, 0.1f})), "A B ");
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.6f, 0.1f}, LayerMask::Of({2}))), "B ");
  // A spans x from -1 to 1 and B from 0 to 1, so the point lies in A alone and the mask rules A
  // out.
  EXPECT_EQ(Physics2D::OverlapPoint({-0.9f, 0}, LayerMask::Of({2})), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({-0.9f, 0})->gameObject().name(), "A");
  off.SetEnabled(true);
  EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.6f, 0.1f})), "A B C ");  // enable order
}

TEST_F(Physics2DTest, OffsetAndScaleMoveTheBox) {
  BoxCollider2D& box = Box("A", {1, 1}, {5, 5});
  // Vectors may be written as an array or as an object with x and y. The size read here replaces
  // the 5 x 5 given above.
  box.Deserialize(nlohmann::json::parse(R"({"offset": [1, 0], "size": {"x": 1, "y": 1}})"));
  box.transform().localScale = {2, 3, 1};
  // Centre (1 + 1*2, 1), half size (1, 1.5).
  EXPECT_TRUE(box.OverlapPoint({2.1f, 2.4f}));
  // The scaled box spans x from 2 to 4 and y from -0.5 to 2.5; this point misses on the left, the
  // next one above.
  EXPECT_FALSE(box.OverlapPoint({1.9f, 1}));
  EXPECT_FALSE(box.OverlapPoint({3, 2.6f}));
}

TEST_F(Physics2DTest, RaysSortByDistanceAndAZeroRayIsAPoint) {
  Box("Far", {5, 0}, {1, 1});
  Box("Near", {2, 0}, {1, 1});
  Box("Start", {0, 0}, {1, 1}, 3);
  Box("Above", {3, 3}, {1, 1});
  auto hits = Physics2D::RaycastAll({0, 0}, {1, 0});
  EXPECT_EQ(Names(hits), "Start Near Far ");
  EXPECT_FLOAT_EQ(hits[0].distance, 0);
  // Measured to the near face: 2 - 0.5 = 1.5.
  EXPECT_FLOAT_EQ(hits[1].distance, 1.5f);
  EXPECT_FLOAT_EQ(hits[1].point.x, 1.5f);
  // The direction's length does not stretch the ray. Were 3 multiplied by 2, the ray would reach 6
  // and hit Far, whose face is at 4.5.
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {2, 0}, 3)), "Start Near ");
  EXPECT_EQ(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 10, LayerMask::Of({0}))), "Near Far ");
  EXPECT_EQ(Names(Physics2D::RaycastAll({2, 0.2f}, {0, 0})), "Near ");
  EXPECT_FALSE(Physics2D::Raycast({0, 10}, {1, 0}));
  EXPECT_EQ(Physics2D::Raycast({-5, 3}, {1, 0}).collider->gameObject().name(), "Above");
}

TEST(LayerMaskTest, DesignerValues) {
  struct Case {
    const char* json;
    bool ok;
    std::uint32_t bits;
  };
  // An array lists layer numbers, so [11, 13] sets bits 11 and 13. A bare number is the mask
  // itself: 5 means layers 0 and 2. Layer 32 does not fit in 32 bits and is refused.
  const Case cases[] = {
      {"[11, 13]", true, (1u << 11) | (1u << 13)}, {"5", true, 5}, {"[]", true, 0},
      {"[32]", false, 0},                          {"\"x\"", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    LayerMask m;
    bool ok = true;
    try {
      m = nlohmann::json::parse(c.json).get<LayerMask>();
    } catch (const nlohmann::json::exception&) {
      ok = false;
    }
    EXPECT_EQ(ok, c.ok);
    if (ok) {
      EXPECT_EQ(m.value, c.bits);
    }
  }
}

}  // namespace
}  // namespace zeve
