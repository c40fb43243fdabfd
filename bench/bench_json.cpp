// Reading a large document through the game's depth-capped reader against the library's plain
// parse: a slot or graph with 160k records in one array. The capped read should stay within
// twice the plain one.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/JsonRead.h"

namespace bench {

const std::string& BigArray() {
  static const std::string text = [] {
    std::string s = "{\"records\":[";
    for (int i = 0; i < 160000; ++i) {
      if (i) s += ',';
      s += "{\"id\":" + std::to_string(i) + ",\"name\":\"Mika\",\"job\":1,\"tasks\":[1,2,3]}";
    }
    return s + "]}";
  }();
  return text;
}

void BM_PlainParse(benchmark::State& state) {
  for (auto _ : state) {
    nlohmann::json doc = nlohmann::json::parse(BigArray());
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_PlainParse)->Unit(benchmark::kMillisecond);

void BM_CappedParse(benchmark::State& state) {
  for (auto _ : state) {
    nlohmann::json doc;
    std::string error;
    if (!zeve::ParseJson(BigArray(), doc, &error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    benchmark::DoNotOptimize(doc);
  }
}
BENCHMARK(BM_CappedParse)->Unit(benchmark::kMillisecond);

}  // namespace bench

BENCHMARK_MAIN();
