// One frame of the loop with 10,000 idle behaviours (and, when drawing is available, 1,000
// sprites drawn offscreen). The "allocs/frame" counter must read 0 in the steady state.
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"

namespace {

class Idle : public zeve::Behaviour {
 public:
  void Update() override { ticks++; }
  int ticks = 0;
};

void BM_FrameWithIdleBehaviours(benchmark::State& state) {
  zeve::Runtime::Reset();
  zeve::Scene& scene = zeve::SceneManager::CreateScene("Bench");
  for (int i = 0; i < 10000; ++i) scene.CreateGameObject("idle").AddComponent<Idle>();
  for (int i = 0; i < 5; ++i) zeve::Runtime::Step(1.0f / 60.0f);  // past Start and first-frame growth
  long before = zeve::bench::g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    zeve::Runtime::Step(1.0f / 60.0f);
    frames++;
  }
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(zeve::bench::g_allocations.load() - before) / std::max(1L, frames));
  zeve::Runtime::Reset();
}
BENCHMARK(BM_FrameWithIdleBehaviours)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
