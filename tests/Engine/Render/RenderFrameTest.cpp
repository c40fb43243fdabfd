// Offscreen frames of tiny scenes, checked pixel by pixel.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/FrameRenderer.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/LayerCache.h"
#include "Engine/Render/RecoloredSprites.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/SpriteTextures.h"
#include "Engine/Render/TextRenderer.h"
#include "support/TempDir.h"
#include "support/RenderFrame.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

// A w x h picture of one colour; its left half is `left` when given (to see flips).
std::string SquareSvg(int w, int h, const char* fill, const char* left = nullptr, const char* extra = "") {
  std::string s = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                  std::to_string(h) + "\" " + extra + "><rect width=\"" + std::to_string(w) + "\" height=\"" +
                  std::to_string(h) + "\" fill=\"" + fill + "\"/>";
  if (left) s += "<rect width=\"" + std::to_string(w / 2) + "\" height=\"" + std::to_string(h) + "\" fill=\"" + left + "\"/>";
  return s + "</svg>";
}

bool Near(Color32 a, Color32 b, int tol = 6) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

::testing::AssertionResult PixelIs(const Bitmap& bmp, int x, int y, Color32 want) {
  Color32 got = bmp.At(x, y);
  if (Near(got, want)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << x << "," << y << ") is " << int(got.r) << "," << int(got.g)
                                       << "," << int(got.b) << " not " << int(want.r) << "," << int(want.g) << ","
                                       << int(want.b);
}

const Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 128, 0, 255}, kSky{40, 60, 90, 255};

class RenderFrame : public ::testing::Test, public test::TestWorld {
 protected:
  // 100 x 80 pixels, camera at the origin seeing 8 world units high: 10 pixels a unit.
  void SetUp() override {
    Screen(100, 80, GraphicsMode::Offscreen);
    GameObject& camGo = world.Create("Camera");
    cam = &camGo.AddComponent<Camera>();
    cam->orthographicSize = 4;
    cam->backgroundColor = kSky.ToColor();
  }

  SpriteRenderer& AddSprite(const std::string& name, const Sprite* sprite, Vector3 pos, const char* layer = "Default",
                            int order = 0) {
    GameObject& go = world.Create(name);
    go.transform().localPosition = pos;
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = sprite;
    sr.SetSortingLayerName(layer);
    sr.sortingOrder = order;
    return sr;
  }
  Bitmap Frame() { return test::StepAndRead(world); }

  Camera* cam = nullptr;
};

TEST_F(RenderFrame, EmptySceneShowsTheCameraBackground) {
  Bitmap bmp = Frame();
  ASSERT_EQ(bmp.width, 100);
  ASSERT_EQ(bmp.height, 80);
  EXPECT_TRUE(PixelIs(bmp, 0, 0, kSky));
  EXPECT_TRUE(PixelIs(bmp, 99, 79, kSky));
}

TEST_F(RenderFrame, SpriteCoversItsWorldRectAroundThePivot) {
  // 100 x 100 picture pixels at 100 per unit: one world unit, ten screen pixels.
  const Sprite* red = Sprite::FromSvgText("red", SquareSvg(100, 100, "#ff0000"));
  AddSprite("Red", red, {2, 1, 0});
  Bitmap bmp = Frame();
  // World (2, 1) is pixel (70, 30); the square spans 65..75 x 25..35.
  EXPECT_TRUE(PixelIs(bmp, 70, 30, kRed));
  EXPECT_TRUE(PixelIs(bmp, 66, 26, kRed));
  EXPECT_TRUE(PixelIs(bmp, 74, 34, kRed));
  EXPECT_TRUE(PixelIs(bmp, 63, 30, kSky));
  EXPECT_TRUE(PixelIs(bmp, 70, 37, kSky));
}

