// A screen that keeps its pixels between presents is drawn only where the frame changed, and
// every such frame looks exactly like the whole frame; whether the screen keeps them is probed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameRenderer.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/LayerCache.h"
#include "Engine/Render/Light2D.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

std::string Svg(int w, int h, const char* body) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\">" + body + "</svg>";
}

// 192x108 pixels, ten per world unit, and sprites scaled so one picture pixel is one screen pixel:
// SDL's software renderer resamples a scaled picture from a clip's edge (GPU renderers clip per
// pixel), which would differ from the whole frame for reasons that are not the frame's.
class PartialFramesTest : public ::testing::Test, public test::TestWorld {
 protected:
  static constexpr int kW = 192, kH = 108;
  void SetUp() override {
    Screen(kW, kH, GraphicsMode::Offscreen);
    Graphics::SetPartialFrames(PartialFrames::Always);
    cam = &world.Create("Camera").AddComponent<Camera>();
    cam->orthographicSize = 5.4f;
    back = &Add("Backdrop", Svg(kW, kH, "<rect width='192' height='108' fill='#6a8caf'/><rect x='20' y='10' width='60' height='80' fill='#d0b070'/>"), 0);
    Add("Floor", Svg(40, 30, "<rect width='40' height='30' fill='#504030'/>"), 1).transform().localPosition = {3, -2, 0};
    mover = &Add("Mover", Svg(12, 12, "<circle cx='6' cy='6' r='5' fill='#e04020'/>"), 5);
    mover->transform().localPosition = {-7, 1, 0};
    blinker = &Add("Blinker", Svg(9, 14, "<rect width='9' height='14' fill='#20c060' opacity='0.8'/>"), 6);
    blinker->transform().localPosition = {4, 2.3f, 0};
    a = &Add("A", Svg(20, 16, "<rect width='20' height='16' fill='#ffffff' opacity='0.7'/>"), 7);
    a->transform().localPosition = {-2.05f, -2.1f, 0};
    b = &Add("B", Svg(20, 16, "<rect width='20' height='16' fill='#2040ff' opacity='0.6'/>"), 8);
    b->transform().localPosition = {-1.2f, -1.55f, 0};

    GameObject& canvasGo = world.Create("Canvas");
    RectTransform::Ensure(canvasGo);
    canvasGo.AddComponent<Canvas>();
    GameObject& label = world.Create("Clock", &canvasGo);
    RectTransform& rt = RectTransform::Ensure(label);
    rt.SetAnchoredPosition({-500, 380});
    rt.SetSizeDelta({700, 200});
    clock = &label.AddComponent<Text>();
    clock->SetFontSize(120);
    clock->SetText("08:00");
  }

  SpriteRenderer& Add(const std::string& name, const std::string& svg, int order) {
    GameObject& go = world.Create(name);
    go.transform().localScale = {10, 10, 1};  // 10 px per unit, 100 picture pixels per unit
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = Sprite::FromSvgText("partial-" + name, svg);
    sr.sortingOrder = order;
    return sr;
  }

  // Steps and draws one frame; `part` gets what the kept screen holds, `whole` the same frame drawn
  // whole on its own (which the screen then holds).
  void Frame(Bitmap& part, Bitmap& whole) {
    world.Step();
    Graphics::RenderFrame();
    RenderDevice& d = *Graphics::Device();
    ASSERT_TRUE(d.ReadPixels(part));
    FrameRenderer::Draw(d, kW, kH);
    ASSERT_TRUE(d.ReadPixels(whole));
  }

  Camera* cam = nullptr;
  SpriteRenderer *back = nullptr, *mover = nullptr, *blinker = nullptr, *a = nullptr, *b = nullptr;
  Text* clock = nullptr;
};

TEST_F(PartialFramesTest, EveryPartialFrameMatchesTheWholeFrame) {
  // Dim light with a lamp: the light pass is clipped like the rest.
  auto& global = world.Create("Night").AddComponent<Light2D>();
  global.lightType = LightType::Global;
  global.color = Color{0.45f, 0.45f, 0.6f, 1};
  auto& lamp = world.Create("Lamp").AddComponent<Light2D>();
  lamp.lightType = LightType::Point;
  lamp.pointLightOuterRadius = 3;
  lamp.transform().localPosition = {-4, 1, 0};
  RenderDevice& d = *Graphics::Device();
  Bitmap part, whole;
  for (int i = 0; i < 8; ++i) {  // the backdrop settles into the layer cache; the mover keeps out of it
    mover->transform().localPosition.y += 0.1f;
    Frame(part, whole);
  }

  struct Step {
    const char* what;
    std::function<void()> change;
    bool whole;  // expected to be drawn whole
  };
  const Step steps[] = {
      {"move", [&] { mover->transform().localPosition.x += 0.37f; }, false},
      {"move again", [&] { mover->transform().localPosition += Vector3{0.41f, -0.13f, 0}; }, false},
      {"vanish", [&] { blinker->gameObject().SetActive(false); }, false},
      {"appear", [&] { blinker->gameObject().SetActive(true); }, false},
      {"tint", [&] { blinker->color = Color{1, 0.5f, 0.5f, 1}; }, false},
      {"overlapping pair swaps order", [&] { a->sortingOrder = 9; }, false},
      {"and back", [&] { a->sortingOrder = 7; }, false},
      {"interface text", [&] { clock->SetText("08:05"); }, false},
      {"lamp moves", [&] { lamp.transform().localPosition.x += 1; }, true},
      {"camera pan", [&] { cam->transform().localPosition.x += 0.3f; }, true},
  };
  for (const Step& s : steps) {
    s.change();
    const RenderStats before = d.Stats();
    Frame(part, whole);
    EXPECT_EQ(part.pixels, whole.pixels) << s.what;
    const RenderStats& after = d.Stats();
    EXPECT_EQ(after.wholeFrames - before.wholeFrames, s.whole ? 1u : 0u) << s.what;
    if (!s.whole) {
      EXPECT_EQ(after.partialFrames - before.partialFrames, 1u) << s.what;
      EXPECT_LT(after.dirtyPixels - before.dirtyPixels, 0.3 * kW * kH) << s.what;
    }
  }
}

