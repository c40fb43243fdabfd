// One whole café day of the real game at the fixed step, headless: a new café with its diner
// widened and filled with two-seat tables (every seat taken while customers keep coming), eight
// employees, the kitchen stocked for the day. Reports simulated seconds per wall second, the
// largest allocation count of one frame after the warm-up, and the peak memory.
// Goal (Release): a 600 s day in under 2 s (at least 300x real time), no allocation in a steady
// frame after the warm-up.
//   bench_cafe_day [--cafe_seconds=S]   S: game seconds of open time to run (default: the whole day)
//   bench_cafe_day --warm_up_seconds=W  W: open time before frames count as steady (default 20)
//   bench_cafe_day --save_to=DIR        only sets the café up and saves it in DIR (slot 0), for
//                                       bench/idle_window --busy to open in a window
// With ZEVE_TRACE_ALLOCATIONS=N the busiest allocation sites of the steady frames that made at
// least N allocations are written to standard error as object+offset frames (for addr2line).
// The CI's run-once mode (--benchmark_min_time) runs the whole day too: how soon the diner fills
// depends on the groups the day draws, and a shortened day need not reach a full house.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "AllocationTrace.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Render/Graphics.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/System/BuildingDebug.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "tools/common/DemoRun.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kPricePowMult = 1.5f;  // the expansion window's multiplier
constexpr int kSeatsWanted = 24;
constexpr int kEmployees = 8;
// Warm-up: the day's preparation (the pool, spares and kept blocks are made as it starts) and
// this much open time, while the first groups fill the empty café.
float g_warmUpSeconds = 20;

float g_openSeconds = -1;  // < 0: the whole day
std::string g_saveTo;      // set: save the set-up café there and stop

void Frames(int n) {
  for (int i = 0; i < n; ++i) zeve::Runtime::Step(kStep);
}

long PeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// Widens the diner step by step until its new columns hold the tables, then sets two-seat tables
// (a column of air, chair, table, chair) in rows 1 and 2, leaving rows 0 and 3 to walk and work
// from. Returns the seats added.
int WidenAndFurnish() {
  InventoryManager* inventory = InventoryManager::Instance;
  Zone::ExpandZoneSystem* expand = Zone::ExpandZoneSystem::Instance;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Zone::Data::ZoneSystem* zones = grid ? grid->zoneSystem.Get(*grid) : nullptr;
  if (!inventory || !inventory->inventorySO || !expand || !zones) return 0;
  Zone::Data::ZonePresetData* diner = zones->GetZonePresetData(Zone::ShopZone::Diner);
  if (!diner) return 0;
  const int firstNew = diner->gridSizeX;
  const int step = Zone::Data::ZoneSystem::ColumnsPerLevel(*inventory->inventorySO, Zone::ShopZone::Diner);
  // Five columns give two tables of two seats each and a column to cross between rows.
  while (step > 0 && (diner->gridSizeX - firstNew) / 5 * 4 < kSeatsWanted) {
    if (auto price = inventory->inventorySO->GetExpandPrice(Zone::ShopZone::Diner, kPricePowMult))
      inventory->AddMoney(*price);
    if (!inventory->BuyExpansionStep(Zone::ShopZone::Diner, kPricePowMult)) break;
    expand->ExpandZone(Zone::ShopZone::Diner, step);
    Frames(2);
    diner = zones->GetZonePresetData(Zone::ShopZone::Diner);
    if (!diner) return 0;
  }
  int seats = 0;
  // The diner grows at its far side: the new columns are the first ones and the old ones moved on.
  const int added = diner->gridSizeX - firstNew;
  for (int base = 1; base + 3 < added && seats < kSeatsWanted; base += 5)
    for (int row = 1; row <= 2; ++row) {
      if (!System::BuildingDebug::Place("111_Chair_Wood", base, row)) continue;
      if (!System::BuildingDebug::Place("101_Table_Round", base + 2, row)) continue;
      seats += System::BuildingDebug::Place("111_Chair_Wood", base + 3, row) ? 2 : 0;
    }
  // Chairs bind to their tables as a loaded layout binds them; only bound chairs are seats.
  seats = 0;
  if (auto* registry = Data::FurnitureDataManager::Instance)
    for (const auto& ref : registry->tableList)
      if (auto* table = ref.get()) {
        table->SetupChair();
        if (table->GetCurrentGridCellData() && table->GetCurrentGridCellData()->gridPosition.x < added)
          seats += table->availableSeatAmount;
      }
  if (BuildingSystem* building = BuildingSystem::Instance) building->UpdateNavixPath();
  Frames(2);
  return seats;
}

