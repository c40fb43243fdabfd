// Audio costs: the mix the sound card's thread does every callback, and making a radio song.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Audio/ClipLibrary.h"
#include "Engine/Audio/SoftMixer.h"
#include "Engine/Core/Paths.h"

namespace {

// One device callback (1024 frames) with 32 voices playing: must stay far below its 23 ms.
void BM_Mix32Voices(benchmark::State& state) {
  zeve::SoftMixer mixer(44100);
  zeve::ClipData clip;
  clip.frames = 44100;
  clip.pcm.assign(static_cast<size_t>(clip.frames) * 2, 3277);  // 0.1
  auto id = mixer.AddClip(std::move(clip));
  for (int i = 0; i < 32; ++i) {
    zeve::VoiceStart s;
    s.loop = true;
    s.rate = 1.0f + 0.01f * static_cast<float>(i);
    s.gain = 0.5f;
    mixer.Start(id, s);
  }
  std::vector<float> out(1024 * 2);
  for (auto _ : state) {
    mixer.Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Mix32Voices);

// A whole song, as the clip worker makes it when its bank loads (off the main thread).
void BM_RenderSong(benchmark::State& state) {
  zeve::ClipLibrary lib;
  lib.Load(zeve::Paths::DataPath("Audio"), {});
  std::vector<float> pcm;
  for (auto _ : state) {
    lib.Render("song_lofi_1", 44100, pcm);
    benchmark::DoNotOptimize(pcm.data());
  }
}
BENCHMARK(BM_RenderSong)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
