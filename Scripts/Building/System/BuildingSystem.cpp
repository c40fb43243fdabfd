#include "Scripts/Building/System/BuildingSystem.h"

#include <charconv>
#include <memory>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Path/Pathfinder.h"
#include "Scripts/Building/Grid/GridSystem.h"

ZEVE_REGISTER_COMPONENT(BuildingSystem);

namespace {
using zeve::Path::Pathfinder;

std::string Flag(bool value) { return value ? "True" : "False"; }
bool LibraryScanning() { return Pathfinder::active && Pathfinder::active->isScanning(); }

std::string Fraction(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
}  // namespace

void BuildingSystem::FitPathGraph() {
  Pathfinder* path = Pathfinder::active;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!path) return;
  path->SetWalkabilitySource(grid);
  if (grid) path->SetWidthKeepingFarEdge(grid->xDir);
}

void BuildingSystem::UpdateNavixPath() {
  if (!Pathfinder::active) return;
  FitPathGraph();
  Pathfinder::active->Scan();
}

void BuildingSystem::StartScanMap(std::function<void()> onComplete) {
  zeve::Log::Info("1.ScanMap | " + Flag(LibraryScanning()));
  if (isScanning || LibraryScanning()) return;
  StartCoroutine(ScanMap(std::move(onComplete)));
}

zeve::Routine BuildingSystem::ScanMap(std::function<void()> onComplete) {
  zeve::Log::Info("2.ScanMap | " + Flag(LibraryScanning()));
  isScanning = true;
  auto done = std::make_shared<bool>(false);
  if (Pathfinder* path = Pathfinder::active) {
    FitPathGraph();
    path->ScanAsync([](float progress) { zeve::Log::Info("progress = " + Fraction(progress)); },
                    [done] { *done = true; });
  } else {
    *done = true;  // no graph to scan: done on the next frame
  }
  co_await zeve::WaitUntil{[&] { return *done || !Pathfinder::active; }};
  zeve::Log::Info("3.ScanMap | " + Flag(LibraryScanning()));
  isScanning = false;
  if (onComplete) onComplete();
}
