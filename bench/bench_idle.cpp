// What a frame costs while little moves: the title backdrop at rest presents nothing; with one
// sprite moving over it, the resting layers are copied from their composed picture.
#include <benchmark/benchmark.h>


#include "SteadyFrames.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/LayerCache.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Core/EngineState.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroOutMenuUI.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"
#include "tests/Scripts/Background/BackdropRig.h"

namespace {
using namespace zeve;

SpriteRenderer* BuildBackdrop() {
  Runtime::Reset();
  Graphics::Init(GraphicsMode::Offscreen, 1280, 720);
  Scene& scene = SceneManager::CreateScene("Bench");
  AssetDatabase::LoadFrom(Paths::DataPath("Assets/Location"));
  ComponentFactory::SetOverride("BackgroundManager", "currentSeason", "Summer");
  for (const auto& obj : test::BackdropRig()) SceneManager::Instantiate(obj);
  auto& mover = scene.CreateGameObject("Mover").AddComponent<SpriteRenderer>();
  mover.sprite = Sprite::FromSvgText(
      "bench-mover", R"(<svg width="48" height="34"><rect width="48" height="34" rx="4" fill="#c08050"/></svg>)");
  mover.SetSortingLayerName("Character2");
  Bitmap warm;
  Runtime::Step(1.0f / 60);
  Graphics::ReadPixels(warm);  // waits for the big pictures
  for (int i = 0; i < 10; ++i) {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
  return &mover;
}

template <class BeforeStep>
void MeasureFrames(benchmark::State& state, BeforeStep beforeStep) {
  const auto presented = Graphics::FramesRendered();
  const size_t composed = LayerCache::Composed();
  bench::MeasureSteadyFrames(state, beforeStep);
  const double frames = static_cast<double>(state.iterations());
  state.counters["presented_per_frame"] = static_cast<double>(Graphics::FramesRendered() - presented) / frames;
  state.counters["composed_per_frame"] = static_cast<double>(LayerCache::Composed() - composed) / frames;
  Runtime::Reset();
  Graphics::Shutdown();
  AssetDatabase::Clear();
  ComponentFactory::ClearOverrides();
}

// Nothing moves: no frame is drawn or presented.
void BM_IdleBackdropFrame(benchmark::State& state) {
  BuildBackdrop();
  MeasureFrames(state, [] {});
}
BENCHMARK(BM_IdleBackdropFrame)->Unit(benchmark::kMicrosecond);

// One sprite walks over the resting backdrop: every frame is presented, the layers are composed once.
void BM_OneMoverOverTheBackdrop(benchmark::State& state) {
  SpriteRenderer* mover = BuildBackdrop();
  float x = -5;
  MeasureFrames(state, [&] {
    x = x > 5 ? -5 : x + 0.01f;
    mover->transform().localPosition = {x, -2, 0};
  });
}
BENCHMARK(BM_OneMoverOverTheBackdrop)->Unit(benchmark::kMillisecond);

// The phone closed, the focus timer counting on its outside panel over a still screen: a frame is
// presented only when the digits change (once a second), and no frame allocates once every digit
// has been drawn once (the glyph atlas keeps each new glyph the first time it is drawn).
void BM_OutsideTimerCounting(benchmark::State& state) {
  Runtime::Reset();
  EngineState::Reset();
  Graphics::Init(GraphicsMode::Offscreen, 1280, 720);
  UISystem::SetScreenSize(1280, 720);
  Scene& scene = SceneManager::CreateScene("Bench");
  auto node = [&scene](GameObject* parent, const char* name) -> GameObject& {
    GameObject& go = scene.CreateGameObject(name, parent);
    RectTransform::Ensure(go);
    return go;
  };
  GameObject& canvas = node(nullptr, "Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& outsideGo = node(&canvas, "Outside");
  auto& outside = outsideGo.AddComponent<PomodoroOutMenuUI>();
  GameObject& panel = node(&outsideGo, "Panel");
  RectTransform::Of(panel)->SetSizeDelta({156, 118});
  outside.timerPanel = RectTransform::Of(panel);
  GameObject& timeGo = node(&panel, "Time");
  RectTransform::Of(timeGo)->SetSizeDelta({100, 28});
  Text& time = timeGo.AddComponent<Text>();
  time.SetFontSize(22);
  outside.currentTimeText = &time;
  auto& timer = node(nullptr, "Timer").AddComponent<PomodoroUI>();
  timer.pomodoroOutMenuUI = &outside;
  outside.pomodoroUI = &timer;
  Runtime::Step(1.0f / 60);
  timer.SetToDefault();
  timer.StartTimer();
  outside.OpenTimerPanel();
  for (int i = 0; i < 60 * 11; ++i) {  // the slide, and every digit in the seconds' place
    Runtime::Step(1.0f / 60);
    timer.UpdateTimer();
    Graphics::RenderFrame();
  }
  const auto presented = Graphics::FramesRendered();
  bench::MeasureSteadyFrames(state, [&] { timer.UpdateTimer(); });
  state.counters["presented_per_frame"] =
      static_cast<double>(Graphics::FramesRendered() - presented) / static_cast<double>(state.iterations());
  Runtime::Reset();
  Graphics::Shutdown();
}
BENCHMARK(BM_OutsideTimerCounting)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
