// Frames that change nothing are neither drawn nor presented; every kind of visible change
// presents exactly the next frame.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Clip.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Render/FrameChanges.h"
#include "Engine/Render/FrameRenderer.h"
#include "Engine/Render/LayerCache.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Light2D.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/SpriteTextures.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/Tween/Tween.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#c04020"/></svg>)";
const char* kWhite = R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#ffffff"/></svg>)";

// The view is twice orthographicSize high, so 8 world units fill 80 pixels, or 10 pixels a unit.
// SetUp draws nothing, so the first Frame() of a test is the one that presents the new scene.
class FrameChangesTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override { Open(GraphicsMode::Offscreen); }
  void Open(GraphicsMode mode) {
    Screen(100, 80, mode);
    cam = &world.Create("Camera").AddComponent<Camera>();
    cam->orthographicSize = 4;
    GameObject& go = world.Create("Square");
    sprite = &go.AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::FromSvgText("frame-changes-square", kSquare);
  }
  // Steps one frame and draws it; true when it was presented.
  bool Frame() {
    // The step comes first so that moves, clips, tweens and particles of this frame are in place
    // when the renderer decides whether anything changed.
    world.Step();
    Graphics::RenderFrame();
    return Graphics::PresentedLastFrame();
  }
  // Presented frames among the next `n`.
  int Presented(int n) {
    int count = 0;
    for (int i = 0; i < n; ++i) count += Frame() ? 1 : 0;
    return count;
  }

  Camera* cam = nullptr;
  SpriteRenderer* sprite = nullptr;
};

TEST_F(FrameChangesTest, StaticScenePresentsOnceThenNothing) {
  EXPECT_TRUE(Frame());
  const auto drawn = Graphics::FramesRendered();
  EXPECT_EQ(Presented(30), 0);
  // The drawn count stays put as well, so the quiet frames were not drawn and then merely held
  // back from presenting.
  EXPECT_EQ(Graphics::FramesRendered(), drawn);
}

// Each change is made once after the scene settled: the next frame presents, the one after not.
TEST_F(FrameChangesTest, EachKindOfChangePresentsExactlyTheNextFrame) {
  const Sprite* other = Sprite::FromSvgText("frame-changes-other", kWhite);
  // Filled by the "new text" case and written through by "text change", so those two must stay in
  // this order.
  TextRenderer* text = nullptr;
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // The cases run on one scene and their changes add up. "shown" needs "hidden" before it, or
  // activating the sprite would change nothing and no frame would present.
  const Case cases[] = {
      {"moved sprite", [&] { sprite->transform().localPosition.x += 0.5f; }},
      {"scaled sprite", [&] { sprite->transform().localScale = {2, 2, 1}; }},
      {"camera pan", [&] { cam->transform().localPosition.x += 1; }},
      {"camera zoom", [&] { cam->orthographicSize = 3; }},
      {"background", [&] { cam->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1}; }},
      {"tint change", [&] { sprite->color = Color{1, 0.5f, 0.5f, 1}; }},
      {"sprite swap", [&] { sprite->sprite = other; }},
      {"flip", [&] { sprite->flipX = !sprite->flipX; }},
      {"sorting order", [&] { sprite->sortingOrder = 3; }},
      {"hidden", [&] { sprite->gameObject().SetActive(false); }},
      {"shown", [&] { sprite->gameObject().SetActive(true); }},
      {"new text", [&] { text = &world.Create("Text").AddComponent<TextRenderer>(); text->text = "Zeve"; }},
      {"text change", [&] { text->text = "Cafe"; }},
      {"light", [&] { world.Create("Light").AddComponent<Light2D>().lightType = LightType::Global; }},
      {"invalidated", [] { FrameChanges::Invalidate(); }},
  };
  // Presents the scene as set up; the check at the top of the loop then finds it at rest.
  Frame();
  for (const Case& c : cases) {
    // An ASSERT, because in a scene that is still changing, a presented frame would no longer
    // prove anything about the case's own change.
    ASSERT_FALSE(Frame()) << "before " << c.what;
    c.change();
    EXPECT_TRUE(Frame()) << c.what;
    EXPECT_FALSE(Frame()) << "after " << c.what;
  }
}

