#include "Scripts/Building/System/BuildingModule/PlacementRule.h"

#include <algorithm>
#include <string>

#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Controller/PlayerInputManager.h"

namespace System::BuildingModule {

namespace {
using Zone::ShopZone;

const char* GridTypeName(Grid::GridType type) {
  switch (type) {
    case Grid::GridType::Floor: return "Floor";
    case Grid::GridType::Wall: return "Wall";
    default: return "Both";
  }
}

struct Verdict {
  BuildingSystem& building;
  Furniture::BaseClass::FurnitureBase& preview;
  void Red(const std::string& why) const {
    if (!why.empty()) building.DebugBuilding(why);
    preview.SetColorRed();
    building.canPlaceBuilding = false;
  }
};

// The kitchen's first and last column, from the zone presets; false without them.
bool KitchenEdges(int& first, int& last) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Zone::Data::ZoneSystem* zones = grid ? grid->zoneSystem.Get(*grid) : nullptr;
  if (!zones || zones->zoneDataArray.empty() || !zones->zoneDataArray[0]) return false;
  const Zone::Data::ZonePresetData* kitchen = zones->GetZonePresetData(ShopZone::Kitchen);
  if (!kitchen) return false;
  first = zones->zoneDataArray[0]->gridSizeX;
  last = first + kitchen->gridSizeX - 1;
  return true;
}

bool Contains(const std::vector<ShopZone>& zones, ShopZone zone) {
  return std::find(zones.begin(), zones.end(), zone) != zones.end();
}

// The zone test, asked of every footprint cell: a kitchen piece must lie wholly in the kitchen and
// any other piece wholly outside it.
bool ZoneAllows(PlacementTool tool, const Grid::GridCellData& cell, const std::vector<ShopZone>& zoneCanPlace,
                std::string& why) {
  const bool kitchen = cell.zoneID.shopZone == ShopZone::Kitchen;
  if (tool == PlacementTool::Normal) {
    if (kitchen) why = "normal can't place in kitchen";
    else if (!Contains(zoneCanPlace, cell.zoneID.shopZone)) why = "no Zone Can Place";
    else return true;
    return false;
  }
  if (!kitchen) why = "kitchen need to place in kitchen";
  else if (!Contains(zoneCanPlace, ShopZone::Kitchen)) why = "no Zone Can Place";
  else return true;
  return false;
}
}  // namespace

void PlacementRule::Evaluate(BuildingSystem& building) const {
  Furniture::BaseClass::FurnitureBase* preview = building.previewFurniture.get();
  if (!preview) return;
  if (building.pointerOverUI) {
    building.canPlaceBuilding = false;
    preview->SetVisible(false);
    // Coming back from the phone into the same cell shows the preview again.
    building.oldGridPosition = {-1, -1};
    return;
  }
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance;
  Grid::GridCellData* cell = nullptr;
  if (!grid || !input || !grid->GetGridCellData(input->GetMousePosition(), cell)) {
    building.currentGridCellData.reset();
    building.canPlaceBuilding = false;
    preview->SetVisible(false);
    building.oldGridPosition = {-1, -1};
    return;
  }
  building.currentGridCellData = cell->gridPosition;
  if (cell->gridPosition == building.oldGridPosition) return;

  building.canPlaceBuilding = false;
  building.oldGridPosition = cell->gridPosition;
  preview->SetSortingOrderAndPosition(*cell);
  if (raisePreview) preview->SetIncreaseSortingOrderSprite();
  preview->SetVisible(true);
  Verdict verdict{building, *preview};

  const Grid::GridPosition at = cell->gridPosition;
  const std::string row = std::string(GridTypeName(preview->gridType)) + " : " + std::to_string(at.y);
  auto [width, height] = preview->GetFurnitureSize();
  switch (preview->gridType) {
    case Grid::GridType::Both:
      if (at.y != 3) return verdict.Red("");
      building.DebugBuilding(row + " == 3");
      break;
    case Grid::GridType::Wall:
      if (at.y <= 3) return verdict.Red(row + " <= 3");
      break;
    case Grid::GridType::Floor:
      if (at.y > 3) return verdict.Red(row + " > 3");
      if (tool == PlacementTool::Kitchen) {
        if (at.y == 1 || at.y == 2) return verdict.Red(row + " is 1 or 2");
        int first = 0, last = 0;
        if (KitchenEdges(first, last))
          for (int i = 0; i < width; ++i)  // every column the piece covers
            if (at.x - i == first || at.x - i == last)
              return verdict.Red(row + " is Right or Left " + std::to_string(at.x - i));
      }
      break;
  }

  std::string debug;
  if (!preview->CheckIsCanPlaceBuilding(*cell, debug, isCheckBuilding)) return verdict.Red(debug);
  if (!debug.empty()) building.DebugBuilding(debug);

  std::string why;
  if (!ZoneAllows(tool, *cell, preview->zoneCanPlace, why)) return verdict.Red(why);

  building.gridFurnitureSize.clear();
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      Grid::GridCellData* part = nullptr;
      if (!grid->GetGridCellData(Grid::GridPosition{at.x - i, at.y + j}, part))
        return verdict.Red("don't have GridCellData");
      building.gridFurnitureSize.push_back(part->gridPosition);
      if (!ZoneAllows(tool, *part, preview->zoneCanPlace, why)) return verdict.Red(why);
      if (!preview->CheckIsCanPlaceBuildingForSize(*part, *cell, debug, isCheckBuilding)) return verdict.Red(debug);
    }

  building.DebugBuilding("Can Place Building");
  building.canPlaceBuilding = true;
  preview->SetColorGreen();
}

}  // namespace System::BuildingModule