// Copies the team's records until kEmployees work: waiters first, then cooks, one farmer.
int StaffTeam() {
  EmployeeManager* manager = EmployeeManager::Instance;
  EmployeeTeamSO* team = manager ? manager->employeeTeam.get() : nullptr;
  InventoryManager* inventory = InventoryManager::Instance;
  if (!team || team->activeEmployeeList.empty() || !inventory || !inventory->inventorySO) return 0;
  inventory->inventorySO->limitActiveEmployee = std::max(inventory->inventorySO->limitActiveEmployee, kEmployees);
  int nextId = 1;
  for (const EmployeeData& r : team->activeEmployeeList) nextId = std::max(nextId, r.employeeID + 1);
  const EmployeeJob jobs[] = {EmployeeJob::Waiter, EmployeeJob::Waiter, EmployeeJob::Waiter, EmployeeJob::Cook,
                              EmployeeJob::Cook};
  for (int i = 0; static_cast<int>(team->activeEmployeeList.size()) < kEmployees; ++i) {
    EmployeeData record = team->activeEmployeeList[static_cast<size_t>(i) % team->activeEmployeeList.size()];
    record.employeeID = nextId++;
    record.employeeName = "Bench" + std::to_string(record.employeeID);
    record.employeeJob = jobs[static_cast<size_t>(i) % std::size(jobs)];
    team->activeEmployeeList.push_back(record);
  }
  return static_cast<int>(team->activeEmployeeList.size());
}