TEST_F(RenderFrame, PivotAndPixelsPerUnitComeFromTheSvg) {
  const Sprite* s = Sprite::FromSvgText("pivot", SquareSvg(20, 20, "#ff0000", nullptr,
                                                           "data-pivot=\"0 0\" data-pixels-per-unit=\"10\""));
  AddSprite("P", s, {0, 0, 0});
  Bitmap bmp = Frame();
  // Two world units from the origin (pixel 50, 40) to the right and up.
  EXPECT_TRUE(PixelIs(bmp, 52, 38, kRed));
  EXPECT_TRUE(PixelIs(bmp, 68, 22, kRed));
  EXPECT_TRUE(PixelIs(bmp, 48, 38, kSky));
  EXPECT_TRUE(PixelIs(bmp, 52, 42, kSky));
}

TEST_F(RenderFrame, ARecolouredTwinIsDrawnInItsPaletteBesideItsBase) {
  const Sprite* base = Sprite::FromSvgText("shirt", SquareSvg(100, 100, "#ff0000", "#0000ff"));
  const Sprite* twin = RecoloredSprites::Get(*base, RecolorPalette{{{kRed, kGreen}}});
  AddSprite("Base", base, {-2, 0, 0});
  AddSprite("Twin", twin, {2, 0, 0});
  Bitmap bmp = Frame();
  EXPECT_TRUE(PixelIs(bmp, 33, 40, kRed));
  EXPECT_TRUE(PixelIs(bmp, 27, 40, kBlue));
  EXPECT_TRUE(PixelIs(bmp, 73, 40, kGreen)) << "the palette colour is replaced";
  EXPECT_TRUE(PixelIs(bmp, 67, 40, kBlue)) << "other colours stay";
}

struct OrderCase {
  const char* name;
  const char* layerA;
  int orderA;
  float zA;
  const char* layerB;
  int orderB;
  float zB;
  bool aOnTop;
};