TEST_F(FrameChangesTest, ClipFramesAndTweenStepsPresentWhileTheyRunThenStop) {
  // Called to register the sprites under these names: the clip's JSON below refers to them by
  // name, so both must exist before it is parsed.
  const Sprite* a = Sprite::FromSvgText("frame-changes-a", kSquare);
  const Sprite* b = Sprite::FromSvgText("frame-changes-b", kWhite);
  (void)a;
  (void)b;
  auto clip = std::make_unique<Clip>();
  clip->name = "frame-changes-clip";
  std::string error;
  // 60 frames a second at a step of 1/60: every frame shows the other sprite, four frames long.
  ASSERT_TRUE(Clip::Parse(nlohmann::json::parse(
                              R"({"frames": {"fps": 60, "sprites": ["frame-changes-a", "frame-changes-b", "frame-changes-a", "frame-changes-b"]}})"),
                          *clip, &error))
      << error;
  // Ownership moves into Clip::Add, which leaves the local pointer null; from here on the clip is
  // reached through the returned pointer.
  const Clip* c = Clip::Add(std::move(clip));
  Frame();
  auto& player = sprite->gameObject().AddComponent<ClipPlayer>();
  player.Play(c);
  // One of the four frames may go without presenting, for instance the first, whose picture is the
  // same square that was already on screen.
  EXPECT_GE(Presented(4), 3);
  EXPECT_EQ(Presented(10), 0) << "the clip ended on its last frame";

  Tween::Color(*sprite, Color{0, 0, 1, 1}, 0.1f);  // six frames of 1/60
  // 0.1 s at 1/60 s a step is six steps; asking for five leaves one frame of slack at the ends of
  // the tween.
  EXPECT_GE(Presented(6), 5);
  EXPECT_EQ(Presented(10), 0) << "the tween is done";
}

TEST_F(FrameChangesTest, LiveParticlesPresentEveryFrame) {
  auto& ps = world.Create("Rain").AddComponent<ParticleSystem>();
  ps.sprite = Sprite::FromSvgText("frame-changes-drop", kWhite);
  ps.looping = true;
  // At 30 a second and a step of 1/60, a drop is born every second frame. The frames in between
  // must present because living drops move.
  ps.emissionRate = 30;
  ps.startSpeed = {1, 1};
  ps.Play();
  Frame();
  EXPECT_EQ(Presented(20), 20);
  ps.Stop(true);
  // Presents the picture without the drops. Any drop still alive would keep moving, so the ten
  // quiet frames that follow show that none was left.
  Frame();
  EXPECT_EQ(Presented(10), 0);
}

TEST_F(FrameChangesTest, ScreenshotsAlwaysHoldTheCurrentPicture) {
  sprite->transform().localScale = {100, 100, 1};  // over the whole view
  Frame();
  sprite->color = Color{0, 1, 0, 1};
  Bitmap bmp;
  ASSERT_TRUE(Graphics::ReadPixels(bmp));  // read without a RenderFrame in between
  // The square's #c04020 is 192, 64, 32; tinted with pure green it becomes 0, 64, 0. The old
  // picture would still have a red of 192 here.
  Color32 mid = bmp.At(50, 40);
  EXPECT_LT(mid.r, 10);
  EXPECT_GT(mid.g, 50);
}

// A multiply by a white picture changes no pixel, so it is not drawn at all; the picture is the
// same as without it.
TEST_F(FrameChangesTest, MultiplyByWhiteIsSkippedAndChangesNothing) {
  Bitmap without, with;
  Frame();
  ASSERT_TRUE(Graphics::ReadPixels(without));
  GameObject& filterGo = world.Create("Filter");
  // Large enough to cover the view, so an effect on any pixel would show in the comparison of the
  // whole buffers.
  filterGo.transform().localScale = {400, 400, 1};
  auto& filter = filterGo.AddComponent<SpriteRenderer>();
  filter.sprite = Sprite::FromSvgText("frame-changes-filter", kWhite);
  filter.blendMode = BlendMode::Multiply;
  // Above the square, which keeps order 0, so the multiply would act on the finished scene.
  filter.sortingOrder = 10;
  Frame();
  ASSERT_TRUE(Graphics::ReadPixels(with));
  EXPECT_EQ(with.pixels, without.pixels);
  filter.color = Color{1, 0, 0, 1};  // a real tint still multiplies
  Frame();
  ASSERT_TRUE(Graphics::ReadPixels(with));
  // A red tint multiplies green by zero. The + 1 keeps the bound within reach even if the pixel
  // had no green to begin with.
  EXPECT_LT(with.At(2, 2).g, without.At(2, 2).g / 2 + 1);
}

