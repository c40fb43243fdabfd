// Plays the radio through the sound card path and records what the card would hear:
// SDL's disk driver writes the mix (float stereo) to a raw file that sox can measure.
//   radio_capture [OUT.raw] [SECONDS_PER_STEP]
// Steps: the first song, then next, then previous, then a seek to the middle.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/SdlMixerBackend.h"
#include "Engine/Core/CommandLine.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Scripts/Audio/Sonavo_Radio_Controller.h"

using namespace zeve;

namespace {

// Runs frames at real speed; returns the seconds of sound the card has been fed meanwhile.
void RunFor(double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    Runtime::Step(1.0f / 60.0f);
    RenderAudioFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
}

void Report(const char* step, Sonavo_Radio_Controller& radio, double at) {
  int r = 0, s = 0;
  radio.GetCurrentIndex(r, s);
  std::printf("%6.2f s  %-9s station %d song %d \"%s\" position %d s of %d s\n", at, step, r, s, radio.songName.c_str(),
              radio.GetCurrentPosition(), radio.GetDuration());
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = "radio_capture.raw";
  double step = 8.0;
  CLI::App app{"Plays the radio through the sound card path and records the mix to a raw file.", "radio_capture"};
  app.add_option("OUT", out, "the raw file (float 32-bit, 2 channels, 44100 Hz)");
  app.add_option("SECONDS_PER_STEP", step, "how long each step plays")->check(CLI::PositiveNumber);
  if (std::optional<int> rc = HandleCommandLine(app, argc, argv)) return *rc;
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);

  auto engine = std::make_unique<AudioEngine>(std::make_unique<SdlMixerBackend>());
  engine->Initialize();
  if (std::string(engine->Backend().Name()) != "sdl_mixer") {
    std::fprintf(stderr, "the SDL2_mixer back end did not open\n");
    return 1;
  }
  AudioEngine& audio = *engine;
  AudioEngine::Install(std::move(engine));

  Scene& scene = SceneManager::CreateScene("Capture");
  auto& radio = scene.CreateGameObject("Radio").AddComponent<Sonavo_Radio_Controller>();
  const auto begin = std::chrono::steady_clock::now();
  auto now = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count(); };
  auto settle = [&] {  // the song's samples are made on a worker thread; wait for them
    Runtime::Step(1.0f / 60.0f);
    RenderAudioFrame();
    audio.Clips().WaitIdle();
  };

  settle();
  Report("start", radio, now());
  RunFor(step);
  radio.PlayNextSong(true);
  settle();
  Report("next", radio, now());
  RunFor(step);
  radio.PlayPreSong(true);
  settle();
  Report("previous", radio, now());
  RunFor(step);
  radio.Seek(0.5f);
  RunFor(0.1);
  Report("seek 50%", radio, now());
  RunFor(step);
  Report("end", radio, now());

  Runtime::Reset();
  AudioEngine::Uninstall();
  std::printf("wrote %s (float 32-bit, 2 channels, %d Hz)\n", out.c_str(), 44100);
  return 0;
}
