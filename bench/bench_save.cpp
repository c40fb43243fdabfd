// A full save and a full load of a slot file holding about 1 MB of values: every key written
// into memory and the file encrypted and stored (with fsync), then the file read, decrypted
// and every key read back.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <cstdio>
#include <random>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Save/ZSV.h"

namespace bench {

struct PlacedPiece {
  std::string kind;
  zeve::Vector3 positionToSpawn;
  zeve::Quaternion rotation;
  int colorIndex = 0;
  float currentDuration = 0;
  bool isGrown = false;
};
ZSV_RECORD(PlacedPiece, kind, positionToSpawn, rotation, colorIndex, currentDuration, isGrown)

struct Slot {
  // The three vectors run in parallel: index k is one section in each. SaveAll and LoadAll loop
  // over layouts.size() alone, so all three must keep the same length.
  std::vector<std::vector<PlacedPiece>> layouts;
  std::vector<std::vector<int>> tallies;
  std::vector<std::string> names;
};

// The fixed seed makes every run build the same slot: 40 sections, each with 100 pieces, 600
// tallies and a 300-character name. Adding, removing or reordering an rng() call changes every
// value drawn after it.
Slot MakeSlot() {
  std::mt19937 rng(7);
  Slot s;
  for (int k = 0; k < 40; ++k) {
    std::vector<PlacedPiece> pieces(100);
    for (auto& p : pieces) {
      char kind[32];
      // The draw gives 10 to 99, so the text runs from 010_Furniture to 099_Furniture, 13
      // characters that fit the buffer.
      std::snprintf(kind, sizeof kind, "0%02u_Furniture", static_cast<unsigned>(rng() % 90 + 10));
      p.kind = kind;
      p.positionToSpawn = {-static_cast<float>(rng() % 40) * 0.48f, static_cast<float>(rng() % 8) * 0.34f, 0};
      p.rotation = zeve::Quaternion::EulerZ(static_cast<float>(rng() % 2) * 180.0f);
      p.colorIndex = static_cast<int>(rng() % 6);
      p.currentDuration = static_cast<float>(rng() % 1000) / 7.0f;
    }
    s.layouts.push_back(std::move(pieces));
    std::vector<int> tally(600);
    for (auto& t : tally) t = static_cast<int>(rng() % 100000);
    s.tallies.push_back(std::move(tally));
    // The letter wraps after 26 sections: k = 25 gives z, k = 26 gives a again.
    s.names.push_back(std::string(300, static_cast<char>('a' + k % 26)));
  }
  return s;
}

struct Fixture {
  // The process id keeps two runs at the same time out of each other's directory.
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zeve-bench-save-" + std::to_string(::getpid()));
  zeve::zsv::SaveSettings file{"SaveFile_0.zsv", "tulipbox"};
  Slot slot = MakeSlot();
  Fixture() {
    zeve::Log::SetEcho(false);
    std::filesystem::create_directories(dir);
    zeve::Paths::SetSaveDir(dir);
  }
  ~Fixture() {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec, where the other would throw out
    // of a destructor and end the program.
    std::filesystem::remove_all(dir, ec);
  }
  void SaveAll() {
    for (size_t k = 0; k < slot.layouts.size(); ++k) {
      const std::string section = "Section" + std::to_string(k);
      zeve::ZSV::Save(section + "-layout", slot.layouts[k], file);
      zeve::ZSV::Save(section + "-tally", slot.tallies[k], file);
      zeve::ZSV::Save(section + "-name", slot.names[k], file);
    }
    zeve::ZSV::StoreCachedFile(file);
  }
  // Rebuilds the key names SaveAll wrote, so the two must change together. A full read returns 40
  // * (100 + 600 + 300) = 40000.
  size_t LoadAll() {
    zeve::ZSV::CacheFile(file);
    size_t n = 0;
    for (size_t k = 0; k < slot.layouts.size(); ++k) {
      const std::string section = "Section" + std::to_string(k);
      n += zeve::ZSV::Load(section + "-layout", std::vector<PlacedPiece>{}, file).size();
      n += zeve::ZSV::Load(section + "-tally", std::vector<int>{}, file).size();
      n += zeve::ZSV::Load(section + "-name", std::string(), file).size();
    }
    return n;
  }
  // Throws when the file does not exist, so a SaveAll has to come first.
  int64_t FileSize() { return static_cast<int64_t>(std::filesystem::file_size(file.FullPath())); }
};

// Built on the first call and shared by both benchmarks, so the slot is made once, outside the
// timed loops; its destructor runs at program exit.
Fixture& F() {
  static Fixture f;
  return f;
}

void BM_FullSave1MB(benchmark::State& state) {
  F().SaveAll();  // derives the key once, as the first save of a run does
  for (auto _ : state) F().SaveAll();
  state.SetBytesProcessed(state.iterations() * F().FileSize());
  state.counters["fileBytes"] = static_cast<double>(F().FileSize());
}
BENCHMARK(BM_FullSave1MB)->Unit(benchmark::kMillisecond);

void BM_FullLoad1MB(benchmark::State& state) {
  // Puts the file in place even when a filter runs this benchmark alone.
  F().SaveAll();
  for (auto _ : state) benchmark::DoNotOptimize(F().LoadAll());
  state.SetBytesProcessed(state.iterations() * F().FileSize());
}
BENCHMARK(BM_FullLoad1MB)->Unit(benchmark::kMillisecond);

}  // namespace bench

BENCHMARK_MAIN();
