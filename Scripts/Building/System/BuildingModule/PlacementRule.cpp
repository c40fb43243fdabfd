/*
 * Judges whether the previewed piece may stand on the cell under the pointer and writes the
 * verdict to the BuildingSystem. Evaluate chains the steps: Enter finds a newly entered cell and
 * moves the preview there, Judge tests the anchor cell, JudgeFootprint tests the cells the piece
 * covers, and Accept turns the verdict green. A failed test goes through Refuse and ends the
 * chain. The rule object stays unchanged throughout; what must last between calls lives in
 * BuildingSystem, above all oldGridPosition, which keeps a resting pointer from being judged
 * again.
 */
#include "Scripts/Building/System/BuildingModule/PlacementRule.h"

#include <algorithm>
#include <string>

#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"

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

bool Contains(const std::vector<ShopZone>& zones, ShopZone zone) {
  return std::find(zones.begin(), zones.end(), zone) != zones.end();
}

// The zone test, asked of every footprint cell: a kitchen piece must lie wholly in the kitchen and
// any other piece wholly outside it.
bool ZoneAllows(PlacementTool tool, const Grid::GridCellData& cell, const std::vector<ShopZone>& zoneCanPlace,
                std::string& why) {
  const bool kitchen = cell.zoneID.shopZone == ShopZone::Kitchen;
  // Farm pieces ignore zoneCanPlace: a farm cell that is not a wall cell is enough.
  if (tool == PlacementTool::Farm) {
    if (cell.zoneID.shopZone != ShopZone::Farm) why = "Farm need to place in Farm";
    else if (cell.gridType == Grid::GridType::Wall) why = "Plant On Floor Only";
    else return true;
    return false;
  }
  // The kitchen is refused before the list is read, so it stays closed to this tool even when
  // zoneCanPlace contains it.
  if (tool == PlacementTool::Normal) {
    if (kitchen) why = "normal can't place in kitchen";
    else if (!Contains(zoneCanPlace, cell.zoneID.shopZone)) why = "no Zone Can Place";
    else return true;
    return false;
  }
  // Only the kitchen tool is left here. Besides the cell, the piece itself must list Kitchen among
  // its zones.
  if (!kitchen) why = "kitchen need to place in kitchen";
  else if (!Contains(zoneCanPlace, ShopZone::Kitchen)) why = "no Zone Can Place";
  else return true;
  return false;
}
}  // namespace

bool KitchenEdges(int& first, int& last) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Zone::Data::ZoneSystem* zones = grid ? grid->zoneSystem.Get(*grid) : nullptr;
  // Both outputs stay untouched on failure, so a caller must test the result before reading them.
  if (!zones || zones->zoneDataArray.empty() || !zones->zoneDataArray[0]) return false;
  const Zone::Data::ZonePresetData* kitchen = zones->GetZonePresetData(ShopZone::Kitchen);
  if (!kitchen) return false;
  // The kitchen's columns are taken to begin right after those of the first zone entry: with
  // widths 10 and 6, first is 10 and last is 10 + 6 - 1 = 15.
  first = zones->zoneDataArray[0]->gridSizeX;
  last = first + kitchen->gridSizeX - 1;
  return true;
}

// An empty reason skips only the log line; the red preview and the refused verdict still follow.
void PlacementRule::Refuse(BuildingSystem& building, const std::string& why) {
  if (!why.empty()) building.DebugBuilding(why);
  if (Furniture::BaseClass::FurnitureBase* preview = building.previewFurniture.get()) preview->SetColorRed();
  building.canPlaceBuilding = false;
}

void PlacementRule::Accept(BuildingSystem& building) {
  building.DebugBuilding("Can Place Building");
  building.canPlaceBuilding = true;
  if (Furniture::BaseClass::FurnitureBase* preview = building.previewFurniture.get()) preview->SetColorGreen();
}

// Compares addresses, so another piece of the same kind does not count as carried.
bool PlacementRule::IsMoving(const Furniture::BaseClass::FurnitureBase* piece) const {
  return std::find(moving.begin(), moving.end(), piece) != moving.end();
}

void PlacementRule::Evaluate(BuildingSystem& building) const {
  Grid::GridCellData* cell = Enter(building);
  // A null cell ends the call here, so while the pointer rests in one cell the earlier verdict and
  // colour stand.
  if (cell && Judge(building, *cell) && JudgeFootprint(building, *cell)) Accept(building);
}

Grid::GridCellData* PlacementRule::Enter(BuildingSystem& building) const {
  Furniture::BaseClass::FurnitureBase* preview = building.previewFurniture.get();
  if (!preview) return nullptr;
  if (building.pointerOverUI) {
    building.canPlaceBuilding = false;
    preview->SetVisible(false);
    // Coming back from the phone into the same cell shows the preview again.
    building.oldGridPosition = {-1, -1};
    return nullptr;
  }
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance;
  Grid::GridCellData* cell = nullptr;
  if (!grid || !input || !grid->GetGridCellData(input->GetMousePosition(), cell)) {
    building.currentGridCellData.reset();
    building.canPlaceBuilding = false;
    preview->SetVisible(false);
    // Forgetting the last cell makes a return to it count as new; otherwise the same-cell test
    // below would return early and leave the preview hidden.
    building.oldGridPosition = {-1, -1};
    return nullptr;
  }
  // Recorded before the same-cell test, so it is current even when there is nothing new to judge.
  building.currentGridCellData = cell->gridPosition;
  if (cell->gridPosition == building.oldGridPosition) return nullptr;

  // Refused until Accept runs, so a tool that stops between the steps cannot keep the verdict of
  // the previous cell.
  building.canPlaceBuilding = false;
  building.oldGridPosition = cell->gridPosition;
  preview->SetSortingOrderAndPosition(*cell);
  if (raisePreview) preview->SetIncreaseSortingOrderSprite();
  preview->SetVisible(true);
  return cell;
}

