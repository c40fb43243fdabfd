#pragma once
// The path graph as the game sets it up: one node per floor cell (four rows), the graph's far
// x edge on the café's right edge, walkability from the grid. Rescan() fits the width to the
// grid's columns and scans at once, as a layout load does.
#include "Engine/Core/GameObject.h"
#include "Engine/Path/Pathfinder.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"

namespace zeve::test {

class CafePath {
 public:
  explicit CafePath(GameObject& holder) {
    path = &holder.AddComponent<Path::Pathfinder>();
    path->width = 1;
    path->depth = 4;
    path->nodeSize = Grid::GridSystem::GetCellSize();
    path->center = {0, 1.5f * path->nodeSize.y, 0};  // node (0, 0) on cell (0, 0)
    building = &holder.AddComponent<BuildingSystem>();
  }
  void Rescan() { building->UpdateNavixPath(); }

  Path::Pathfinder* path = nullptr;
  BuildingSystem* building = nullptr;
};

}  // namespace zeve::test