class RenderOrder : public RenderFrame, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(RenderOrder, DecidesWhichSpriteIsOnTop) {
  const OrderCase& c = GetParam();
  const Sprite* red = Sprite::FromSvgText("red", SquareSvg(100, 100, "#ff0000"));
  const Sprite* blue = Sprite::FromSvgText("blue", SquareSvg(100, 100, "#0000ff"));
  AddSprite("A", red, {0, 0, c.zA}, c.layerA, c.orderA);
  AddSprite("B", blue, {0, 0, c.zB}, c.layerB, c.orderB);
  Bitmap bmp = Frame();
  EXPECT_TRUE(PixelIs(bmp, 50, 40, c.aOnTop ? kRed : kBlue)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderOrder,
    ::testing::Values(OrderCase{"later layer wins", "Character2", 0, 0, "Funiture2", 50, 0, true},
                      OrderCase{"earlier layer loses", "BackgroundSky", 99, 0, "UI", -5, 0, false},
                      OrderCase{"row 1 furniture under row 1 characters", "Funiture1", 0, 0, "Character1", 0, 0, false},
                      OrderCase{"front furniture over characters of its row", "FrontFurniture3", 0, 0, "Character3", 0,
                                0, true},
                      OrderCase{"higher order in a layer wins", "Default", 3, 0, "Default", 2, 0, true},
                      OrderCase{"nearer z wins a tie", "Default", 0, -1, "Default", 0, 1, true},
                      OrderCase{"first enabled loses a full tie", "Default", 0, 0, "Default", 0, 0, false}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST_F(RenderFrame, FlipsAndNegativeScaleMirrorThePicture) {
  // Left half blue, right half red.
  const Sprite* s = Sprite::FromSvgText("half", SquareSvg(200, 100, "#ff0000", "#0000ff"));
  struct Case {
    bool flipX;
    float scaleX;
    Color32 leftPixel;
  } cases[] = {{false, 1, kBlue}, {true, 1, kRed}, {false, -1, kRed}, {true, -1, kBlue}};
  for (const Case& c : cases) {
    SpriteRenderer& sr = AddSprite("S", s, {0, 0, 0});
    sr.flipX = c.flipX;
    sr.transform().localScale = {c.scaleX, 1, 1};
    Bitmap bmp = Frame();
    EXPECT_TRUE(PixelIs(bmp, 43, 40, c.leftPixel)) << "flipX " << c.flipX << " scale " << c.scaleX;
    Object::Destroy(&sr.gameObject());
    world.Step();
  }
}

TEST_F(RenderFrame, TintMultipliesThePicture) {
  const Sprite* white = Sprite::FromSvgText("white", SquareSvg(100, 100, "#ffffff"));
  AddSprite("W", white, {0, 0, 0}).color = Color{0, 0.5f, 0, 1};
  EXPECT_TRUE(PixelIs(Frame(), 50, 40, kGreen));
}

TEST_F(RenderFrame, InactiveDisabledAndCulledRenderersAreNotDrawn) {
  const Sprite* red = Sprite::FromSvgText("red", SquareSvg(100, 100, "#ff0000"));
  AddSprite("Hidden", red, {-3, 0, 0}).gameObject().SetActive(false);
  AddSprite("Disabled", red, {3, 0, 0}).SetEnabled(false);
  SpriteRenderer& other = AddSprite("OtherLayer", red, {0, 0, 0});
  other.gameObject().layer = 5;
  cam->cullingMask = ~(1 << 5);
  Bitmap bmp = Frame();
  EXPECT_TRUE(PixelIs(bmp, 20, 40, kSky));
  EXPECT_TRUE(PixelIs(bmp, 80, 40, kSky));
  EXPECT_TRUE(PixelIs(bmp, 50, 40, kSky));
  EXPECT_EQ(FrameRenderer::LastDrawCount(), 0u);
}

TEST_F(RenderFrame, CamerasDrawByDepthIntoTheirViewports) {
  // A second camera on the right half, drawn after the first, clearing to its own colour.
  GameObject& go = world.Create("Right");
  auto& right = go.AddComponent<Camera>();
  right.orthographicSize = 4;
  right.rect = {0.5f, 0, 0.5f, 1};
  right.depth = 1;
  right.backgroundColor = kBlue.ToColor();
  Bitmap bmp = Frame();
  EXPECT_TRUE(PixelIs(bmp, 25, 40, kSky));
  EXPECT_TRUE(PixelIs(bmp, 75, 40, kBlue));
  right.depth = -1;  // now the full-screen camera draws over it
  EXPECT_TRUE(PixelIs(Frame(), 75, 40, kSky));
}

TEST_F(RenderFrame, WorldTextIsDrawnCentredOnItsTransform) {
  GameObject& go = world.Create("Title");
  auto& text = go.AddComponent<TextRenderer>();
  text.text = "Zeve";
  text.fontSize = 2;
  text.color = Color::White();
  Bitmap bmp = Frame();
  int lit = 0, left = 0, right = 0;
  for (int y = 0; y < bmp.height; ++y)
    for (int x = 0; x < bmp.width; ++x)
      if (bmp.At(x, y).r > 200) {
        ++lit;
        (x < 50 ? left : right)++;
      }
  EXPECT_GT(lit, 60);
  EXPECT_NEAR(left, right, lit * 0.3);  // roughly balanced about x = 50
}

TEST_F(RenderFrame, SvgIsRasterisedPerSizeStepAndReused) {
  const Sprite* red = Sprite::FromSvgText("red", SquareSvg(100, 100, "#ff0000"));
  AddSprite("Red", red, {0, 0, 0});
  Frame();
  Frame();
  EXPECT_EQ(SpriteTextures::Count(), 1u);
  cam->orthographicSize = 2;  // zoom in twice
  Frame();
  EXPECT_EQ(SpriteTextures::Count(), 2u);
  EXPECT_EQ(SpriteTextures::StepFor(1.0f), 0);
  EXPECT_EQ(SpriteTextures::StepFor(1.1f), 1);
  EXPECT_EQ(SpriteTextures::StepFor(2.0f), 4);
  EXPECT_EQ(SpriteTextures::StepFor(0.5f), -4);
}

TEST_F(RenderFrame, ScreenshotIsAPngOfTheFrame) {
  const Sprite* red = Sprite::FromSvgText("red", SquareSvg(100, 100, "#ff0000"));
  AddSprite("Red", red, {0, 0, 0});
  Frame();
  test::TempDir dir;
  ASSERT_TRUE(Graphics::SaveScreenshot(dir / "shots/frame.png"));
  Bitmap back;
  ASSERT_TRUE(Bitmap::LoadPng(dir / "shots/frame.png", back));
  EXPECT_EQ(back.width, 100);
  EXPECT_TRUE(PixelIs(back, 50, 40, kRed));
  EXPECT_TRUE(PixelIs(back, 5, 5, kSky));
}

TEST_F(RenderFrame, ScenesBuiltFromJsonDraw) {
  test::TempDir root;
  std::filesystem::create_directories(root / "Assets/Test");
  ASSERT_TRUE(WriteFileAtomic(root / "Assets/Test/red.svg", SquareSvg(100, 100, "#ff0000")));
  Paths::SetResourceRoot(root.path());
  auto templ = nlohmann::json::parse(R"({"name": "Thing", "position": [0, 0, 0], "components": [
      {"type": "SpriteRenderer", "fields": {"sprite": "Test/red.svg", "sortingLayerName": "UI", "sortingOrder": 2,
                                            "color": "#FFFFFF", "flipY": true}}]})");
  GameObject* go = SceneManager::Instantiate(templ);
  ASSERT_NE(go, nullptr);
  auto* sr = go->GetComponent<SpriteRenderer>();
  ASSERT_NE(sr, nullptr);
  EXPECT_EQ(sr->sortingLayerName(), "UI");
  EXPECT_EQ(sr->sortingOrder, 2);
  EXPECT_TRUE(sr->flipY);
  Bitmap bmp = Frame();
  EXPECT_TRUE(PixelIs(bmp, 50, 40, kRed));
}

TEST(GraphicsHeadless, DrawsNothingAndKeepsTheConfiguredSize) {
  test::TestWorld world;
  ASSERT_TRUE(Graphics::Init(GraphicsMode::None, 640, 360));
  EXPECT_EQ(Graphics::Mode(), GraphicsMode::None);
  EXPECT_EQ(Graphics::Device(), nullptr);
  EXPECT_EQ(Graphics::ScreenWidth(), 640);
  EXPECT_EQ(Graphics::ScreenHeight(), 360);
  auto before = Graphics::FramesRendered();
  world.Create("Camera").AddComponent<Camera>();
  Graphics::RenderFrame();
  EXPECT_EQ(Graphics::FramesRendered(), before);
  EXPECT_TRUE(Graphics::PollEvents(nullptr));
  Bitmap bmp;
  EXPECT_FALSE(Graphics::ReadPixels(bmp));
  LogCapture log;
  EXPECT_FALSE(Graphics::SaveScreenshot("/tmp/never.png"));
  EXPECT_TRUE(log.Contains("headless"));
  Graphics::Shutdown();
}

}  // namespace
}  // namespace zeve