TEST_F(PartialFramesTest, AFrameThatChangesNoPixelIsNotPresented) {
  Bitmap part, whole;
  for (int i = 0; i < 4; ++i) Frame(part, whole);
  RenderDevice& d = *Graphics::Device();
  mover->transform().localPosition.x += 100;  // leaves the view: drawn once more
  world.Step();
  Graphics::RenderFrame();
  EXPECT_TRUE(Graphics::PresentedLastFrame());
  const auto presents = d.Stats().presents;
  mover->transform().localPosition.x += 50;  // moves where nothing of it is seen
  world.Step();
  Graphics::RenderFrame();
  EXPECT_FALSE(Graphics::PresentedLastFrame());
  EXPECT_EQ(d.Stats().presents, presents);
}

// Whether presents keep the back buffer, asked of a stand-in screen both ways.
class ScreenProbeTest : public ::testing::Test, public test::TestWorld {
 protected:
  void Scene() {
    Create("Camera").AddComponent<Camera>().orthographicSize = 4;
    GameObject& go = Create("Square");
    go.transform().localScale = {3, 3, 1};
    square = &go.AddComponent<SpriteRenderer>();
    square->sprite = Sprite::FromSvgText("probe-square", Svg(10, 10, "<rect width='10' height='10' fill='#c04020'/>"));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Graphics::PollEvents(nullptr);
      square->transform().localPosition.x += 0.05f;
      Step();
      Graphics::RenderFrame();
    }
  }
  SpriteRenderer* square = nullptr;
};

// The stand-in screen keeps its back buffer, or flips it.
class ScreenProbeFlipsTest : public ScreenProbeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ScreenProbeFlipsTest, AKeptScreenIsDrawnInPartAFlippingOneWhole) {
  const bool flips = GetParam();
  Screen(100, 80, GraphicsMode::Offscreen);
  ASSERT_NE(Graphics::Device(), nullptr);
  Graphics::SetPartialFrames(PartialFrames::Probe);
  Graphics::Device()->SetOffscreenFlips(flips);
  Graphics::Device()->ResetStats();
  Scene();
  const auto probes = Graphics::ScreenProbes();
  Frames(2);
  EXPECT_FALSE(Graphics::ScreenKept()) << "still asking";
  Frames(1);
  EXPECT_EQ(Graphics::ScreenProbes(), probes + 1);
  EXPECT_EQ(Graphics::ScreenKept(), !flips);
  Frames(5);
  const RenderStats& st = Graphics::Device()->Stats();
  EXPECT_EQ(st.partialFrames > 0, !flips);
}

INSTANTIATE_TEST_SUITE_P(KeptAndFlipping, ScreenProbeFlipsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "flipping" : "kept"; });

TEST_F(ScreenProbeTest, AResizedWindowIsAskedAgain) {
  Screen(160, 90, GraphicsMode::Windowed);
  ASSERT_NE(Graphics::Device(), nullptr);
  Graphics::SetPartialFrames(PartialFrames::Probe);
  Scene();
  const auto probes = Graphics::ScreenProbes();
  Frames(4);
  EXPECT_EQ(Graphics::ScreenProbes(), probes + 1);
  EXPECT_TRUE(Graphics::ScreenKept()) << "the window's surface stays between presents";
  auto* window = static_cast<SDL_Window*>(Graphics::Device()->NativeWindow());
  SDL_SetWindowSize(window, 200, 100);
  SDL_PumpEvents();
  Frames(1);
  EXPECT_FALSE(Graphics::ScreenKept()) << "a new size draws whole frames until asked again";
  Frames(2);
  EXPECT_EQ(Graphics::ScreenProbes(), probes + 2);
  EXPECT_TRUE(Graphics::ScreenKept());
}

}  // namespace
}  // namespace zeve
