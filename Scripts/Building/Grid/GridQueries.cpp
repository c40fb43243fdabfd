// GridSystem: reachability and distances by path, random cells and the diner's style figures.
#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Path/Pathfinder.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Utilities/Helper/GridCalculate.h"

namespace Grid {
using zeve::Path::Pathfinder;
using Tessarets::LevelData::TileType;

namespace {
zeve::Vector3 AtDepth0(zeve::Vector3 p) { return {p.x, p.y, 0}; }
}  // namespace

// --- reachability and distances ---

bool GridSystem::CheckIsCanGo(const GridCellData* start, const GridCellData* end) const {
  // Null cells count as unreachable, so PickReachable may be given a null start: each candidate
  // then fails and the null is returned.
  if (!start || !end) return false;
  return CheckIsCanGo(start->GetCenterPosition(), end->GetCenterPosition());
}

bool GridSystem::CheckIsCanGo(zeve::Vector2 start, zeve::Vector2 end) const {
  Pathfinder* path = Pathfinder::active;
  if (!path) return false;
  return path->IsConnected(path->GetNearest(start), path->GetNearest(end));
}

int GridSystem::CheckDistance(zeve::Vector3 startPoint, zeve::Vector3 endPoint) const {
  Pathfinder* path = Pathfinder::active;
  // kUnreachable is the largest int, so in the nearest-of-a-list searches, which accept only a
  // count below their best, an unreachable target never wins.
  return path ? path->PathLength(startPoint, endPoint) : zeve::Path::kUnreachable;
}

GridCellData* GridSystem::CheckDistance(zeve::Vector3 currentPosition,
                                        const std::vector<GridCellData*>& gridCellDataList) const {
  if (gridCellDataList.empty()) return nullptr;
  // Starting from the first entry means a non-empty list still yields that entry when nothing in
  // it can be reached: best stays INT_MAX and no count is below it.
  GridCellData* nearest = gridCellDataList.front();
  int best = INT_MAX;
  for (GridCellData* cell : gridCellDataList) {
    if (!cell) continue;
    int count = CheckDistance(currentPosition, AtDepth0(cell->centerPosition));
    if (count < best) {
      best = count;
      nearest = cell;
    }
  }
  return nearest;
}

bool GridSystem::GetGridPositionAroundCharacter(zeve::Vector2 worldPosition, zeve::Vector2 characterWorldPosition,
                                                GridCellData*& nearestGridCellData) {
  nearestGridCellData = nullptr;
  GridCellData* own = nullptr;
  if (!GetGridCellData(characterWorldPosition, own)) return false;
  Utilities::Helper::GridCalculate::GetUpDownLeftRight(own->gridPosition, aroundCharacterList);
  // The predicate dereferences each entry, so the list must hold no null pointers at this point.
  std::erase_if(aroundCharacterList, [](const GridCellData* c) { return !c->CheckIsCanInteract(); });
  // The character's own cell is the answer only when no neighbour survives the filter. If
  // neighbours remain but none can be reached, CheckDistance returns the first of them.
  nearestGridCellData = aroundCharacterList.empty() ? own : CheckDistance(worldPosition, aroundCharacterList);
  return true;
}

// --- random cells ---

// Draws candidates at random, each at most once, until one can be reached from `from`; `from`
// itself when none can (a zone walled off by furniture, an empty list).
GridCellData* GridSystem::PickReachable(std::vector<GridCellData*>& candidates, GridCellData* from) {
  while (!candidates.empty()) {
    int i = zeve::Random::Range(0, static_cast<int>(candidates.size()));
    GridCellData* candidate = candidates[static_cast<size_t>(i)];
    if (CheckIsCanGo(from, candidate)) return candidate;
    // The last entry overwrites the rejected one and the tail is dropped, so removal takes
    // constant time and the loop ends after at most one test per candidate. With [A, B, C] and a
    // failed draw of index 0, the list becomes [C, B]. The caller's list is used up in the
    // process.
    candidates[static_cast<size_t>(i)] = candidates.back();
    candidates.pop_back();
  }
  return from;
}

// Unlike the two pickers below, this one does not test reachability, so the cell may lie in an
// area cut off from whoever asks.
GridCellData* GridSystem::RandomPosition() {
  cellDataRandomPositionListList.clear();
  for (auto& [p, cell] : gridCellDataDictionary)
    if (cell.gridType == GridType::Floor && !cell.isHaveBuilding) cellDataRandomPositionListList.push_back(&cell);
  if (cellDataRandomPositionListList.empty()) return nullptr;
  int i = zeve::Random::Range(0, static_cast<int>(cellDataRandomPositionListList.size()));
  return cellDataRandomPositionListList[static_cast<size_t>(i)];
}

GridCellData* GridSystem::RandomNearPosition(GridCellData* gridCellData) {
  cellDataRandomNearPositionListList.clear();
  if (!gridCellData) return nullptr;
  GridPosition from = gridCellData->gridPosition;
  auto consider = [&](GridPosition p) {
    GridCellData* cell = nullptr;
    // A farm plot or stable does not rule its cell out: employees stroll over the farm.
    if (GetGridCellData(p, cell) && (!cell->isHaveBuilding || cell->isFarm))
      cellDataRandomNearPositionListList.push_back(cell);
  };
  // From cell (6, 2) this gathers (6, 0), (6, 1) and (6, 3), then rows 0 to 3 of columns 7 to 11
  // and of columns 1 to 5: at most 43 candidates. Columns outside the grid have no cell and are
  // dropped by the lookup in consider.
  for (int y = 0; y <= 3; ++y)
    if (y != from.y) consider({from.x, y});
  for (int dx = 1; dx <= 5; ++dx)
    for (int y = 0; y <= 3; ++y) consider({from.x + dx, y});
  for (int dx = 1; dx <= 5; ++dx)
    for (int y = 0; y <= 3; ++y) consider({from.x - dx, y});
  return PickReachable(cellDataRandomNearPositionListList, gridCellData);
}

GridCellData* GridSystem::RandomPositionInZone(EmployeeJob employeeJob, GridCellData* gridCellData) {
  cellDataRandomPositionListList.clear();
  gridInZoneNearPositionListList.clear();
  ShopZone kind = employeeJob == EmployeeJob::Farmer ? ShopZone::Farm
                  : employeeJob == EmployeeJob::Cook ? ShopZone::Kitchen
                                                     : ShopZone::Diner;
  ZoneData* zone = nullptr;
  // If the zone is not found, the candidate list stays empty and PickReachable returns the given
  // cell.
  if (zones() && GetZoneData(zones()->GetZoneID(kind), zone)) gridInZoneNearPositionListList = zone->gridInZone;
  bool buildingsAllowed = employeeJob == EmployeeJob::Farmer;
  for (GridPosition p : gridInZoneNearPositionListList) {
    GridCellData* cell = nullptr;
    if (GetGridCellData(p, cell) && cell->gridType == GridType::Floor && (buildingsAllowed || !cell->isHaveBuilding))
      cellDataRandomPositionListList.push_back(cell);
  }
  return PickReachable(cellDataRandomPositionListList, gridCellData);
}

// --- diner figures ---

int GridSystem::GetStylePointInDinner() {
  int sum = 0;
  ZoneData* diner = nullptr;
  if (GetZoneData(ZoneID{0, ShopZone::Diner}, diner))
    for (const auto& piece : diner->furnitureInZone)
      if (piece)
        if (const auto* kind = piece->GetFurnitureBaseSo()) sum += kind->stylePoint;
  const TileMapData::TileMapManager* tiles = tileMapManager.Get(*this);
  const Tessarets::LevelData::LevelManageSO* catalogue = tiles ? tiles->levelManageSo.get() : nullptr;
  // Without the tile catalogue the result is the furniture's points alone.
  if (!catalogue) return sum;
  for (const auto& [p, cell] : gridCellDataDictionary) {
    if (!cell.isDiner) continue;
    const Tessarets::LevelData::TileBaseSO* style = nullptr;
    // For one column, four floor tiles worth 2 points each and a wall worth 5 add 4 * 2 + 5 = 13;
    // rows 5 and above add nothing.
    if (p.y >= 0 && p.y <= 3)
      style = catalogue->GetLevel(TileType::Floor, cell.tileID);
    else if (p.y == 4 && cell.tileType != TileType::Floor)  // each wall or fence column counts once
      style = catalogue->GetLevel(cell.tileType, cell.tileID);
    if (style) sum += style->stylePoint;
  }
  return sum;
}

int GridSystem::GetGridAmountInDinner() {
  ZoneData* diner = nullptr;
  // AddNewGrid lists wall rows as well as floor rows in gridInZone, so a diner 6 columns wide with
  // 8 rows counts 48.
  return GetZoneData(ZoneID{0, ShopZone::Diner}, diner) ? static_cast<int>(diner->gridInZone.size()) : 0;
}

}  // namespace Grid
