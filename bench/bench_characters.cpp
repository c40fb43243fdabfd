// Sixty characters (thirty customers, thirty employees in outfits) walking and animating on a
// widened café (40 columns, four floor rows, tables every few cells) for 600 frames: path
// steps, cell hand-over, facing, row sorting, state machines and label clips. Reports the time
// per character per frame and the allocations per frame after a warm-up, which must be 0.
// Goal (Release): under 5 microseconds per character per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <vector>

#include "AllocationCounter.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Path/Pathfinder.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

namespace {
using Grid::GridSystem;

// Walks a crowd through a scene built once and divides the elapsed time by characters and frames.
// Crowd fills the grid, asks for a path update, then puts template characters on free floor cells;
// its Frame steps the runtime and sends each arrived walker to a new target. The benchmark runs
// Frame first as a warm-up, then between two readings of the clock and the allocation counter.
// Fixed seeds repeat the same starts and first targets on every run.
constexpr int kColumns = 40;
constexpr int kCharacters = 60;
constexpr int kFrames = 600;
constexpr int kWarmUp = 120;

struct Crowd {
  GridSystem* grid = nullptr;
  std::vector<AIMove*> walkers;
  std::vector<zeve::Vector3> floor;
  std::mt19937 rng{29};

  Crowd() {
    zeve::Log::SetEcho(false);
    zeve::Runtime::Reset();
    zeve::Random::Seed(5);
    zeve::Scene& scene = zeve::SceneManager::CreateScene("Bench");
    grid = &scene.CreateGameObject("Grid").AddComponent<GridSystem>();
    zeve::GameObject& holder = scene.CreateGameObject("Path");
    auto* path = &holder.AddComponent<zeve::Path::Pathfinder>();
    path->width = 1;
    path->depth = 4;
    path->nodeSize = GridSystem::GetCellSize();
    // Rows 0 to 3 have their middle at (0 + 3) / 2 = 1.5 node heights, so the four-deep graph is
    // centred there.
    path->center = {0, 1.5f * path->nodeSize.y, 0};
    auto* building = &holder.AddComponent<BuildingSystem>();
    for (int x = 0; x < kColumns; ++x)
      for (int y = 0; y < grid->gridSizeY; ++y) {
        Grid::GridCellData& cell = grid->gridCellDataDictionary[{x, y}];
        cell.gridPosition = {x, y};
        cell.gridType = y > 3 ? Grid::GridType::Wall : Grid::GridType::Floor;
        cell.centerPosition = GridSystem::GetWorldPosition({x, y});
        // Tables fill rows 1 and 2 of columns 1, 4 and so on up to 37, leaving rows 0 and 3 open
        // along the whole café.
        cell.isHaveBuilding = (y == 1 || y == 2) && x % 3 == 1;
        // Only free floor cells are collected, 160 - 26 = 134 of them on a grid of four rows or
        // more, so no start or target lies in a table.
        if (y <= 3 && !cell.isHaveBuilding) floor.push_back(cell.centerPosition);
      }
    grid->xDir = kColumns;
    building->UpdateNavixPath();

    const zeve::SpriteLibrary* fox = zeve::SpriteLibrary::Load("Customer/Fox.json");
    const char* parts[] = {"Employee/Body_2.json", "Employee/Cloth_4.json", "Employee/Face_1.json",
                           "Employee/Hair_3.json", "Employee/Hat_2.json"};
    for (int i = 0; i < kCharacters; ++i) {
      const bool employee = i % 2 == 1;
      const nlohmann::json* t = zeve::SceneManager::Template(employee ? "Character/Employee" : "Character/Customer");
      zeve::GameObject* go = t ? zeve::SceneManager::Instantiate(*t) : nullptr;
      // A missing template leaves the crowd short, which the benchmark detects by comparing
      // walkers with kCharacters.
      if (!go) continue;
      auto* move = go->GetComponent<AIMove>();
      auto* animation = go->GetComponent<CharacterAnimation>();
      if (employee) move->characterWorkBehavior = &go->AddComponent<CharacterWorkBehavior>();
      go->transform().localPosition = floor[rng() % floor.size()];
      // Customer 10 and employee 11 both get index 5, so the 60 figures share indices 0 to 29 in
      // pairs.
      animation->SetSortingOrderIndex(i / 2);
      if (employee) {
        // Entry p takes the library named by parts[p], so both arrays need the same order, and the
        // loop's 5 must match their length.
        zeve::SceneRef<zeve::SpriteResolver>* sets[] = {&animation->spriteSet, &animation->clothSpriteSet,
                                                        &animation->faceSpriteSet, &animation->frontHairSpriteSet,
                                                        &animation->hatSpriteSet};
        for (int p = 0; p < 5; ++p)
          if (auto* r = sets[p]->Get(*animation)) r->SetLibrary(zeve::SpriteLibrary::Load(parts[p]));
      } else if (auto* r = animation->spriteSet.Get(*animation)) {
        r->SetLibrary(fox);
      }
      move->speed = 1.2f;
      move->SetDestination(floor[rng() % floor.size()]);
      animation->PlayMoveAnimation(employee ? MoveAnimation::MoveWithFood : MoveAnimation::Move);
      walkers.push_back(move);
    }
  }
  ~Crowd() { zeve::Runtime::Reset(); }

  void Frame() {
    zeve::Runtime::Step(1.0f / 60.0f);
    // Arrivals are checked after the step, so requests for new routes count towards the measured
    // time.
    for (AIMove* m : walkers)
      if (m->reachedEndOfPath()) m->SetDestination(floor[rng() % floor.size()]);
  }
};

void BM_SixtyCharactersWalking(benchmark::State& state) {
  Crowd crowd;
  if (crowd.walkers.size() != static_cast<size_t>(kCharacters)) {
    state.SkipWithError("the character templates did not load (run from the build tree)");
    return;
  }
  long allocations = 0, frames = 0;
  double seconds = 0;
  for (auto _ : state) {
    // This runs inside the benchmark loop, so the library's own time covers 120 + 600 frames while
    // the counters cover only the 600.
    for (int f = 0; f < kWarmUp; ++f) crowd.Frame();
    const long before = zeve::bench::g_allocations.load();
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < kFrames; ++f) crowd.Frame();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    allocations += zeve::bench::g_allocations.load() - before;
    frames += kFrames;
  }
  // For example, 0.18 s over 600 frames of 60 characters gives 180000 / 36000 = 5 us.
  state.counters["us/char/frame"] = seconds * 1e6 / (static_cast<double>(std::max(1L, frames)) * kCharacters);
  state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(std::max(1L, frames));
  if (allocations != 0) state.SkipWithError("walking characters allocated after the warm-up");
}
BENCHMARK(BM_SixtyCharactersWalking)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
