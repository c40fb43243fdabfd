#pragma once
// GridSystem: the café's cell grid. One cell per column and row of the zones laid side by side
// (column 0 at the café's right edge, x growing toward the world's left; row 0 at the bottom,
// rows 0-3 floor and 4-7 wall), built and rebuilt from the zone presets; world<->cell
// conversion and cell lookups; the camera's pan range. It is also the path graph's walkability
// source: a node is walkable on a floor cell whose building does not block the path.
//
// The second half (GridQueries.cpp, GridOverlays.cpp): reachability and distances by path,
// random cells, the diner's style figures, the building-mode overlays, the zone checklists and
// the tutorial arrow. Path queries before the first scan of the path graph find nothing
// reachable.
#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Path/GridGraph.h"
#include "Scripts/Animation/Directions.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Furniture/BaseClass/FurnitureType.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/Phone/Tutorial/PointArrowWorldSpace.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"
#include "Scripts/Character/Employee/EmployeeJob.h"

namespace Grid {

class GridSystem : public Singleton<GridSystem>, public zeve::Path::WalkabilitySource {
 public:
  using ShopZone = Zone::ShopZone;
  using ZoneID = Zone::ZoneID;
  using ZoneData = Zone::Data::ZoneData;
  using ZonePresetData = Zone::Data::ZonePresetData;
  using FurnitureType = Furniture::BaseClass::FurnitureType;

  static constexpr zeve::Vector2 CellSize{48, 34};  // sprite pixels

  int gridSizeY = 8;  // rows per column
  int xDir = 0;       // columns built; the next column while building
  int yDir = 0;       // the next row while a column is built
  std::string gridDebug = "Grid/GridDebug";  // template of an overlay square
  zeve::SceneRef<Zone::Data::ZoneSystem> zoneSystem;
  zeve::SceneRef<TileMapData::TileMapManager> tileMapManager;
  zeve::SceneRef<UI::PointArrowWorldSpace> pointArrow;
  // A debugging aid: every build leaves the overlay squares shown instead of hidden.
  bool showGridDebugAfterBuild = false;
  ZEVE_FIELDS(gridSizeY, gridDebug, zoneSystem, tileMapManager, pointArrow, showGridDebugAfterBuild)

  std::vector<zeve::Ref<zeve::GameObject>> gridGroupArray;  // one group object per built zone
  // Every cell, enumerated by ascending x and, within a column, ascending y. Cells live until
  // the next build; hold a GridPosition, not a pointer, across frames.
  std::map<GridPosition, GridCellData> gridCellDataDictionary;
  // Scratch lists of the random-cell and nearest-cell queries, reused between calls.
  std::vector<GridCellData*> cellDataRandomPositionListList;
  std::vector<GridCellData*> cellDataRandomNearPositionListList;
  std::vector<GridPosition> gridInZoneNearPositionListList;
  std::vector<GridCellData*> aroundCharacterList;
  // Raised for each required type of a zone whose checklist is refreshed, with whether the zone
  // holds one; with true by UpdateFurniture.
  zeve::Action<FurnitureType, bool> onUpdateBuilding;

  // Builds the grid when nobody has by the first frame, fits the path graph to it, then raises
  // the camera's pan range.
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // --- coordinates and lookups ---
  static zeve::Vector2 GetCellSize() { return {CellSize.x / 100.0f, CellSize.y / 100.0f}; }
  static zeve::Vector3 GetWorldPosition(GridPosition gridPosition);
  // The cell under a world point: x = -round(worldX / 0.48) (0 for any worldX above 0),
  // y = round(worldY / 0.34), halves to even. y is not clamped.
  GridPosition GetGridPosition(zeve::Vector2 worldPosition) const;
  zeve::Vector3 GetWorldPositionFromNearestGrid(zeve::Vector2 worldPosition) const;
  // False (and null) when no cell has that position.
  bool GetGridCellData(GridPosition position, GridCellData*& cell);
  bool GetGridCellData(zeve::Vector2 worldPosition, GridCellData*& cell);
  std::pair<bool, GridCellData*> GetGridCellData(GridPosition position);
  std::pair<bool, GridCellData*> GetGridCellData(zeve::Vector2 worldPosition);
  // A new list of every cell in map order (whole-grid passes, not per frame).
  std::vector<GridCellData*> GetAllGridCellData();
  int GetX() const { return xDir; }
  static Directions GetDirectionEveryDirection(GridPosition self, GridPosition target);
  static Directions GetDirectionYDirection(GridPosition self, GridPosition target);

  // --- the camera's pan range ---
  // Right: the first cell of zone 0 plus half a cell; left: the last cell of the last zone
  // minus half a cell. False while the zones are not built.
  bool GetRightLimitPositionX(float& x) const;
  bool GetLeftLimitPositionX(float& x) const;
  // Raises OnPanRangeChanged with (left, right); nothing while no zone is built.
  void SetCameraLimitXPosition();
  // The camera's pan range (x: left, y: right), raised when the grid is started, widened or loaded.
  zeve::Action<zeve::Vector2> OnPanRangeChanged;

