// One frame of the loop: 10,000 idle behaviours and 1,000 sprites with some world text, drawn
// offscreen (and headless); then the title backdrop. A steady frame allocates nothing.
#include <benchmark/benchmark.h>


#include "SteadyFrames.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Background/BackgroundManager.h"
#include "tests/Scripts/Background/BackdropRig.h"

namespace {
using namespace zeve;

// Measures steady frames of two scenes: a crowded synthetic one and the title backdrop. BuildScene
// resets the runtime, starts graphics in the asked mode and runs three frames before any
// measuring; Frame then hands over to MeasureFrames, which also takes the scene and graphics down.
// The backdrop benchmark does its own setup and warm-up but shares that ending. Its pan callback
// goes with the measurement as the work before each step.
class Idle : public Behaviour {
 public:
  void Update() override { ticks++; }
  int ticks = 0;
};

void BuildScene(bool offscreen) {
  Runtime::Reset();
  Graphics::Init(offscreen ? GraphicsMode::Offscreen : GraphicsMode::None, 1280, 720);
  Scene& scene = SceneManager::CreateScene("Bench");
  auto& cam = scene.CreateGameObject("Camera").AddComponent<Camera>();
  cam.orthographicSize = 3.6f;
  const Sprite* cell = Sprite::FromSvgText(
      "bench-cell", R"(<svg width="48" height="34"><rect width="48" height="34" rx="4" fill="#c08050"/></svg>)");
  const char* layers[] = {"Funiture1", "Character2", "FrontFurniture3", "Funiture4"};
  for (int i = 0; i < 1000; ++i) {
    GameObject& go = scene.CreateGameObject("Sprite");
    // Lays the sprites out 25 to a row in 40 rows: i = 999 is column 24, row 39, at x = 5.52 and y
    // = 3.63.
    go.transform().localPosition = {-6.0f + (i % 25) * 0.48f, -3.0f + (i / 25) * 0.17f, 0};
    auto& sr = go.AddComponent<SpriteRenderer>();
    sr.sprite = cell;
    sr.SetSortingLayerName(layers[i % 4]);
    // Four layers and seven orders share no factor, so the sprites spread over all 28 pairs of
    // layer and order.
    sr.sortingOrder = i % 7;
  }
  for (int i = 0; i < 10000; ++i) scene.CreateGameObject("Idle").AddComponent<Idle>();
  auto& text = scene.CreateGameObject("Text").AddComponent<TextRenderer>();
  text.text = "+120";
  for (int i = 0; i < 3; ++i) {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
}

// Times steady frames (none may allocate), then takes the scene down.
template <class BeforeStep>
void MeasureFrames(benchmark::State& state, BeforeStep beforeStep) {
  bench::MeasureSteadyFrames(state, beforeStep);
  // The scene goes before the graphics it draws with.
  Runtime::Reset();
  Graphics::Shutdown();
}

void Frame(benchmark::State& state, bool offscreen) {
  BuildScene(offscreen);
  MeasureFrames(state, [] {});
}

// The title backdrop (rain falling, parallax each frame) offscreen: a steady frame allocates nothing.
void BM_BackdropFrameOffscreen(benchmark::State& state) {
  Runtime::Reset();
  Graphics::Init(GraphicsMode::Offscreen, 1280, 720);
  SceneManager::CreateScene("Bench");
  AssetDatabase::LoadFrom(Paths::DataPath("Assets/Location"));
  // Set before the rig is instantiated, so that it is in place when the manager is created.
  ComponentFactory::SetOverride("BackgroundManager", "currentSeason", "Rainy");
  for (const auto& obj : test::BackdropRig()) SceneManager::Instantiate(obj);
  Bitmap warm;
  Runtime::Step(1.0f / 60);
  Graphics::ReadPixels(warm);  // waits for the big pictures
  float x = 0;
  // x is captured by reference, so the copy passed to MeasureFrames carries on from the 0.03
  // reached in the warm-up, with no jump in the parallax.
  auto pan = [&x] { BackgroundManager::Instance->ParallaxBackground(x += 0.01f); };
  for (int i = 0; i < 3; ++i) {
    pan();
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
  MeasureFrames(state, pan);
  // MeasureFrames leaves loaded assets and factory overrides alone, so they are dropped here, once
  // the scene using them is gone.
  AssetDatabase::Clear();
  ComponentFactory::ClearOverrides();
}
BENCHMARK(BM_BackdropFrameOffscreen)->Unit(benchmark::kMillisecond);

void BM_FrameIdleAndSpritesOffscreen(benchmark::State& state) { Frame(state, true); }
void BM_FrameIdleAndSpritesHeadless(benchmark::State& state) { Frame(state, false); }
BENCHMARK(BM_FrameIdleAndSpritesOffscreen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameIdleAndSpritesHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
