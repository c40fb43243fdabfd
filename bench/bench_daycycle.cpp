// The day cycle's countdown step during Open, with the HUD hand and the backdrop it drives,
// walking through all four quarters of the day. The "allocs/step" counter must read 0.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "AllocationCounter.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace {

void BM_CountdownStepDuringOpen(benchmark::State& state) {
  zeve::Runtime::Reset();
  // The game's own location, so every quarter has its backdrop (a missing one logs, and logs allocate).
  zeve::AssetDatabase::LoadAll();
  zeve::Scene& scene = zeve::SceneManager::CreateScene("Bench");
  auto& locations = scene.CreateGameObject("LocationManager").AddComponent<LocationManager>();
  locations.currentLocation = zeve::AssetDatabase::Find<LocationDataSO>("Hillside");
  if (!locations.currentLocation) {
    state.SkipWithError("the location Hillside is missing from Data/Assets");
    return;
  }
  scene.CreateGameObject("BackgroundManager").AddComponent<BackgroundManager>();
  zeve::GameObject& phone = scene.CreateGameObject("UIPhone");
  scene.CreateGameObject("DayCircle", &phone).AddComponent<DayCircleUI>();
  phone.AddComponent<UIPhone>();
  auto& circle = scene.CreateGameObject("TimeCircleManager").AddComponent<TimeCircleManager>();
  circle.timeType = TimeType::Open;
  circle.isTiming = true;
  circle.isRealClose = false;
  circle.timer = circle.openDuration;
  // 1000 steps make a day; start again before the timer runs out, since the end of a day saves.
  zeve::Time::deltaTime = circle.openDuration / 1000.0f;
  for (int i = 0; i < 2000; ++i) {
    circle.ChangeTimer();
    if (circle.timer < 1) circle.timer = circle.openDuration;
  }
  const long before = zeve::bench::g_allocations.load();
  long steps = 0;
  for (auto _ : state) {
    circle.ChangeTimer();
    if (circle.timer < 1) circle.timer = circle.openDuration;
    steps++;
  }
  const long allocations = zeve::bench::g_allocations.load() - before;
  state.counters["allocs/step"] = benchmark::Counter(static_cast<double>(allocations) / std::max(1L, steps));
  if (allocations != 0) state.SkipWithError("the countdown step allocated");
  zeve::Runtime::Reset();
}
BENCHMARK(BM_CountdownStepDuringOpen);

}  // namespace

BENCHMARK_MAIN();