// Needs a real window, so it opens Graphics itself in place of using the offscreen fixture, and
// shuts it down at the end.
TEST(FrameChangesWindow, ExposeAndResizePresentTheNextFrame) {
  test::TestWorld world;
  ASSERT_TRUE(Graphics::Init(GraphicsMode::Windowed, 160, 90));
  auto* window = static_cast<SDL_Window*>(Graphics::Device()->NativeWindow());
  ASSERT_NE(window, nullptr);
  world.Create("Cam").AddComponent<Camera>();
  auto frame = [&] {
    // Events are polled before drawing, so that an expose or a resize already waiting counts for
    // this very frame.
    Graphics::PollEvents(nullptr);
    world.Step();
    Graphics::RenderFrame();
    return Graphics::PresentedLastFrame();
  };
  frame();
  // A window that has just opened may get expose and size events of its own; these frames use them
  // up before the scene is expected to be quiet.
  for (int i = 0; i < 3; ++i) frame();
  EXPECT_FALSE(frame());
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_EXPOSED;
  e.window.windowID = SDL_GetWindowID(window);
  // SDL copies the event into its queue, so the local one need not outlive the call.
  SDL_PushEvent(&e);
  EXPECT_TRUE(frame()) << "exposed";
  EXPECT_FALSE(frame());
  SDL_SetWindowSize(window, 200, 100);
  // Moves what the window system has sent into SDL's queue, so that the next frame's poll finds
  // the resize.
  SDL_PumpEvents();
  EXPECT_TRUE(frame()) << "resized";
  EXPECT_FALSE(frame());
  Graphics::Shutdown();
}

}  // namespace
}  // namespace zeve

namespace zeve {
namespace {

const char* kStripes = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><rect width="40" height="40" fill="#3070a0"/><rect x="5" y="5" width="13" height="30" fill="#e0c040" opacity="0.6"/></svg>)";

// Backdrop layers that rest are composed once; the picture is the same as drawing them.
class LayerCacheTest : public ::testing::Test, public test::TestWorld {
 protected:
  // 120 x 90 pixels with a view 9 units high, again 10 pixels a unit. The layers take orders 0 to
  // 2 and the mover 10, which leaves room between them for a walker.
  void SetUp() override {
    Screen(120, 90, GraphicsMode::Offscreen);
    cam = &world.Create("Camera").AddComponent<Camera>();
    cam->orthographicSize = 4.5f;
    for (int i = 0; i < 3; ++i) {
      GameObject& go = world.Create("Layer" + std::to_string(i));
      // The layers sit at x -0.7, 0 and 0.7 and y 0, 0.3 and 0.6, so their stripes do not line up
      // and a layer missing or out of order changes the picture.
      go.transform().localPosition = {i * 0.7f - 0.7f, i * 0.3f, 0};
      go.transform().localScale = {30, 30, 1};
      auto& sr = go.AddComponent<SpriteRenderer>();
      sr.sprite = Sprite::FromSvgText("layer-cache-" + std::to_string(i), kStripes);
      sr.sortingOrder = i;
      // Translucent, so lower layers show through and the composed picture has to reproduce the
      // blending too.
      sr.color = Color{1, 1, 1, 0.7f};
      layers.push_back(&sr);
    }
    GameObject& moverGo = world.Create("Mover");
    mover = &moverGo.AddComponent<SpriteRenderer>();
    mover->sprite = Sprite::FromSvgText("layer-cache-mover", kSquare);
    mover->sortingOrder = 10;
    moverGo.transform().localScale = {8, 8, 1};
  }
  Bitmap Frame() {
    world.Step();
    Graphics::RenderFrame();
    Bitmap bmp;
    // EXPECT, since GoogleTest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(Graphics::ReadPixels(bmp));
    return bmp;
  }
  // The same scene drawn without the cache.
  Bitmap Reference() {
    // No step is taken here, so the scene is the same moment as the last Frame(). ReadPixels draws
    // the current state, now without the cache, which is switched on again for the frames that
    // follow.
    LayerCache::SetEnabled(false);
    Bitmap bmp;
    EXPECT_TRUE(Graphics::ReadPixels(bmp));
    LayerCache::SetEnabled(true);
    return bmp;
  }