// Tests run with SDL's dummy video driver, which gives a window without a screen.
#include <SDL.h>

namespace zeve {
namespace {

TEST(GraphicsWindowed, OpensTitledWindowDrawsAndReportsClose) {
  test::TestWorld world;
  ASSERT_TRUE(Graphics::Init(GraphicsMode::Windowed, 160, 90));
  ASSERT_EQ(Graphics::Mode(), GraphicsMode::Windowed);
  auto* window = static_cast<SDL_Window*>(Graphics::Device()->NativeWindow());
  ASSERT_NE(window, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(window), "Zeve");
  EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE);
  auto& cam = world.Create("Cam").AddComponent<Camera>();
  cam.backgroundColor = Color{0, 0, 1, 1};
  world.Step();
  Graphics::RenderFrame();
  Bitmap bmp;
  ASSERT_TRUE(Graphics::ReadPixels(bmp));
  EXPECT_EQ(bmp.width, 160);
  EXPECT_TRUE(PixelIs(bmp, 80, 45, kBlue));

  int seen = 0;
  EXPECT_TRUE(Graphics::PollEvents([&](const SDL_Event&) { ++seen; }));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_FALSE(Graphics::PollEvents([&](const SDL_Event&) { ++seen; }));
  EXPECT_GE(seen, 1);
  Graphics::Shutdown();
  EXPECT_EQ(Graphics::Mode(), GraphicsMode::None);
}

}  // namespace
}  // namespace zeve