void BM_CafeDay(benchmark::State& state) {
  const bool prepared = zeve::demo::Prepare(
      "bench_cafe_day",
      g_saveTo.empty() ? (std::filesystem::temp_directory_path() / "zeve_bench_cafe_day").string() : g_saveTo, false);
  if (!prepared || !zeve::demo::LoadScenes(kStep)) {
    state.SkipWithError("the game did not start (run from the build tree, or set ZEVE_ROOT)");
    return;
  }
  zeve::Log::SetEcho(false);
  zeve::Random::Seed(1);
  NewGameStart::Run(0, "", true);
  Frames(30);
  auto* days = DailyTotalSummary::DailyTotalSummaryManager::Instance;
  TimeCircleManager* circle = TimeCircleManager::Instance;
  CustomerManager* customers = CustomerManager::Instance;
  InventoryManager* inventory = InventoryManager::Instance;
  if (!days || !circle || !customers || !inventory || !inventory->inventorySO) {
    state.SkipWithError("the world scene lacks a manager");
    return;
  }
  days->CloseRestaurant(false);
  Frames(2);
  const int seats = WidenAndFurnish();
  const int staff = StaffTeam();
  // Groups come as fast as seats free up, and the stock and purse last the day.
  for (zeve::Vector2& range : customers->randomSpawnRangeList) range = {0.1f, 0.2f};
  if (customers->randomSpawnRangeList.empty()) customers->randomSpawnRangeList.push_back({0.1f, 0.2f});
  customers->activateCustomerDuration = 0.2f;
  for (auto& entry : inventory->inventorySO->allIngredientData) entry.availableAmount = 100000;
  inventory->AddMoney(1000000);
  if (!g_saveTo.empty()) {
    Save::SaveSystem* saves = Save::SaveSystem::Instance;
    if (saves) saves->Save(false);
    Frames(2);
    std::printf("saved the café (%d seats, %d employees) in %s\n", seats, staff, g_saveTo.c_str());
    if (!saves) state.SkipWithError("the world scene has no save system");
    for (auto _ : state) {
    }
    zeve::Runtime::Reset();
    zeve::Graphics::Shutdown();
    zeve::Application::SetPlaying(false);
    return;
  }
  days->StartNewDay();
  // A day that ends starts the next at once, still open: the day's end is its own signal.
  bool dayEnded = false;
  circle->endDayTimeAction.Add([&dayEnded] { dayEnded = true; });

  const char* traceEnv = std::getenv("ZEVE_TRACE_ALLOCATIONS");
  const long traceFrom = traceEnv ? std::max(0L, std::atol(traceEnv)) : 0;
  const bool trace = traceFrom > 0;
  long peakCustomers = 0, worstSteadyFrame = 0, steadyAllocations = 0, steadyFrames = 0;
  double simulated = 0, wall = 0;
  float worstOpenTime = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    bool opened = false;
    float openTime = 0;
    // Preparation, then the open phase until it ends (or the short run's share of it).
    for (long frame = 0; frame < 2'000'000; ++frame) {
      const long before = zeve::bench::g_allocations.load();
      zeve::Runtime::Step(kStep);
      simulated += kStep;
      const bool open = circle->timeType == TimeType::Open;
      if (open) {
        opened = true;
        openTime += kStep;
      }
      if (dayEnded || (opened && (!open || (g_openSeconds >= 0 && openTime >= g_openSeconds)))) break;
      if (!opened && simulated > circle->preparationDuration + 30) {
        state.SkipWithError("the café never opened");
        break;
      }
      peakCustomers = std::max(peakCustomers, static_cast<long>(customers->activeCustomer.size()));
      if (open && openTime > g_warmUpSeconds) {
        if (trace && steadyFrames == 0) zeve::bench::trace::Start();
        const long made = zeve::bench::g_allocations.load() - before;
        // The day's last frame, which does not count, is never kept.
        if (trace && made >= traceFrom) zeve::bench::trace::Keep();
        else if (trace) zeve::bench::trace::Drop();
        if (made > worstSteadyFrame) worstOpenTime = openTime;
        worstSteadyFrame = std::max(worstSteadyFrame, made);
        steadyAllocations += made;
        ++steadyFrames;
      }
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  if (trace) zeve::bench::trace::PrintSites(stderr, zeve::bench::trace::kSites);
  const double ratio = wall > 0 ? simulated / wall : 0;
  state.counters["seats"] = seats;
  state.counters["employees"] = staff;
  state.counters["peak_customers"] = static_cast<double>(peakCustomers);
  state.counters["sim_seconds"] = simulated;
  state.counters["x_real_time"] = ratio;
  state.counters["worst_steady_frame_allocs"] = static_cast<double>(worstSteadyFrame);
  state.counters["steady_allocs_per_frame"] =
      static_cast<double>(steadyAllocations) / static_cast<double>(std::max(1L, steadyFrames));
  state.counters["peak_MB"] = static_cast<double>(PeakKilobytes()) / 1024.0;
  std::printf("cafe day: %.0f s simulated in %.2f s wall = %.0fx real time (goal >= 300x in Release); "
              "%d seats, %d employees, %ld customers at most at once; steady frames (after the preparation and "
              "%.0f s of open time): worst %ld allocations (%.1f s into the open time), %.4f a frame, %ld in all "
              "(goal 0); peak memory %.1f MB\n",
              simulated, wall, ratio, seats, staff, peakCustomers, g_warmUpSeconds, worstSteadyFrame, worstOpenTime,
              static_cast<double>(steadyAllocations) / static_cast<double>(std::max(1L, steadyFrames)),
              steadyAllocations, static_cast<double>(PeakKilobytes()) / 1024.0);
  if (seats < kSeatsWanted) state.SkipWithError("the widened diner holds fewer than 24 new seats");
  else if (peakCustomers < kSeatsWanted) state.SkipWithError("fewer than 24 customers were in the cafe at once");
  zeve::Runtime::Reset();
  zeve::Graphics::Shutdown();
  zeve::Application::SetPlaying(false);
}
BENCHMARK(BM_CafeDay)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> rest;
  for (int i = 0; i < argc; ++i) {
    if (std::strncmp(argv[i], "--cafe_seconds=", 15) == 0) {
      g_openSeconds = std::strtof(argv[i] + 15, nullptr);
      continue;
    }
    if (std::strncmp(argv[i], "--warm_up_seconds=", 18) == 0) {
      g_warmUpSeconds = std::strtof(argv[i] + 18, nullptr);
      continue;
    }
    if (std::strncmp(argv[i], "--save_to=", 10) == 0) {
      g_saveTo = std::filesystem::absolute(argv[i] + 10).string();
      continue;
    }
    rest.push_back(argv[i]);
  }
  int n = static_cast<int>(rest.size());
  benchmark::Initialize(&n, rest.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