bool PlacementRule::Judge(BuildingSystem& building, Grid::GridCellData& cell) const {
  Furniture::BaseClass::FurnitureBase* preview = building.previewFurniture.get();
  if (!preview) return false;
  auto red = [&](const std::string& why) {
    Refuse(building, why);
    return false;
  };
  const Grid::GridPosition at = cell.gridPosition;
  const std::string row = std::string(GridTypeName(preview->gridType)) + " : " + std::to_string(at.y);
  const int width = preview->GetFurnitureSize().first;
  // Row 3 is the highest row for a floor piece, wall pieces start at row 4, and a piece of type
  // Both fits row 3 alone. Farm skips these tests and relies on ZoneAllows to turn down wall
  // cells.
  if (tool != PlacementTool::Farm) switch (preview->gridType) {
    case Grid::GridType::Both:
      if (at.y != 3) return red("");
      building.DebugBuilding(row + " == 3");
      break;
    case Grid::GridType::Wall:
      if (at.y <= 3) return red(row + " <= 3");
      break;
    case Grid::GridType::Floor:
      if (at.y > 3) return red(row + " > 3");
      if (tool == PlacementTool::Kitchen) {
        if (at.y == 1 || at.y == 2) return red(row + " is 1 or 2");
        int first = 0, last = 0;
        // Without zone presets the edge test is skipped rather than failed. Columns count down
        // from the anchor: with first at 10, a piece two wide at x 11 covers 11 and 10 and is
        // refused.
        if (KitchenEdges(first, last))
          for (int i = 0; i < width; ++i)  // every column the piece covers
            if (at.x - i == first || at.x - i == last)
              return red(row + " is Right or Left " + std::to_string(at.x - i));
      }
      break;
  }

  std::string debug;
  if (!skipAnchorTest) {
    if (!preview->CheckIsCanPlaceBuilding(cell, debug, isCheckBuilding)) {
      if (tool == PlacementTool::Farm) building.DebugBuilding("This1");
      return red(debug);
    }
    // A passed test can hand back text too; it is logged without touching the verdict.
    if (!debug.empty()) building.DebugBuilding(debug);
  }

  std::string why;
  // JudgeFootprint asks this again for the anchor as its first cell; asking here as well covers a
  // tool that calls Judge alone.
  if (!ZoneAllows(tool, cell, preview->zoneCanPlace, why)) return red(why);
  return true;
}

bool PlacementRule::JudgeFootprint(BuildingSystem& building, Grid::GridCellData& cell) const {
  Furniture::BaseClass::FurnitureBase* preview = building.previewFurniture.get();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!preview || !grid) return false;
  auto red = [&](const std::string& why) {
    if (tool == PlacementTool::Farm) building.DebugBuilding("This2");
    Refuse(building, why);
    return false;
  };
  const bool carpet = dynamic_cast<const Furniture::NotInteract::CarpetFurniture*>(preview) != nullptr;
  const Grid::GridPosition at = cell.gridPosition;
  auto [width, height] = preview->GetFurnitureSize();
  std::string debug, why;
  // Rebuilt on each run. After a refusal it holds just the cells reached so far, so it is the
  // whole footprint only when this method returns true.
  building.gridFurnitureSize.clear();
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      Grid::GridCellData* part = nullptr;
      // The anchor has the highest x and the lowest y of the footprint: a piece of 2 by 2 at (5,
      // 1) covers (5, 1), (5, 2), (4, 1) and (4, 2). One cell off the grid refuses the whole
      // piece.
      if (!grid->GetGridCellData(Grid::GridPosition{at.x - i, at.y + j}, part)) return red("don't have GridCellData");
      building.gridFurnitureSize.push_back(part->gridPosition);
      if (!ZoneAllows(tool, *part, preview->zoneCanPlace, why)) return red(why);
      if (!preview->CheckIsCanPlaceBuildingForSize(*part, cell, debug, isCheckBuilding)) return red(debug);
      // With nothing carried, the piece's own test above is the last word on this cell.
      if (moving.empty()) continue;
      // A moved piece may overlap its own old cells, nothing else.
      if (carpet) {
        // A carpet is compared with carpets and any other piece with buildings, so in this step a
        // carpet and a table never block each other.
        if (part->isHaveCarpetFurniture && part->carpetFurniture && !IsMoving(part->carpetFurniture.get()))
          return red("carpetFurniture != buildingSystem.moveFurniture");
      } else if (part->isHaveBuilding && part->building && !IsMoving(part->building.get())) {
        return red("building != buildingSystem.moveFurniture");
      }
    }
  return true;
}

}  // namespace System::BuildingModule