  Camera* cam = nullptr;
  std::vector<SpriteRenderer*> layers;
  SpriteRenderer* mover = nullptr;
};

TEST_F(LayerCacheTest, RestingLayersAreComposedOnceAndLookTheSame) {
  // The mover rests during these frames as well as the layers.
  for (int i = 0; i < 5; ++i) Frame();
  const size_t before = LayerCache::Composed();
  for (int i = 0; i < 10; ++i) {
    mover->transform().localPosition.x = -2 + 0.4f * i;
    Bitmap cached = Frame();
    EXPECT_EQ(cached.pixels, Reference().pixels) << "frame " << i;
  }
  // The mover changes place in all ten frames, yet only one composition is allowed: the one for
  // its setting off from rest. From then on the layers' picture is reused.
  EXPECT_EQ(LayerCache::Composed(), before + 1);
  // Three layers and the mover; the last picture asked for was the reference, with the cache off.
  EXPECT_EQ(FrameRenderer::LastDrawCount(), 4u);
}

TEST_F(LayerCacheTest, CameraPanOrALayerChangeComposesAgain) {
  for (int i = 0; i < 5; ++i) Frame();
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"camera pan", [&] { cam->transform().localPosition.x += 0.5f; }},
      {"layer sprite swap (a new period)", [&] { layers[1]->sprite = Sprite::FromSvgText("layer-cache-other", kWhite); }},
      {"layer tint", [&] { layers[0]->color = Color{1, 0.8f, 0.8f, 1}; }},
  };
  for (const Case& c : cases) {
    c.change();
    mover->transform().localPosition.x += 0.1f;
    // One frame more than the settle count, to let the changed layers come to rest. The mover is
    // shifted each time so that it does not come to rest with them, which would alter what the
    // picture holds.
    for (unsigned i = 0; i <= LayerCache::kSettleFrames; ++i) {
      Frame();
      mover->transform().localPosition.x += 0.1f;
    }
    // Counted after settling: the change itself may compose again, but the next frame must reuse
    // the result although the mover has moved.
    const size_t before = LayerCache::Composed();
    Bitmap cached = Frame();
    EXPECT_EQ(LayerCache::Composed(), before) << c.what << ": composed once the layers rested again";
    EXPECT_EQ(cached.pixels, Reference().pixels) << c.what;
  }
}

// A walker just above the backdrop that stops now and then (a customer sitting down, a waiter at
// a table) leaves the backdrop's picture as it is: it is neither taken in when it stops nor
// composed out again when it walks on. A steady frame copies the picture once and clears nothing.
TEST_F(LayerCacheTest, AWalkerThatStopsAWhileDoesNotRecomposeTheBackdrop) {
  GameObject& walkerGo = world.Create("Walker");
  auto& walker = walkerGo.AddComponent<SpriteRenderer>();
  walker.sprite = Sprite::FromSvgText("layer-cache-walker", kSquare);
  walker.sortingOrder = 5;
  walkerGo.transform().localScale = {6, 6, 1};
  for (int i = 0; i < 5; ++i) Frame();
  walkerGo.transform().localPosition.x += 0.2f;  // sets off: the picture holds the backdrop only
  Frame();
  Frame();
  const size_t before = LayerCache::Composed();
  for (int cycle = 0; cycle < 3; ++cycle) {
    // Twice the settle count, so a cache that went by that count alone would take the resting
    // walker into the picture and have to compose again when it leaves.
    for (unsigned i = 0; i < 2 * LayerCache::kSettleFrames; ++i) {
      mover->transform().localPosition.x = -2 + 0.1f * i;
      Bitmap cached = Frame();
      EXPECT_EQ(cached.pixels, Reference().pixels) << "resting, cycle " << cycle << " frame " << i;
    }
    for (int i = 0; i < 3; ++i) {
      walkerGo.transform().localPosition.x += 0.2f;
      Bitmap cached = Frame();
      EXPECT_EQ(cached.pixels, Reference().pixels) << "walking, cycle " << cycle << " frame " << i;
    }
  }
  EXPECT_EQ(LayerCache::Composed(), before);

  RenderDevice& device = *Graphics::Device();
  // Something has to move, or the frame would be skipped and there would be no draws to count.
  mover->transform().localPosition.x += 0.3f;
  world.Step();
  // Reset right before the draw, and RenderFrame is called directly because the fixture's Frame()
  // also reads pixels back, which could add work of its own to the counts.
  device.ResetStats();
  Graphics::RenderFrame();
  const RenderStats& stats = device.Stats();
  EXPECT_EQ(stats.clears, 0u) << "the picture covers the screen";
  EXPECT_EQ(stats.draws, 3u) << "the picture, the walker and the mover";
  // The picture alone fills 120 x 90 = 10,800 pixels. The limit of 16,200 leaves 5,400 for the two
  // small sprites, too little for drawing the backdrop layer by layer.
  EXPECT_LT(stats.pixels, 1.5 * 120 * 90);
}

}  // namespace
}  // namespace zeve
