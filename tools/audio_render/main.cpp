// Renders synthesised clips to WAV files so they can be listened to or measured with sox.
//   audio_render [--out DIR] [--rate HZ] [NAME...]   (no names: every sound and song)
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Audio/ClipLibrary.h"
#include "Engine/Core/CommandLine.h"
#include "Engine/Core/Paths.h"

namespace {

// Writes the bytes as they lie in memory. WAV fields are little-endian, so this holds on a
// little-endian machine.
void Put32(std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); }

// Takes interleaved stereo samples and writes 16-bit PCM. False means the file could not be opened
// or a write failed.
bool WriteWav(const std::string& path, const std::vector<float>& pcm, int rate) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  // Two bytes a sample: one second at 44100 Hz is 88200 floats, so 176400 bytes.
  const auto bytes = static_cast<std::uint32_t>(pcm.size() * 2);
  f.write("RIFF", 4);
  // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 24 for the format chunk and 8 for the
  // data header make 36.
  Put32(f, 36 + bytes);
  f.write("WAVEfmt ", 8);
  // The format chunk's 16 bytes: PCM, two channels, the rate, bytes per second (rate * 4), 4 bytes
  // per stereo frame, 16 bits.
  Put32(f, 16);
  Put16(f, 1);
  Put16(f, 2);
  Put32(f, static_cast<std::uint32_t>(rate));
  Put32(f, static_cast<std::uint32_t>(rate * 4));
  Put16(f, 4);
  Put16(f, 16);
  f.write("data", 4);
  Put32(f, bytes);
  // Clamped first, since a louder sample would not fit 16 bits: 1.5 becomes 32767, and -1 becomes
  // -32767.
  for (float v : pcm) Put16(f, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, v)) * 32767.0f))));
  return static_cast<bool>(f);
}

}  // namespace

int main(int argc, char** argv) {
  std::string out = ".";
  int rate = 44100;
  std::vector<std::string> names;
  CLI::App app{"Renders synthesised clips to WAV files (no names: every sound and song).", "audio_render"};
  app.add_option("--out", out, "the folder the files go to")->type_name("DIR");
  app.add_option("--rate", rate, "the sample rate")->type_name("HZ")->check(CLI::Range(8000, 192000));
  app.add_option("NAME", names, "sounds or songs to render");
  if (std::optional<int> rc = zeve::HandleCommandLine(app, argc, argv)) return *rc;
  zeve::ClipLibrary lib;
  lib.Load(zeve::Paths::DataPath("Audio"), zeve::Paths::AssetPath("Audio"));
  if (names.empty()) {
    for (const auto& [n, p] : lib.Patches().All()) names.push_back(n);
    for (const auto& [n, s] : lib.Songs().All()) names.push_back(n);
  }
  int failed = 0;
  for (const std::string& n : names) {
    std::vector<float> pcm;
    // A clip that fails is counted and the rest still render; the count makes the exit code 1.
    if (!lib.Render(n, rate, pcm)) {
      failed++;
      continue;
    }
    double sum = 0, peak = 0;
    for (float v : pcm) {
      sum += static_cast<double>(v) * v;
      peak = std::fmax(peak, std::fabs(v));
    }
    // An empty clip would divide by zero, so its level is 0.
    const double rms = pcm.empty() ? 0 : std::sqrt(sum / static_cast<double>(pcm.size()));
    // Halved because two floats make one frame: 88200 / 2 / 44100 prints 1.00s.
    std::printf("%-50s %7.2fs peak %.3f rms %.4f\n", n.c_str(), static_cast<double>(pcm.size()) / 2 / rate, peak, rms);
    // The stream makes no folders, so the output folder must exist already.
    if (!WriteWav(out + "/" + n + ".wav", pcm, rate)) {
      std::fprintf(stderr, "cannot write %s/%s.wav\n", out.c_str(), n.c_str());
      failed++;
    }
  }
  return failed ? 1 : 0;
}
