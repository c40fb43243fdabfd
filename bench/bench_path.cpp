// The path graph of a 64-column café (four floor rows, a table every few cells): a full rescan
// from the grid's cells, and batches of 1,000 path queries between random floor points. The
// "allocs/query" counter of a steady-state query must read 0.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Path/Pathfinder.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"

namespace {
using Grid::GridCellData;
using Grid::GridSystem;

// Measures a path graph rebuild and distance queries on a generated café. Cafe fills the grid's
// cells, sets the column count and asks BuildingSystem for the path update before either benchmark
// touches the graph. The rescan calls Pathfinder directly, while the timed queries go through
// GridSystem's CheckDistance. Both use a fixed layout, and a seeded generator makes the same 1,000
// queries on every run.
constexpr int kColumns = 64;

struct Cafe {
  GridSystem* grid = nullptr;
  zeve::Path::Pathfinder* path = nullptr;
  BuildingSystem* building = nullptr;

  Cafe() {
    zeve::Log::SetEcho(false);
    zeve::Runtime::Reset();
    zeve::Scene& scene = zeve::SceneManager::CreateScene("Bench");
    grid = &scene.CreateGameObject("Grid").AddComponent<GridSystem>();
    zeve::GameObject& holder = scene.CreateGameObject("Path");
    path = &holder.AddComponent<zeve::Path::Pathfinder>();
    path->width = 1;
    path->depth = 4;
    path->nodeSize = GridSystem::GetCellSize();
    path->center = {0, 1.5f * path->nodeSize.y, 0};
    building = &holder.AddComponent<BuildingSystem>();
    for (int x = 0; x < kColumns; ++x)
      for (int y = 0; y < grid->gridSizeY; ++y) {
        GridCellData& cell = grid->gridCellDataDictionary[{x, y}];
        cell.gridPosition = {x, y};
        cell.gridType = y > 3 ? Grid::GridType::Wall : Grid::GridType::Floor;
        cell.centerPosition = GridSystem::GetWorldPosition({x, y});
        // Tables in rows 1-2 every third column, leaving the walls of a real dining room.
        cell.isHaveBuilding = (y == 1 || y == 2) && x % 3 == 1;
      }
    // Follows the cell loop and precedes the update, so the update starts from a complete grid of
    // 64 columns.
    grid->xDir = kColumns;
    building->UpdateNavixPath();
  }
  ~Cafe() { zeve::Runtime::Reset(); }
};

void BM_FullRescan64Columns(benchmark::State& state) {
  Cafe cafe;
  for (auto _ : state) {
    cafe.path->Scan();
    // Uses a result of the scan, so the read cannot be optimised away.
    benchmark::DoNotOptimize(cafe.path->graph().Area(0));
  }
  state.counters["nodes"] = cafe.path->graph().nodeCount();
}
BENCHMARK(BM_FullRescan64Columns)->Unit(benchmark::kMicrosecond);

void BM_ThousandPathQueries64Columns(benchmark::State& state) {
  Cafe cafe;
  std::mt19937 rng(17);
  std::vector<std::pair<zeve::Vector3, zeve::Vector3>> queries(1000);
  for (auto& [from, to] : queries) {
    // Any of the 256 floor-row cells may be drawn, the 42 under tables included, so an end can lie
    // on a blocked cell. Braces evaluate left to right, which keeps the column drawn before the
    // row.
    from = GridSystem::GetWorldPosition({static_cast<int>(rng() % kColumns), static_cast<int>(rng() % 4)});
    to = GridSystem::GetWorldPosition({static_cast<int>(rng() % kColumns), static_cast<int>(rng() % 4)});
  }
  cafe.path->PathLength(queries[0].first, queries[0].second);  // the search buffers fit the graph once
  long allocations = 0, reachable = 0, count = 0;
  for (auto _ : state) {
    long before = zeve::bench::g_allocations.load();
    for (const auto& [from, to] : queries) {
      int nodes = cafe.grid->CheckDistance(from, to);
      // Adds 1 for a path found and 0 for kUnreachable; the counter below turns the sum into a
      // share, such as 0.96 for 960 of 1,000.
      reachable += nodes != zeve::Path::kUnreachable;
      benchmark::DoNotOptimize(nodes);
    }
    allocations += zeve::bench::g_allocations.load() - before;
    count += static_cast<long>(queries.size());
  }
  state.counters["allocs/query"] = static_cast<double>(allocations) / static_cast<double>(std::max(1L, count));
  state.counters["reachable"] = static_cast<double>(reachable) / static_cast<double>(std::max(1L, count));
  if (allocations != 0) state.SkipWithError("a steady-state path query allocated");
}
// One iteration is a batch of 1,000, so a reading of 1 ms means 1 us per query.
BENCHMARK(BM_ThousandPathQueries64Columns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