  // --- building ---
  void CreateGrid();
  void ResetGrid();
  void AddNewGrid();
  GridCellData* CreateGridDebugAndGridCellData(zeve::GameObject& parentZone, const ZonePresetData& zonePreset);
  // Rebuilds the grid after the zone of that kind was widened by `amount` columns, keeping
  // every tile with its zone. Any kind but the three zones is refused (logged), changing nothing.
  void MoveGrid(ShopZone shopZone, int amount);
  // After a build: every cell's tile on the tile maps, the scenery around the new width.
  void DrawTilesAndScenery();
  void BuildIfEmpty();

  // --- walkability for the path graph ---
  bool IsWalkable(zeve::Vector3 nodeCentre) const override;

  // --- reachability and distances (GridQueries.cpp) ---
  bool CheckIsCanGo(const GridCellData* start, const GridCellData* end) const;
  // Whether the path graph connects the nodes nearest the two points.
  bool CheckIsCanGo(zeve::Vector2 start, zeve::Vector2 end) const;
  // Nodes on the path from start to end; zeve::Path::kUnreachable (INT_MAX) when there is none.
  int CheckDistance(zeve::Vector3 startPoint, zeve::Vector3 endPoint) const;
  // The employee whose position has the fewest path nodes to the target; on equal counts the
  // earlier one. Null for an empty list.
  template <class Employee>
  Employee* CheckDistance(const std::vector<Employee*>& characterWorkBehaviour, const zeve::Transform& endPointList) const;
  // The cell whose centre has the fewest path nodes from currentPosition; on equal counts the
  // earlier cell. Null for an empty list.
  GridCellData* CheckDistance(zeve::Vector3 currentPosition, const std::vector<GridCellData*>& gridCellDataList) const;
  // The free floor cell beside the character nearest (by path) to worldPosition; the
  // character's own cell when no neighbour is free. False (null) when the character stands on
  // no cell.
  bool GetGridPositionAroundCharacter(zeve::Vector2 worldPosition, zeve::Vector2 characterWorldPosition,
                                      GridCellData*& nearestGridCellData);

  // --- random cells (GridQueries.cpp) ---
  // A random free floor cell; null when there is none.
  GridCellData* RandomPosition();
  // A random cell near `gridCellData` that can be reached from it; the given cell itself when
  // none can.
  GridCellData* RandomNearPosition(GridCellData* gridCellData);
  // A random floor cell of the job's zone reachable from `gridCellData`; the given cell when none is.
  GridCellData* RandomPositionInZone(EmployeeJob employeeJob, GridCellData* gridCellData);

  // --- diner figures (GridQueries.cpp) ---
  int GetStylePointInDinner();
  int GetGridAmountInDinner();

  // --- zones and checklists (GridOverlays.cpp) ---
  bool GetZoneData(ZoneID zoneID, ZoneData*& zoneData);
  void UpdateTextInZone(ZoneID zoneID);
  void UpdateTextInZone();
  void OpenAllContainerInZone();
  void CloseAllContainerInZone();
  void UpdateFurniture(FurnitureType furnitureType) { onUpdateBuilding.Invoke(furnitureType, true); }

  // --- overlays (GridOverlays.cpp) ---
  void ShowOrHideGridDebug();
  void SetGridDebug(ShopZone shopZone, GridType gridType, bool value);
  void SetKitchenGridDebug();
  void CloseKitchenGridDebug();
  void SetZoneGridDebugRedTutorial(ShopZone shopZone);
  void CloseZoneGridDebugRedTutorial(ShopZone shopZone);

  // --- tutorial arrow (GridOverlays.cpp) ---
  void OpenPointArrowFoodDeliverDinner();
  // `position` holds grid coordinates of a floor cell of that zone kind.
  void OpenPointArrow(ShopZone zone, zeve::Vector2 position);
  void ClosePointArrow();

 private:
  Zone::Data::ZoneSystem* zones() { return zoneSystem.Get(*this); }
  const Zone::Data::ZoneSystem* zones() const { return const_cast<GridSystem*>(this)->zoneSystem.Get(*this); }
  void ApplyDefaultTile(GridCellData& cell, const ZonePresetData& preset) const;
  GridCellData* PickReachable(std::vector<GridCellData*>& candidates, GridCellData* from);
  void PaintFloorSquares(ShopZone shopZone, bool dontPlace, zeve::Color32 color, bool show);
  void PointArrowAt(const GridCellData* cell);
};

template <class Employee>
Employee* GridSystem::CheckDistance(const std::vector<Employee*>& characterWorkBehaviour,
                                    const zeve::Transform& endPointList) const {
  if (characterWorkBehaviour.empty()) return nullptr;
  Employee* closest = characterWorkBehaviour.front();
  int best = INT_MAX;
  zeve::Vector3 target = endPointList.position();
  for (Employee* employee : characterWorkBehaviour) {
    if (!employee) continue;
    int count = CheckDistance(employee->transform().position(), target);
    if (count < best) {
      best = count;
      closest = employee;
    }
  }
  return closest;
}

}  // namespace Grid
