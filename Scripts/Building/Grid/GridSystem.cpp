/*
 * Turns the zone presets into a map of cells, answers position lookups on that map, and tells the
 * path graph which nodes can be walked on. CreateGrid and MoveGrid both run ResetGrid, AddNewGrid
 * and DrawTilesAndScenery in that order: AddNewGrid skips presets still marked isCrated and
 * continues from column xDir, and ResetGrid clears both. xDir and yDir are a build cursor shared
 * by AddNewGrid and CreateGridDebugAndGridCellData. The camera limits are read from the zone
 * system's cell lists, which are filled during the same build.
 */
#include "Scripts/Building/Grid/GridSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Path/Pathfinder.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/Building/Grid/GridDebug.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"

namespace Grid {

ZEVE_REGISTER_COMPONENT(GridSystem);

namespace {
// Ties to even (the default rounding mode); points far outside any café clamp instead of
// overflowing the int.
int RoundToCell(float quotient) {
  double r = std::nearbyint(static_cast<double>(quotient));
  // NaN would pass through std::clamp unchanged, and converting it to int is undefined.
  if (std::isnan(r)) return 0;
  // The lower bound is -INT_MAX, not INT_MIN, because GetGridPosition negates the column and
  // -INT_MIN does not fit an int. The clamp runs in double, which holds both limits exactly; float
  // does not.
  return static_cast<int>(std::clamp(r, static_cast<double>(-INT_MAX), static_cast<double>(INT_MAX)));
}

std::string ZoneName(Zone::ShopZone zone) { return nlohmann::json(zone).get<std::string>(); }
}  // namespace

// Until the layout loader builds the café, the grid builds itself from the presets as soon as
// it wakes, so the start-up load can centre the camera on it.
void GridSystem::Awake() {
  Singleton::Awake();
  BuildIfEmpty();
}

// Called from Awake and again from Start: the second call does nothing once cells exist, and does
// the build if the presets were not available the first time. The path graph is refreshed after
// CreateGrid because IsWalkable answers from the finished cell map.
void GridSystem::BuildIfEmpty() {
  if (gridCellDataDictionary.empty() && zones() && !zones()->zoneDataArray.empty()) {
    CreateGrid();
    if (BuildingSystem::Instance) BuildingSystem::Instance->UpdateNavixPath();
  }
}

void GridSystem::Start() {
  BuildIfEmpty();
  SetCameraLimitXPosition();
}

void GridSystem::OnDestroy() {
  // A destroyed grid must not stay behind as the graph's walkability source. The comparison with
  // this leaves a source set by another object in place.
  if (zeve::Path::Pathfinder* path = zeve::Path::Pathfinder::active; path && path->walkabilitySource() == this)
    path->SetWalkabilitySource(nullptr);
  Singleton::OnDestroy();
}

// --- coordinates and lookups ---

zeve::Vector3 GridSystem::GetWorldPosition(GridPosition p) {
  zeve::Vector2 size = GetCellSize();
  // This is the cell's centre, not a corner: cell (3, 2) lies at (-1.44, 0.68).
  return {-static_cast<float>(p.x) * size.x, static_cast<float>(p.y) * size.y, 0};
}

GridPosition GridSystem::GetGridPosition(zeve::Vector2 worldPosition) const {
  zeve::Vector2 size = GetCellSize();
  // Single-precision quotients, as the cell size is a float.
  float u = worldPosition.x > 0 ? 0.0f : worldPosition.x / size.x;
  float v = worldPosition.y / size.y;
  // A point at (-1.5, 0.9) gives quotients of -3.125 and about 2.65, so the result is (3, 3). The
  // position need not exist in the grid; the cell lookups check that.
  return {-RoundToCell(u), RoundToCell(v)};
}

zeve::Vector3 GridSystem::GetWorldPositionFromNearestGrid(zeve::Vector2 worldPosition) const {
  return GetWorldPosition(GetGridPosition(worldPosition));
}

bool GridSystem::GetGridCellData(GridPosition position, GridCellData*& cell) {
  auto it = gridCellDataDictionary.find(position);
  // The pointer refers to the map's own element, so changes made through it alter the grid.
  cell = it == gridCellDataDictionary.end() ? nullptr : &it->second;
  return cell != nullptr;
}

bool GridSystem::GetGridCellData(zeve::Vector2 worldPosition, GridCellData*& cell) {
  return GetGridCellData(GetGridPosition(worldPosition), cell);
}

std::pair<bool, GridCellData*> GridSystem::GetGridCellData(GridPosition position) {
  GridCellData* cell = nullptr;
  bool found = GetGridCellData(position, cell);
  return {found, cell};
}

std::pair<bool, GridCellData*> GridSystem::GetGridCellData(zeve::Vector2 worldPosition) {
  return GetGridCellData(GetGridPosition(worldPosition));
}

std::vector<GridCellData*> GridSystem::GetAllGridCellData() {
  std::vector<GridCellData*> all;
  all.reserve(gridCellDataDictionary.size());
  for (auto& [position, cell] : gridCellDataDictionary) all.push_back(&cell);
  return all;
}

Directions GridSystem::GetDirectionEveryDirection(GridPosition self, GridPosition target) {
  // A difference in columns decides before one in rows: from (2, 0) to (5, 3) the answer is Left,
  // as higher columns lie further left. Equal positions end up as Down.
  if (self.x < target.x) return Directions::Left;
  if (target.x < self.x) return Directions::Right;
  return GetDirectionYDirection(self, target);
}

Directions GridSystem::GetDirectionYDirection(GridPosition self, GridPosition target) {
  return self.y >= target.y ? Directions::Down : Directions::Up;
}

// --- the camera's pan range ---

bool GridSystem::GetRightLimitPositionX(float& x) const {
  const Zone::Data::ZoneSystem* z = zones();
  if (!z) return false;
  auto it = z->zoneDataDictionary.find(z->GetZoneID(0));
  if (it == z->zoneDataDictionary.end() || it->second.gridInZone.empty()) return false;
  // AddNewGrid stores a zone's cells column by column, so the first entry is in the zone's
  // rightmost column. For column 0 the edge is 0 + 0.24.
  x = GetWorldPosition(it->second.gridInZone.front()).x + GetCellSize().x / 2;
  return true;
}

bool GridSystem::GetLeftLimitPositionX(float& x) const {
  const Zone::Data::ZoneSystem* z = zones();
  if (!z || z->zoneDataDictionary.empty()) return false;
  auto it = z->zoneDataDictionary.find(z->GetZoneID(static_cast<int>(z->zoneDataDictionary.size()) - 1));
  if (it == z->zoneDataDictionary.end()) return false;
  std::optional<GridPosition> last = it->second.GetLastGridPosition();
  if (!last) return false;
  // With 20 columns in all, the last is column 19 and the edge is -9.12 - 0.24 = -9.36.
  x = GetWorldPosition(*last).x - GetCellSize().x / 2;
  return true;
}

void GridSystem::SetCameraLimitXPosition() {
  float left = 0, right = 0;
  if (!GetLeftLimitPositionX(left) || !GetRightLimitPositionX(right)) return;
  OnPanRangeChanged.Invoke({left, right});
}

// --- building ---

void GridSystem::CreateGrid() {
  ResetGrid();
  gridCellDataDictionary.clear();
  gridGroupArray.clear();
  AddNewGrid();
  DrawTilesAndScenery();
}

void GridSystem::DrawTilesAndScenery() {
  if (TileMapData::TileMapManager* tiles = tileMapManager.Get(*this)) tiles->SetupTile();
  if (Zone::ExpandZoneSystem::Instance) Zone::ExpandZoneSystem::Instance->UpdateBlankAndBackGround();
}

// isCrated is kept on the presets, which outlast the build, so it has to be cleared here or
// AddNewGrid would skip every zone already built.
void GridSystem::ResetGrid() {
  xDir = 0;
  yDir = 0;
  Zone::Data::ZoneSystem* z = zones();
  if (z)
    for (const auto& preset : z->zoneDataArray)
      if (preset) preset->isCrated = false;
  // Groups and images are destroyed while the lists still name them; clearing a list does not
  // remove its objects from the scene.
  for (const auto& group : gridGroupArray) zeve::Object::Destroy(group.get());
  if (z)
    for (const auto& image : z->zoneImageList)
      if (image) zeve::Object::Destroy(&image->gameObject());
  gridCellDataDictionary.clear();
  gridGroupArray.clear();
  if (z) {
    z->zoneImageList.clear();
    z->zoneDataDictionary.clear();
  }
  if (TileMapData::TileMapManager* tiles = tileMapManager.Get(*this)) tiles->ClearAllTiles();
}

void GridSystem::AddNewGrid() {
  Zone::Data::ZoneSystem* z = zones();
  if (!z) {
    zeve::Log::Error("[GridSystem]No zone system: the grid has no zones to build");
    return;
  }
  int currentX = 0;
  for (const auto& preset : z->zoneDataArray) {
    if (!preset || preset->isCrated) continue;
    preset->isCrated = true;
    zeve::GameObject& group = gameObject().scene()->CreateGameObject(ZoneName(preset->zoneID.shopZone), &gameObject());
    gridGroupArray.emplace_back(&group);
    // currentX is the zone's first column, so it is passed on before the zone's own width is
    // added. Presets 6 and 4 columns wide start at columns 0 and 6.
    z->CreateZoneImage(preset, currentX);
    currentX += preset->gridSizeX;
    // ResetGrid empties the zone map and nothing in this loop adds an entry directly, so the
    // lookup has to follow CreateZoneImage. A zone without an entry still gets its cells, but no
    // cell list.
    auto zone = z->zoneDataDictionary.find(preset->zoneID);
    for (int column = 0; column < preset->gridSizeX; ++column) {
      for (int row = 0; row < gridSizeY; ++row) {
        GridCellData* cell = CreateGridDebugAndGridCellData(group, *preset);
        if (zone != z->zoneDataDictionary.end()) zone->second.gridInZone.push_back(cell->gridPosition);
      }
      // The row cursor was advanced cell by cell in CreateGridDebugAndGridCellData; without the
      // reset the next column would start above the top row.
      xDir += 1;
      yDir = 0;
    }
  }
  // The cell map and the zone map are ordered containers: by x then y, and by idZone.
  ShowOrHideGridDebug();
  if (showGridDebugAfterBuild) ShowOrHideGridDebug();
}

GridCellData* GridSystem::CreateGridDebugAndGridCellData(zeve::GameObject& parentZone, const ZonePresetData& zonePreset) {
  GridPosition position(xDir, yDir);
  yDir += 1;
  zeve::Vector3 world = GetWorldPosition(position);

  GridCellData cell;
  cell.gridPosition = position;
  cell.gridType = position.y > 3 ? GridType::Wall : GridType::Floor;
  cell.zoneID = zonePreset.zoneID;
  cell.isFarm = zonePreset.zoneID.shopZone == ShopZone::Farm;
  cell.isDiner = zonePreset.zoneID.shopZone == ShopZone::Diner;
  cell.centerPosition = world;

  const nlohmann::json* templ = zeve::SceneManager::Template(gridDebug);
  zeve::GameObject* square = templ ? zeve::SceneManager::Instantiate(*templ, &parentZone) : nullptr;
  if (square) {
    square->SetName(std::to_string(position.x) + " " + std::to_string(position.y));
    square->transform().SetPosition(world);
    // Depth 1 rather than 0: a flat square needs no depth, and a zero scale has no inverse.
    square->transform().localScale = {GetCellSize().x, GetCellSize().y, 1};
    GridDebug* debug = square->GetComponent<GridDebug>();
    if (zeve::SpriteRenderer* sr = debug ? debug->renderer() : nullptr) {
      sr->SetSortingLayerName(cell.gridType == GridType::Floor ? "Floor" : "Wall");
      sr->color = zonePreset.gridDebugColor.ToColor();
    }
    cell.cell = debug;
  }
  ApplyDefaultTile(cell, zonePreset);
  auto [it, inserted] = gridCellDataDictionary.insert_or_assign(position, std::move(cell));
  // std::map does not move its elements, so this address stays valid while further cells are
  // added, until the map is cleared.
  return &it->second;
}

void GridSystem::ApplyDefaultTile(GridCellData& cell, const ZonePresetData& preset) const {
  using Tessarets::LevelData::TileType;
  bool floor = cell.gridType == GridType::Floor;
  cell.tilePosition = Tessarets::LevelData::TilePositionOfRow(cell.gridPosition.y);
  const Tessarets::LevelData::TileBaseSO* style = floor ? preset.floorSO.get() : preset.wallSO.get();
  if (!style) {
    cell.tileID = -1;
    cell.tileType = floor ? TileType::Floor : TileType::Wall;
    cell.tileColorIndex = 0;
    cell.tileIndex = 0;
    return;
  }
  cell.tileID = style->tileID;
  cell.tileType = style->tileType;
  cell.tileColorIndex = style->currentColorIndex;
  int length = style->GetTileLength(cell.tilePosition);
  // Columns cycle through the style's pieces: with length 3, column 7 takes index 7 % 3 = 1. The
  // test keeps a length of 0 out of the remainder, where it would be undefined.
  cell.tileIndex = length > 0 ? cell.gridPosition.x % length : 0;
}

void GridSystem::MoveGrid(ShopZone shopZone, int amount) {
  if (shopZone != ShopZone::Diner && shopZone != ShopZone::Kitchen && shopZone != ShopZone::Farm) {
    zeve::Log::Error("[GridSystem]MoveGrid: shopZone is out of range (" + std::to_string(static_cast<int>(shopZone)) +
                     "); the grid is left as it is");
    return;
  }
  // A full copy is needed because ResetGrid clears the map. The preset's gridSizeX must already
  // hold the new width, since AddNewGrid reads it.
  std::map<GridPosition, GridCellData> old = gridCellDataDictionary;
  ResetGrid();
  gridCellDataDictionary.clear();
  gridGroupArray.clear();
  AddNewGrid();
  for (const auto& [p, was] : old) {
    // Widening the diner shifts everything, widening the kitchen shifts all but the diner, and
    // widening the farm shifts nothing. With the diner 2 columns wider, the tile of (0, 1) moves
    // to (2, 1), and columns 0 and 1 keep the preset's default tiles.
    bool moves = shopZone == ShopZone::Diner || (shopZone == ShopZone::Kitchen && was.zoneID.shopZone != ShopZone::Diner);
    GridCellData* now = nullptr;
    if (!GetGridCellData(moves ? GridPosition(p.x + amount, p.y) : p, now)) continue;
    // The element is copied, not recomputed for the new column, so a painted pattern keeps its look.
    now->tileID = was.tileID;
    now->tileColorIndex = was.tileColorIndex;
    now->tileType = was.tileType;
    now->tileIndex = was.tileIndex;
  }
  DrawTilesAndScenery();
}

// --- walkability ---

bool GridSystem::IsWalkable(zeve::Vector3 nodeCentre) const {
  auto it = gridCellDataDictionary.find(GetGridPosition(nodeCentre.xy()));
  if (it == gridCellDataDictionary.end()) return false;
  // A node beyond the café's right edge also maps to column 0; it is not on the cell.
  zeve::Vector2 half = GetCellSize() * 0.5f;
  const zeve::Vector3& c = it->second.centerPosition;
  // Half a cell is 0.24 by 0.17, and the extra 0.001 absorbs rounding at the border. A node at x =
  // 0.48 maps to column 0, whose centre is 0, and is rejected because 0.48 exceeds 0.241.
  if (std::fabs(c.x - nodeCentre.x) > half.x + 1e-3f || std::fabs(c.y - nodeCentre.y) > half.y + 1e-3f) return false;
  return it->second.IsWalkable();
}

}  // namespace Grid
