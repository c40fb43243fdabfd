#pragma once
// Steps and draws frames for a frame benchmark and reports the most allocations any one of them
// made; a steady frame that allocates fails the benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "AllocationCounter.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Graphics.h"

namespace zeve::bench {

template <class BeforeStep>
void MeasureSteadyFrames(benchmark::State& state, BeforeStep beforeStep) {
  long worst = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    beforeStep();
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["allocations_per_frame"] = static_cast<double>(worst);
  if (worst != 0) state.SkipWithError("a steady frame allocated");
}

}  // namespace zeve::bench
