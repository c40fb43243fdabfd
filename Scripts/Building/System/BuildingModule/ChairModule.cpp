/*
 * Runs the chair tool on a list of free seats gathered once, when the tool is enabled. Update
 * matches the pointer's cell against that list and, through Target, stores the table and side the
 * chair would take; a right release can swap that target for the table opposite. Place then builds
 * from the stored target and hands the chair to its table. A target therefore holds only for the
 * cell last judged, and is cleared whenever a new cell is judged.
 */
#include "Scripts/Building/System/BuildingModule/ChairModule.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(ChairModule);

namespace {
using Furniture::NotInteract::ChairFurniture;
using Furniture::SingleInteract::TableFurniture;

// Asks the live grid, since the seat list is only a snapshot from when the tool was enabled.
bool SeatIsFree(const Grid::GridPosition& at) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* cell = nullptr;
  return grid && grid->GetGridCellData(at, cell) && !cell->isHaveBuilding;
}

Directions Other(Directions side) { return side == Directions::Left ? Directions::Right : Directions::Left; }
}  // namespace

void ChairModule::OnEnable() {
  gridCellDataCanPlaceList = CollectFreeSeats();
  tableForChair.reset();
  // Null when the preview is missing or is no chair; Update then does nothing and Place refuses.
  chairFurniture = dynamic_cast<ChairFurniture*>(CreatePreview());
}

void ChairModule::OnDisable() {
  PlacingToolBase::OnDisable();
  chairFurniture = nullptr;
  tableForChair.reset();
}

// Makes the seat the current target and turns the verdict to allowed. Callers check the
// BuildingSystem first, as it is used here without a test.
void ChairModule::Target(const TableForChair& table, Directions side) {
  BuildingSystem* building = buildingSystem();
  tableForChair = table;
  tableForChair->directions = side;
  building->canPlaceBuilding = true;
  if (ChairFurniture* chair = chairFurniture.get()) {
    chair->SetColorGreen();
    chair->RotateChair(side);
  }
}

void ChairModule::Update() {
  BuildingSystem* building = buildingSystem();
  ChairFurniture* chair = chairFurniture.get();
  if (!building || !chair) return;
  if (building->pointerOverUI) {
    building->canPlaceBuilding = false;
    chair->SetVisible(false);
    // Forgets the last cell, so coming back to the same one is judged afresh and shows the preview
    // again.
    building->oldGridPosition = {-1, -1};
    return;
  }
  Grid::GridCellData* cell = CellUnderPointer();
  if (!cell) {
    building->currentGridCellData.reset();
    building->canPlaceBuilding = false;
    chair->SetVisible(false);
    building->oldGridPosition = {-1, -1};
    return;
  }
  building->currentGridCellData = cell->gridPosition;
  // A cell is judged once on entry, not each frame. Without this, a chair turned by a right
  // release would snap back to the later table on the next frame.
  if (cell->gridPosition == building->oldGridPosition) return;
  building->oldGridPosition = cell->gridPosition;
  DebugBuilding("Can't Place Building");
  // Each new cell starts out refused, and only a matching seat below reverses that; the early
  // returns thus leave a visible red preview.
  building->canPlaceBuilding = false;
  tableForChair.reset();
  chair->SetColorRed();
  chair->SetSortingOrderAndPosition(*cell);
  chair->SetVisible(true);
  if (cell->isHaveBuilding) return;
  if (std::find(chair->zoneCanPlace.begin(), chair->zoneCanPlace.end(), cell->zoneID.shopZone) == chair->zoneCanPlace.end()) {
    DebugBuilding("Can't Place zone");
    return;
  }
  // Later tables win: a cell between two tables seats the later one.
  for (const TableForChair& table : gridCellDataCanPlaceList)
    for (const GridCellDataDirections& seat : table.gridCellDataAndDirectionsList)
      if (seat.gridCellData == cell->gridPosition) Target(table, seat.directions);
}

// Looks for another seat entry on the same cell with the opposite side. If the target is Left,
// only a table listing this cell as Right will do, and only while its list holds both seats. After
// the turn the target is Right, so the next release searches for Left.
void ChairModule::RightClickOnCanceled(const zeve::InputActionContext& context) {
  BuildingSystem* building = buildingSystem();
  if (building && tableForChair && building->currentGridCellData) {
    const Directions flipped = Other(tableForChair->directions);
    for (const TableForChair& table : gridCellDataCanPlaceList) {
      if (table.gridCellDataAndDirectionsList.size() != 2) continue;
      for (const GridCellDataDirections& seat : table.gridCellDataAndDirectionsList)
        if (seat.gridCellData == *building->currentGridCellData && seat.directions == flipped && SeatIsFree(seat.gridCellData)) {
          Target(table, flipped);
          return;  // turning the chair keeps the tool open, however long the press
        }
    }
  }
  BuildingModuleBase::RightClickOnCanceled(context);
}

// The seat is checked before the funds, and payment comes last, so a creation that yields no chair
// costs nothing. The tool closes after any outcome, refusals included.
void ChairModule::Place(BuildingSystem& building, Tessarets::FurnitureData::FurnitureBaseSO& asset) {
  TableFurniture* table = tableForChair ? tableForChair->tableFurniture.get() : nullptr;
  if (!building.canPlaceBuilding || !table || !chairFurniture) {
    DebugBuilding("Can't build");
    if (UIPhone* phone = UIPhone::Instance) phone->OpenWarningPopup(WarningText::PlaceChairNextTable);
    PlaySound(SoundUI::Deny);
  } else if (!CanPay(asset, asset.price)) {
    DebugBuilding(asset.IsUseStarPrice() ? "Not enough star" : "Not enough money");
  } else if (auto* chair = dynamic_cast<ChairFurniture*>(building.CrateFurniture(chairFurniture.get()))) {
    chair->RotateChair(tableForChair->directions);
    table->AddChair(chair);
    Pay(asset, asset.price);
  }
  building.CloseCurrentModule();
}

}  // namespace System::BuildingModule
