// Sprite masks cut the renderers drawn "visible outside masks", so what lies behind shows through.
#include "Engine/Render/SpriteMask.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/LayerCache.h"
#include "Engine/Render/MaskedDraw.h"
#include "Engine/Render/SpriteRenderer.h"
#include "support/RenderFrame.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

const Sprite* Square(const std::string& name, int size, const char* colour) {
  const std::string side = std::to_string(size);
  return Sprite::FromSvgText(name, "<svg width=\"" + side + "\" height=\"" + side + "\"><rect width=\"" + side +
                                       "\" height=\"" + side + "\" fill=\"" + colour + "\"/></svg>");
}

// 100 x 80 pixels, 10 a world unit: a blue backdrop, a red wall over it, a two-unit mask in the
// middle (pixels 40 to 60 across, 30 to 50 down).
class SpriteMaskTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override {
    Screen(100, 80, GraphicsMode::Offscreen);
    world.Create("Cam").AddComponent<Camera>().orthographicSize = 4;
    auto& sky = world.Create("Sky").AddComponent<SpriteRenderer>();
    sky.sprite = Square("mask-sky", 1000, "#0000ff");
    sky.SetSortingLayerName("BackgroundSky");
    wall = &world.Create("Wall").AddComponent<SpriteRenderer>();
    wall->sprite = Square("mask-wall", 1000, "#ff0000");
    wall->SetSortingLayerName("Wall");
    wall->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    mask = &world.Create("Mask").AddComponent<SpriteMask>();
    mask->sprite = Square("mask-hole", 200, "#ffffff");
  }
  Bitmap Frame() { return test::StepAndRead(world); }

  SpriteRenderer* wall = nullptr;
  SpriteMask* mask = nullptr;
};

TEST_F(SpriteMaskTest, TheWallIsCutWhereAMaskStandsAndOnlyThere) {
  struct Case {
    const char* what;
    bool hasSprite, enabled, interacts;
    float wallAlpha;
    Color32 inside, outside;
  };
  const Case cases[] = {
      {"a mask", true, true, true, 1, {0, 0, 255, 255}, {255, 0, 0, 255}},
      {"a mask without a picture", false, true, true, 1, {255, 0, 0, 255}, {255, 0, 0, 255}},
      {"a switched-off mask", true, false, true, 1, {255, 0, 0, 255}, {255, 0, 0, 255}},
      {"a wall that ignores masks", true, true, false, 1, {255, 0, 0, 255}, {255, 0, 0, 255}},
      {"a half-clear wall", true, true, true, 0.5f, {0, 0, 255, 255}, {128, 0, 127, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    mask->sprite = c.hasSprite ? Square("mask-hole", 200, "#ffffff") : nullptr;
    mask->SetEnabled(c.enabled);
    wall->maskInteraction = c.interacts ? SpriteMaskInteraction::VisibleOutsideMask : SpriteMaskInteraction::None;
    wall->color.a = c.wallAlpha;
    Bitmap b = Frame();
    for (auto [x, y, want] : {std::tuple{50, 40, c.inside}, {42, 32, c.inside}, {10, 10, c.outside}, {70, 40, c.outside}}) {
      SCOPED_TRACE("pixel " + std::to_string(x) + ", " + std::to_string(y));
      const Color32 got = b.At(x, y);
      EXPECT_NEAR(got.r, want.r, 3);
      EXPECT_NEAR(got.g, want.g, 3);
      EXPECT_NEAR(got.b, want.b, 3);
    }
  }
}

TEST_F(SpriteMaskTest, ADrawingAboveTheWallIsNotCut) {
  auto& frame = world.Create("Frame").AddComponent<SpriteRenderer>();
  frame.sprite = Square("mask-frame", 100, "#00ff00");
  frame.SetSortingLayerName("FunitureWall");
  Bitmap b = Frame();
  EXPECT_EQ(b.At(50, 40).g, 255) << "the window's own picture covers the hole";
  EXPECT_EQ(b.At(41, 31).b, 255) << "the hole shows the backdrop around it";
}

TEST_F(SpriteMaskTest, TheHoleFollowsAMovedMaskOnceTheBackLayersAreComposedOnce) {
  const size_t before = LayerCache::Composed();
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_GT(LayerCache::Composed(), before) << "the still backdrop and wall are drawn from one picture";
  EXPECT_EQ(Frame().At(50, 40).b, 255);
  mask->transform().localPosition = {-3, 0, 0};  // pixels 10 to 30 across
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    Bitmap b = Frame();
    EXPECT_EQ(b.At(50, 40).r, 255) << "the old hole is wall again";
    EXPECT_EQ(b.At(20, 40).b, 255);
  }
}

// Under falling rain every frame draws the wall again: its cut pictures are kept while the wall
// and masks stay, and what changes behind shows through the hole; a wall smaller than the screen
// leaves the rest as it was, and its pictures hold only the wall's rectangle.
TEST_F(SpriteMaskTest, AStillWallIsCutOnceWhileWhatLiesBehindItChanges) {
  LayerCache::SetEnabled(false);
  wall->sprite = Square("mask-wall-small", 600, "#ff0000");  // pixels 20 to 80 across, 10 to 70 down
  auto& drop = world.Create("Drop").AddComponent<SpriteRenderer>();
  drop.sprite = Square("mask-drop", 100, "#00ff00");
  drop.SetSortingLayerName("BackgroundWeather");
  Frame();
  // The wall's 60 x 60 pixels and the pixel round them that a draw may touch.
  const std::uint64_t wallPictures = 2 * 62 * 62;
  EXPECT_EQ(MaskPicturePixels(), 100u * 80 + wallPictures)
      << "the screen-sized scratch picture they were made with, and two over the wall";
  const std::uint64_t made = Renderer::MaskPicturesMade();
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    const bool inHole = i % 2 == 0;
    drop.transform().localPosition = inHole ? Vector3{0, 0, 0} : Vector3{-4.5f, 3.5f, 0};
    Bitmap b = Frame();
    EXPECT_EQ(b.At(50, 40).g, inHole ? 255 : 0) << "the drop is seen through the hole";
    EXPECT_EQ(b.At(50, 40).b, inHole ? 0 : 255);
    EXPECT_EQ(b.At(25, 15).r, 255) << "the wall";
    EXPECT_EQ(b.At(5, 75).b, 255) << "beside the wall";
    EXPECT_EQ(b.At(5, 5).g, inHole ? 0 : 255) << "the drop beside the wall";
  }
  EXPECT_EQ(Renderer::MaskPicturesMade(), made);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(MaskPicturePixels(), wallPictures) << "the scratch picture goes once nothing is made";
  mask->transform().localPosition = {-2, 0, 0};  // pixels 20 to 40 across
  Bitmap b = Frame();
  EXPECT_EQ(Renderer::MaskPicturesMade(), made + 1);
  EXPECT_EQ(b.At(50, 40).r, 255) << "the old hole is wall again";
  EXPECT_EQ(b.At(30, 40).b, 255);
  LayerCache::SetEnabled(true);
}

}  // namespace
}  // namespace zeve
