// Recolouring outfit frames: the CPU pass that runs once per raster of a part in a colour,
// and the twin lookup that world figures make every frame.
#include "BuildPaths.h"
#include <benchmark/benchmark.h>

#include <filesystem>

#include "Engine/Core/Paths.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/RecolorPalette.h"
#include "Engine/Render/RecoloredSprites.h"
#include "Engine/Render/Sprite.h"

using namespace zeve;

namespace {

const Sprite* ShippedCloth() {
  Paths::SetResourceRoot(ZEVE_SOURCE_DIR);
  return Sprite::Load("Employee/Cloth_1/Walk_0.svg");
}

const RecolorPalette kBlue{{{{0xf3, 0xea, 0xd8, 255}, {0x4f, 0x73, 0xb8, 255}}, {{0x5a, 0x7f, 0xb5, 255}, {0x37, 0x50, 0x80, 255}}}};

// One raster of a cloth frame at 1x, 3x and 6x, recoloured.
void BM_RecolorFrame(benchmark::State& state) {
  const Sprite* cloth = ShippedCloth();
  if (!cloth) {
    state.SkipWithError("no shipped cloth frame");
    return;
  }
  const int scale = static_cast<int>(state.range(0));
  Bitmap base;
  Bitmap::FromSvg(cloth->bytes(), 48 * scale, 96 * scale, base);
  for (auto _ : state) {
    Bitmap frame = base;
    RecolorBitmap(frame, kBlue);
    benchmark::DoNotOptimize(frame.pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * base.width * base.height);
}
BENCHMARK(BM_RecolorFrame)->Arg(1)->Arg(3)->Arg(6);

// The per-frame question of a world figure: the twin of a part in its colour.
void BM_TwinLookup(benchmark::State& state) {
  const Sprite* cloth = ShippedCloth();
  if (!cloth) {
    state.SkipWithError("no shipped cloth frame");
    return;
  }
  RecoloredSprites::Get(*cloth, kBlue);
  for (auto _ : state) benchmark::DoNotOptimize(RecoloredSprites::Get(*cloth, kBlue));
}
BENCHMARK(BM_TwinLookup);

}  // namespace

BENCHMARK_MAIN();
