// The kitchen pieces' frames and the fridge's footprint: where the selection and removal frames
// stand and how big they are (the building tools' sell and move tools show them), and the
// fridge's picture and footprint box for each of its sizes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Tessarets/FurnitureData/FridgeSO.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Furniture::BaseClass::FurnitureBase;
using Size = Tessarets::FurnitureData::FurnitureSize;

// The counter names its station by asset name ("Mill"), so the station has to be in the same list
// for the reference to resolve.
const char* kCounters = R"({"assets": [
  {"type": "ProcessedStationDataSO", "name": "Mill", "fields": {"priceList": [40]}},
  {"type": "PreparationCounterSO", "name": "251_Preparation_Test", "fields": {"furnitureCategoryBase": "PreparationCounter",
    "processedStationData": "Mill", "isKitchen": true, "zoneCanPlace": ["Kitchen"]}}
]})";

// The size of one grid cell in world units. Expected positions and boxes are multiples of it, so
// an X2Y1 box is 0.96 by 0.34.
constexpr float kW = 0.48f, kH = 0.34f;

// Compares within 1e-4 on each axis, because products such as 1.5f * kH do not come out bit for
// bit equal.
bool Near(zeve::Vector2 a, zeve::Vector2 b) { return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f; }

std::string Text(zeve::Vector2 v) { return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ")"; }

class KitchenFramesTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  KitchenFramesTest() : BuildingWorld(kCounters) {}
  // The frame's local point and its size in cells.
  std::pair<zeve::Vector2, zeve::Vector2> FrameOf(FurnitureBase& piece) {
    // Both the selection and the removal frame are read from this one renderer, so a reading holds
    // only until the next Setup call.
    zeve::Transform& t = piece.selectSpriteRenderer.Get(piece)->transform();
    return {t.localPosition.xy(), {t.localScale.x, t.localScale.y}};
  }
  buildingtest::BuildingWorld& w = *this;  // the world this fixture is, by its old name
};

TEST_F(KitchenFramesTest, AFridgeLaysOutItsPictureAndBoxBySizeAndItsFramesCoverItFourCellsTall) {
  struct Case {
    Size size;
    zeve::Vector2 picture, box, offset;
  };
  // A row of n cells has its centre (n - 1) / 2 cells right of the anchor: 0.24 for two columns,
  // 0.48 for three. The box offset shares that x, while the picture also hangs half a cell below.
  const Case cases[] = {
      {Size::X1Y1, {0, -0.5f * kH}, {kW, kH}, {0, 0}},
      {Size::X2Y1, {0.5f * kW, -0.5f * kH}, {2 * kW, kH}, {0.5f * kW, 0}},
      {Size::X3Y1, {kW, -0.5f * kH}, {3 * kW, kH}, {kW, 0}},
      {Size::X2Y2, {0, -0.5f * kH}, {kW, 4 * kH}, {0, 0}},  // no entry: one column, four rows
  };
  auto* kind = buildingtest::A<Tessarets::FurnitureData::FridgeSO>("151_Fridge_Test");
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.size));
    // The size is written to the kind before the spawn, since the piece lays itself out from its
    // kind.
    kind->furnitureSize = c.size;
    auto& fridge = *dynamic_cast<Furniture::MultiInteract::FridgeFurniture*>(w.Spawn("Fridge", "151_Fridge_Test", 14, 3));
    zeve::BoxCollider2D* box = fridge.BlockGrid.Get(fridge);
    ASSERT_NE(box, nullptr) << "the template wires the footprint box";
    EXPECT_TRUE(Near(fridge.MainSprite()->transform().localPosition.xy(), c.picture))
        << Text(fridge.MainSprite()->transform().localPosition.xy());
    EXPECT_TRUE(Near(box->size, c.box)) << Text(box->size);
    EXPECT_TRUE(Near(box->offset, c.offset)) << Text(box->offset);
    auto [width, height] = fridge.GetFurnitureSize();
    fridge.SetupSelect();
    auto [at, scale] = FrameOf(fridge);
    EXPECT_TRUE(Near(at, {c.picture.x, 0})) << Text(at);
    EXPECT_TRUE(Near(scale, {static_cast<float>(width), static_cast<float>(height)})) << Text(scale);
    // Four cells tall and raised by 1.5, the frame runs from half a cell below the anchor to 3.5
    // cells above it, so its foot stays on the fridge's own row.
    fridge.SetupDeleteSelect();
    std::tie(at, scale) = FrameOf(fridge);
    EXPECT_TRUE(Near(at, {c.picture.x, 1.5f * kH})) << Text(at);
    EXPECT_TRUE(Near(scale, {static_cast<float>(width), 4})) << Text(scale);
    fridge.RemoveFurniture(false);
    // Five steps outlast the removal effect, so the old fridge is gone before the next size is
    // spawned on the same cell.
    w.world.Step(5);
  }
}

TEST_F(KitchenFramesTest, CountersFramesStandOnTheirCellsAndTheRemovalFrameIsThreeCellsTallRaisedOne) {
  struct Case {
    const char* templ;
    const char* kind;
  };
  // Both templates are held to the same numbers, whatever their kinds.
  for (const Case& c : {Case{"PreparationCounter", "251_Preparation_Test"}, Case{"CookingCounter", "201_Cooking_Stove"}}) {
    SCOPED_TRACE(c.templ);
    FurnitureBase& counter = *w.Spawn(c.templ, c.kind, 12, 3);
    counter.SetupSelect();
    auto [at, scale] = FrameOf(counter);
    EXPECT_TRUE(Near(at, {0, 0})) << Text(at);
    EXPECT_TRUE(Near(scale, {1, 1})) << Text(scale);
    counter.SetupDeleteSelect();
    std::tie(at, scale) = FrameOf(counter);
    // Three cells tall and raised by one, the frame spans -0.5 to 2.5 cells, again standing on the
    // counter's own row.
    EXPECT_TRUE(Near(at, {0, kH})) << Text(at);
    EXPECT_TRUE(Near(scale, {1, 3})) << Text(scale);
    // The frame is drawn in the counter's row.
    EXPECT_EQ(counter.selectSpriteRenderer.Get(counter)->sortingLayerName(), counter.MainSprite()->sortingLayerName());
    counter.RemoveFurniture(false);
    w.world.Step(5);
  }
}

}  // namespace