namespace zeve {
namespace {

TEST_F(RenderFrame, PicturesReachingPastTheViewAreCutWithoutShifting) {
  // 40 world units wide, 4 high: left half blue, right half red; the view shows 10 x 8.
  const Sprite* wide = Sprite::FromSvgText(
      "wide", R"(<svg width="400" height="40" data-pixels-per-unit="10"><rect width="400" height="40" fill="#ff0000"/><rect width="200" height="40" fill="#0000ff"/></svg>)");
  struct Case {
    float x;
    bool flip;
    Color32 left, right;  // at pixels 2 and 97 of row 40
  } cases[] = {
      {0, false, kBlue, kRed},    // the seam at the centre
      {10, false, kBlue, kBlue},  // only the blue half is seen
      {-10, false, kRed, kRed},
      {0, true, kRed, kBlue},
      {10, true, kRed, kRed},
  };
  for (const Case& c : cases) {
    SpriteRenderer& sr = AddSprite("Wide", wide, {c.x, 0, 0});
    sr.flipX = c.flip;
    Bitmap bmp = Frame();
    EXPECT_TRUE(PixelIs(bmp, 2, 40, c.left)) << c.x << " flip " << c.flip;
    EXPECT_TRUE(PixelIs(bmp, 97, 40, c.right)) << c.x << " flip " << c.flip;
    if (c.x == 0) {
      EXPECT_TRUE(PixelIs(bmp, c.flip ? 52 : 48, 40, kBlue));  // the seam stays at x = 50
      EXPECT_TRUE(PixelIs(bmp, c.flip ? 48 : 52, 40, kRed));
    }
    EXPECT_TRUE(PixelIs(bmp, 50, 10, kSky));  // above the picture
    Object::Destroy(&sr.gameObject());
    world.Step();
  }
}

TEST_F(RenderFrame, BlendModesMixWithWhatIsBelow) {
  const Sprite* white = Sprite::FromSvgText("white", SquareSvg(1000, 800, "#ffffff"));
  const Sprite* grey = Sprite::FromSvgText("grey", SquareSvg(100, 100, "#808080"));
  AddSprite("Wall", white, {0, 0, 0}, "Default").color = Color{0.5f, 1, 1, 1};
  struct Case {
    BlendMode mode;
    Color32 want;
  } cases[] = {{BlendMode::Multiply, {64, 128, 128, 255}}, {BlendMode::Additive, {255, 255, 255, 255}},
               {BlendMode::Alpha, {128, 128, 128, 255}}};
  for (const Case& c : cases) {
    SpriteRenderer& top = AddSprite("Top", grey, {0, 0, 0}, "UI");
    top.blendMode = c.mode;
    EXPECT_TRUE(PixelIs(Frame(), 50, 40, c.want)) << static_cast<int>(c.mode);
    Object::Destroy(&top.gameObject());
    world.Step();
  }
}

TEST_F(RenderFrame, LargePicturesAreMadeOnTheWorkerAndShownOnceReady) {
  SpriteTextures::SetAsyncThreshold(16);  // everything goes to the worker
  const Sprite* red = Sprite::FromSvgText("red", SquareSvg(100, 100, "#ff0000"));
  AddSprite("Red", red, {0, 0, 0});
  world.Step();
  Graphics::RenderFrame();  // asked for, not ready: nothing drawn yet, and no wait
  Bitmap drawn;
  ASSERT_TRUE(Graphics::Device()->ReadPixels(drawn));
  EXPECT_TRUE(PixelIs(drawn, 50, 40, kSky));
  EXPECT_TRUE(PixelIs(Frame(), 50, 40, kRed));  // reading a frame waits for the worker
  EXPECT_EQ(SpriteTextures::Pending(), 0u);
  cam->orthographicSize = 2;  // a new size: the old one stands in while it is made
  world.Step();
  Graphics::RenderFrame();
  ASSERT_TRUE(Graphics::Device()->ReadPixels(drawn));
  EXPECT_TRUE(PixelIs(drawn, 45, 40, kRed));
  SpriteTextures::SetAsyncThreshold(512 * 512);
  EXPECT_TRUE(PixelIs(Frame(), 50, 40, kRed));
  EXPECT_EQ(SpriteTextures::Count(), 2u);
}

// A worker picture made and uploaded a few rows at a time looks as one made whole, and is not
// drawn half made.
TEST_F(RenderFrame, LargePicturesMadeInStripsLookAsMadeWhole) {
  const Sprite* art = Sprite::FromSvgText(
      "art", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"80\" viewBox=\"0 0 100 80\">"
             "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"80\" gradientUnits=\"userSpaceOnUse\">"
             "<stop offset=\"0\" stop-color=\"#ff0000\"/><stop offset=\"1\" stop-color=\"#0000ff\"/></linearGradient></defs>"
             "<rect width=\"100\" height=\"80\" fill=\"url(#g)\"/><ellipse cx=\"50\" cy=\"37\" rx=\"30\" ry=\"21\" "
             "fill=\"#ffffff\" fill-opacity=\"0.6\" stroke=\"#008000\" stroke-width=\"3\"/></svg>");
  AddSprite("Art", art, {0, 0, 0}).transform().localScale = {2, 2, 1};
  const Bitmap whole = Frame();
  Graphics::Shutdown();  // forget the raster
  ASSERT_TRUE(Graphics::Init(GraphicsMode::Offscreen, 100, 80));
  SpriteTextures::SetAsyncThreshold(16);
  SpriteTextures::SetStripPixels(7 * 200);  // 7 rows of the 200 x 160 raster at a time
  world.Step();
  Graphics::RenderFrame();
  Bitmap drawn;
  ASSERT_TRUE(Graphics::Device()->ReadPixels(drawn));
  EXPECT_TRUE(PixelIs(drawn, 50, 40, kSky));  // not ready: nothing, never part of it
  const Bitmap strips = Frame();
  SpriteTextures::SetAsyncThreshold(512 * 512);
  SpriteTextures::SetStripPixels(0);
  ASSERT_EQ(strips.pixels.size(), whole.pixels.size());
  int worst = 0;
  for (size_t i = 0; i < whole.pixels.size(); ++i) worst = std::max(worst, std::abs(whole.pixels[i] - strips.pixels[i]));
  EXPECT_LE(worst, 2);
}

// A backdrop eight views wide is made only around what the camera shows. Panned across all of it,
// mirrored or not, it draws what the whole raster draws, and each part coming into view is made.
TEST_F(RenderFrame, AWideBackdropIsMadeAroundWhatTheCameraShows) {
  const Sprite* art = Sprite::FromSvgText(
      "wide", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"90\" data-pixels-per-unit=\"10\">"
              "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"800\" y2=\"0\" gradientUnits=\"userSpaceOnUse\">"
              "<stop offset=\"0\" stop-color=\"#ff0000\"/><stop offset=\"1\" stop-color=\"#0000ff\"/></linearGradient></defs>"
              "<rect width=\"800\" height=\"90\" fill=\"url(#g)\"/>"
              "<path d=\"M0 70 Q100 20 200 60 T400 50 T600 65 T800 40 V90 H0 Z\" fill=\"#40a040\" stroke=\"#204020\" "
              "stroke-width=\"2.5\"/><circle cx=\"137.3\" cy=\"25.6\" r=\"11.2\" fill=\"#ffffff\"/>"
              "<circle cx=\"611.7\" cy=\"30.2\" r=\"14.4\" fill=\"#ffff00\"/></svg>");
  SpriteRenderer& sr = AddSprite("Wide", art, {0, 0, 0});
  cam->orthographicSize = 4.3f;  // a raster step above the drawn size, as the game's camera has
  const float xs[] = {-35.0f, -29.5f, -21.2f, -12.0f, -3.3f, 0.0f, 6.8f, 14.1f, 23.9f, 31.4f, 35.0f};
  auto pan = [&](std::vector<Bitmap>* shots, const std::vector<Bitmap>* want) {
    for (bool flip : {false, true}) {
      sr.flipX = flip;
      for (size_t i = 0; i < std::size(xs); ++i) {
        const float x = xs[i];
        cam->transform().localPosition = {x, 0.4f, 0};
        const Bitmap frame = Frame();
        if (shots) shots->push_back(frame);
        if (!want) continue;
        const Bitmap& whole = (*want)[(flip ? std::size(xs) : 0) + i];
        ASSERT_EQ(frame.pixels.size(), whole.pixels.size());
        int worst = 0;
        for (size_t i = 0; i < whole.pixels.size(); ++i)
          worst = std::max(worst, std::abs(whole.pixels[i] - frame.pixels[i]));
        EXPECT_LE(worst, 4) << "camera at " << x << (flip ? ", mirrored" : "");
        // Only a part is held, never the whole 800 x 90 raster.
        EXPECT_LT(SpriteTextures::HeldPixels(), 800u * 90 / 2) << "camera at " << x;
      }
    }
  };
  SpriteTextures::SetAsyncThreshold(0);  // everything made whole, at once
  std::vector<Bitmap> whole;
  pan(&whole, nullptr);
  Graphics::Shutdown();  // forget the raster
  ASSERT_TRUE(Graphics::Init(GraphicsMode::Offscreen, 100, 80));
  SpriteTextures::SetAsyncThreshold(16);
  SpriteTextures::SetStripPixels(40 * 300);
  pan(nullptr, &whole);
  // Panned past the part's margin without waiting: the part made so far is drawn as far as it
  // goes, and the next part follows once the worker has made it.
  cam->transform().localPosition = {-20.0f, 0.4f, 0};
  sr.flipX = false;
  Frame();
  cam->transform().localPosition = {-12.0f, 0.4f, 0};
  world.Step();
  Graphics::RenderFrame();
  Bitmap drawn;
  ASSERT_TRUE(Graphics::Device()->ReadPixels(drawn));
  EXPECT_TRUE(PixelIs(drawn, 99, 40, kSky));  // not made yet
  EXPECT_FALSE(PixelIs(drawn, 1, 40, kSky));  // made before
  EXPECT_EQ(SpriteTextures::Pending(), 1u);
  const Bitmap moved = Frame();
  EXPECT_FALSE(PixelIs(moved, 99, 40, kSky));
  SpriteTextures::SetAsyncThreshold(512 * 512);
  SpriteTextures::SetStripPixels(0);
}

// A sky change swaps large pictures: the one replaced goes once the change is over, so changes
// do not pile up rasters. One that is only not drawn (held in the layer cache while nothing new
// was made) stays.
TEST_F(RenderFrame, ALargePictureReplacedByAnotherGoesOnceTheChangeIsOver) {
  SpriteTextures::SetAsyncThreshold(5000);  // the backdrops and the panel are large, the mover small
  LayerCache::SetEnabled(false);            // every frame draws what it shows, as during a fade
  const char* ppu = "data-pixels-per-unit=\"10\"";
  const Sprite* dawn = Sprite::FromSvgText("dawn", SquareSvg(100, 100, "#ff0000", nullptr, ppu));
  const Sprite* day = Sprite::FromSvgText("day", SquareSvg(100, 100, "#0000ff", nullptr, ppu));
  SpriteRenderer& back = AddSprite("Back", dawn, {0, 0, 0}, "BackgroundRear");
  AddSprite("Panel", Sprite::FromSvgText("panel", SquareSvg(80, 80, "#008000", nullptr, ppu)), {6, 0, 0}, "Effect");
  SpriteRenderer& mover = AddSprite("Mover", Sprite::FromSvgText("mover", SquareSvg(10, 10, "#ffffff")), {}, "UI");
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      mover.transform().localPosition = {i % 2 ? 1.0f : -1.0f, 0, 0};
      world.Step();
      Graphics::RenderFrame();
    }
  };
  EXPECT_TRUE(PixelIs(Frame(), 10, 40, kRed));
  back.sprite = day;
  EXPECT_TRUE(PixelIs(Frame(), 10, 40, kBlue));
  EXPECT_EQ(SpriteTextures::Count(), 4u);
  run(60);
  EXPECT_EQ(SpriteTextures::Count(), 4u) << "the old picture is kept while a change may still draw it";
  run(300);
  EXPECT_EQ(SpriteTextures::Count(), 3u) << "the old picture is gone";
  EXPECT_TRUE(PixelIs(Frame(), 10, 40, kBlue));
  const std::uint64_t held = SpriteTextures::HeldPixels();
  back.SetEnabled(false);  // not drawn, while the panel still is every frame
  run(300);
  EXPECT_EQ(SpriteTextures::HeldPixels(), held) << "nothing newer was made: the picture stays for its return";
  back.SetEnabled(true);
  EXPECT_TRUE(PixelIs(Frame(), 10, 40, kBlue));
  SpriteTextures::SetAsyncThreshold(512 * 512);
  LayerCache::SetEnabled(true);
}

// Sky changes come while most frames are served from the layer cache: however many come, only the
// backdrops a frame can still show are held. The one shown stays while only the cache shows it, when
// newer large pictures are made and long after, so the next composition draws it at once.
TEST_F(RenderFrame, SkyChangesServedFromTheLayerCacheHoldOnlyTheBackdropsShown) {
  SpriteTextures::SetAsyncThreshold(5000);  // a backdrop (100 x 100 pixels) and the panel are large
  const char* ppu = "data-pixels-per-unit=\"10\"";
  auto sky = [&](int i) {
    return Sprite::FromSvgText("sky-" + std::to_string(i), SquareSvg(100, 100, i % 2 ? "#0000ff" : "#ff0000", nullptr, ppu));
  };
  SpriteRenderer& rear = AddSprite("Rear", sky(0), {0, 0, 0}, "BackgroundRear");
  SpriteRenderer& hill =
      AddSprite("Hill", Sprite::FromSvgText("hill", SquareSvg(20, 20, "#008000")), {3, 2, 0}, "BackgroundRear", 1);
  SpriteRenderer& mover = AddSprite("Mover", Sprite::FromSvgText("mover", SquareSvg(10, 10, "#ffffff")), {}, "UI");
  auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      mover.transform().localPosition = {i % 2 ? 1.0f : -1.0f, 0, 0};
      world.Step();
      Graphics::RenderFrame();
    }
  };
  EXPECT_TRUE(PixelIs(Frame(), 10, 40, kRed));
  run(300);
  const std::uint64_t one = SpriteTextures::HeldPixels();
  const std::uint64_t backdrop = 100 * 100;
  for (int change = 1; change <= 12; ++change) {
    rear.sprite = sky(change);
    EXPECT_TRUE(PixelIs(Frame(), 10, 40, change % 2 ? kBlue : kRed)) << "change " << change;
    const size_t composed = LayerCache::Composed();
    run(300);  // five seconds: past the change, nearly all of them copied from the cache
    EXPECT_LE(LayerCache::Composed(), composed + 2) << "change " << change;
    EXPECT_LE(SpriteTextures::HeldPixels(), one + backdrop) << "change " << change << ": at most one replaced backdrop";
  }
  // Newer large pictures made above the cached layers while the cache alone shows the backdrop.
  SpriteRenderer& panel = AddSprite("Panel", nullptr, {-2, 0, 0}, "UI", 1);
  for (int i = 0; i < 4; ++i) {
    panel.sprite = Sprite::FromSvgText("panel-" + std::to_string(i), SquareSvg(80, 80, "#008000", nullptr, ppu));
    Frame();
    run(100);
  }
  run(300);
  hill.color = Color{1, 1, 1, 0.5f};  // the layers change: composed anew
  for (unsigned i = 0; i <= LayerCache::kSettleFrames + 1; ++i) run(1);
  EXPECT_EQ(SpriteTextures::Pending(), 0u) << "the backdrop shown was kept, not made again";
  EXPECT_TRUE(PixelIs(Frame(), 95, 75, kRed));
  SpriteTextures::SetAsyncThreshold(512 * 512);
}

}  // namespace
}  // namespace zeve
