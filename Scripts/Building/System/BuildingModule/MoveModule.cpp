/*
 * Carries diner pieces and carpets to a new cell, with special paths for tables and chairs. PickUp
 * makes a ghost of the piece; a table also brings its chairs along, and a chair gets a list of
 * free seats. EvaluateDrop then judges the cell under the pointer and leaves the verdict in
 * canPlaceBuilding, plus the target table for a chair. Drop applies the result to the real pieces,
 * whereas PutBack abandons it. Real pieces and their ghosts sit in separate fields, which must not
 * be mixed up.
 */
#include "Scripts/Building/System/BuildingModule/MoveModule.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridDebug.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(MoveModule);

using Furniture::BaseClass::FurnitureBase;
using Furniture::BaseClass::FurnitureType;

namespace {
// The lookup's result is not tested: cell starts as null, and the callers take null to mean off
// the grid, or no grid at all.
Grid::GridCellData* CellAt(Grid::GridPosition at) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* cell = nullptr;
  if (grid) grid->GetGridCellData(at, cell);
  return cell;
}

// A cell off the grid or without an overlay square is passed over silently.
void ShowOverlay(Grid::GridPosition at, bool show) {
  Grid::GridCellData* cell = CellAt(at);
  if (Grid::GridDebug* square = cell ? cell->cell.get() : nullptr) square->gameObject().SetActive(show);
}

bool IsVisible(const FurnitureBase& piece) {
  const zeve::SpriteRenderer* sprite = piece.MainSprite();
  return sprite && sprite->enabled();
}

// The chair leaves the seat it had, and the table (with its host, when joined) counts one seat
// fewer at once, so no group is seated on a chair that has gone.
void LeaveSeat(Furniture::SingleInteract::TableFurniture& table, Directions side,
               const Furniture::NotInteract::ChairFurniture& chair) {
  // Any side but Right means the left seat.
  Furniture::SingleInteract::FoodOnTable& seat = side == Directions::Right ? table.rightFoodOnTable : table.leftFoodOnTable;
  if (seat.chair.get() != &chair) return;  // the seat holds another chair, or none
  seat.chair = nullptr;
  // The table and its host are counted separately: from 2 and 4 available seats they go to 1 and
  // 3, and neither falls below 0.
  table.availableSeatAmount = std::max(0, table.availableSeatAmount - 1);
  if (Furniture::SingleInteract::TableFurniture* host = table.tableParent.get())
    host->availableSeatAmount = std::max(0, host->availableSeatAmount - 1);
}
}  // namespace

// Builds the refusal text. FullColumnText(2, 7, true, false) gives "2 | 2.Full furniture in this X
// position : 7", where the digit after the bar tells which chairs came along.
std::string MoveModule::FullColumnText(int row, int column, bool leftChair, bool rightChair) {
  const char* marker = leftChair && rightChair ? " | 1.Full furniture in this X position : "
                       : leftChair            ? " | 2.Full furniture in this X position : "
                       : rightChair           ? " | 3.Full furniture in this X position : "
                                              : " | 4.Full furniture in this X position : ";
  return std::to_string(row) + marker + std::to_string(column);
}

// Seats gathered in an earlier use are forgotten; CollectSeats fills the list anew when a chair is
// picked up.
void MoveModule::OnEnable() {
  MoveToolBase::OnEnable();
  gridCellDataCanPlaceList.clear();
}

bool MoveModule::IsToolCell(const Grid::GridCellData& cell) const {
  return cell.zoneID.shopZone == Zone::ShopZone::Diner;
}

// A building takes precedence over the carpet under it, so a carpet can be picked only through a
// cell where no building is found.
FurnitureBase* MoveModule::PieceAt(const Grid::GridCellData& cell) const {
  if (FurnitureBase* building = MoveToolBase::PieceAt(cell)) return building;
  return cell.isHaveCarpetFurniture ? cell.carpetFurniture.get() : nullptr;
}

void MoveModule::Highlight(FurnitureBase& piece) {
  piece.SetupDeleteSelect();
  MoveToolBase::Highlight(piece);
}

void MoveModule::Unhighlight(FurnitureBase& piece) {
  piece.SetColorWhite();
  piece.CloseSelect();
}

// --- picking up ---

void MoveModule::PickUp(FurnitureBase& piece, Grid::GridCellData& /*cell*/) {
  // The type and the cast must agree; a piece marked Chair or Table that fails its cast is carried
  // like any other.
  if (auto* chair = piece.furnitureType == FurnitureType::Chair ? dynamic_cast<ChairFurniture*>(&piece) : nullptr)
    PickUpChair(*chair);
  else if (auto* table = piece.furnitureType == FurnitureType::Table ? dynamic_cast<TableFurniture*>(&piece) : nullptr)
    PickUpTable(*table);
  else
    Carry(piece, true);
  AfterPickUp();
}

// Copies the asset and colour of the real chair so that the ghost matches it. The result may be
// null, and the judging in EvaluateTable then falls back on the real chair.
MoveModule::ChairFurniture* MoveModule::GhostChair(ChairFurniture& chair, Directions side, FurnitureBase& ghostTable) {
  BuildingSystem* building = buildingSystem();
  auto* ghost = building ? dynamic_cast<ChairFurniture*>(building->InstantiateFurniture(chair)) : nullptr;
  if (!ghost) return nullptr;
  FurnitureBase::FurnitureBaseSO* asset = chair.GetFurnitureBaseSo();
  ghost->ChangeFurnitureBaseSo(asset);
  ghost->SetupFurnitureData(true);
  ghost->SetColorIndexInPreview(asset, chair.colorIndex);
  ghost->RotateChair(side == Directions::Right ? Directions::Right : Directions::Left);
  ghost->SetupSelect();
  ghost->CloseSelect();  // the table's widened frame outlines the chairs too
  // A child of the ghost table: it goes with it, destroyed with it.
  ghost->gameObject().SetParent(&ghostTable.gameObject());
  // Local to the ghost table, hence set after SetParent; EvaluateTable later puts the chair on its
  // seat cell.
  ghost->transform().localPosition = {0, 0, 0};
  return ghost;
}

// Carry comes first and yields the ghost. If that is not a table, the chairs are not noted and do
// not come along.
void MoveModule::PickUpTable(TableFurniture& table) {
  FurnitureBase* ghost = Carry(table, true);
  auto* ghostTable = dynamic_cast<TableFurniture*>(ghost);
  if (!ghostTable) return;
  leftChairFurniture = table.leftFoodOnTable.chair.get();
  rightChairFurniture = table.rightFoodOnTable.chair.get();
  if (ChairFurniture* left = leftChairFurniture.get()) {
    previewLeftChairFurniture = GhostChair(*left, Directions::Left, *ghostTable);
    // The ghost table's seats must point at ghost chairs, as the real ones belong to the real
    // table.
    ghostTable->leftFoodOnTable.chair = previewLeftChairFurniture.get();
  }
  if (ChairFurniture* right = rightChairFurniture.get()) {
    previewRightChairFurniture = GhostChair(*right, Directions::Right, *ghostTable);
    ghostTable->rightFoodOnTable.chair = previewRightChairFurniture.get();
  }
  // The ghost's frame takes in the chairs: one cell wider per chair, centred over table and chairs.
  zeve::SpriteRenderer* frame = ghostTable->selectSpriteRenderer.Get(*ghostTable);
  zeve::SpriteRenderer* sprite = ghostTable->MainSprite();
  if (!frame || !sprite || (!leftChairFurniture && !rightChairFurniture)) return;
  const float cell = Grid::GridSystem::GetCellSize().x;
  zeve::Transform& t = frame->transform();
  // A table 2 cells wide with only a left chair gets scale 3 and a shift of half a cell to the
  // left; with both chairs it gets scale 4 and needs no shift.
  t.localScale = {static_cast<float>(ghostTable->GetFurnitureSize().first + (leftChairFurniture ? 1 : 0) +
                                     (rightChairFurniture ? 1 : 0)),
                  1, 1};
  if (!leftChairFurniture || !rightChairFurniture)
    t.localPosition.x = sprite->transform().localPosition.x + (leftChairFurniture ? -0.5f : 0.5f) * cell;
}

void MoveModule::CollectSeats() {
  // The old list is about to be overwritten, and HideSeats needs it to know which squares to
  // switch off.
  HideSeats();
  gridCellDataCanPlaceList = CollectFreeSeats();
  for (const TableForChair& table : gridCellDataCanPlaceList)
    for (const GridCellDataDirections& seat : table.gridCellDataAndDirectionsList) ShowOverlay(seat.gridCellData, true);
}

void MoveModule::HideSeats() {
  for (const TableForChair& table : gridCellDataCanPlaceList)
    for (const GridCellDataDirections& seat : table.gridCellDataAndDirectionsList) ShowOverlay(seat.gridCellData, false);
}

// Notes the table and side the chair comes from, since DropChair needs both to free the old seat.
void MoveModule::PickUpChair(ChairFurniture& chair) {
  CollectSeats();  // the chair's own seat is taken (by itself), so it is no candidate
  // chairFurniture holds the ghost that Carry returns, not the real chair.
  chairFurniture = dynamic_cast<ChairFurniture*>(Carry(chair, true));
  oldTableFurniture = chair.table.get();
  if (TableFurniture* table = oldTableFurniture.get()) {
    if (table->leftFoodOnTable.chair.get() == &chair) oldChairDirection = Directions::Left;
    else if (table->rightFoodOnTable.chair.get() == &chair) oldChairDirection = Directions::Right;
  }
}

// --- judging the drop ---

void MoveModule::EvaluateDrop() {
  BuildingSystem* building = buildingSystem();
  FurnitureBase* piece = Carried();
  if (!building || !piece) return;
  if (piece->furnitureType == FurnitureType::Chair) return EvaluateChair();
  if (piece->furnitureType == FurnitureType::Table) return EvaluateTable();
  PlacementRule rule{.tool = PlacementTool::Normal, .isCheckBuilding = false, .raisePreview = true};
  rule.moving = {piece};
  // Doors are judged without the anchor test; the other kinds that get this far keep it.
  rule.skipAnchorTest = piece->furnitureType == FurnitureType::Door;
  rule.Evaluate(*building);
}

// Works by exclusion: the cell is refused at first, and only a match with a listed free seat turns
// the verdict round. The target is emptied as well, or a drop could go to the table of an earlier
// cell.
void MoveModule::EvaluateChair() {
  BuildingSystem* building = buildingSystem();
  ChairFurniture* ghost = chairFurniture.get();
  PlacementRule rule{.tool = PlacementTool::Normal, .isCheckBuilding = false, .raisePreview = true};
  Grid::GridCellData* cell = ghost ? rule.Enter(*building) : nullptr;
  if (!cell) return;
  DebugBuilding("Can't Place Building");
  PlacementRule::Refuse(*building, "");
  tableForChairTableFurniture = nullptr;
  if (cell->isHaveBuilding) return;
  if (std::find(ghost->zoneCanPlace.begin(), ghost->zoneCanPlace.end(), cell->zoneID.shopZone) == ghost->zoneCanPlace.end()) {
    DebugBuilding("Can't Place zone");
    return;
  }
  // Later tables win: a cell between two tables seats the later one.
  for (TableForChair& table : gridCellDataCanPlaceList)
    for (const GridCellDataDirections& seat : table.gridCellDataAndDirectionsList) {
      // Target and side are kept for DropChair, which does not search the list again.
      if (seat.gridCellData != cell->gridPosition) continue;
      tableForChairTableFurniture = table.tableFurniture.get();
      tableForChairDirections = table.directions = seat.directions;
      building->canPlaceBuilding = true;
      ghost->SetColorGreen();
      ghost->RotateChair(seat.directions);
    }
}

// Judges the table and its chairs as one group and stops at the first refusal: the table's cell,
// each chair's seat, the table's footprint, then the columns it covers. Accept is reached only
// when all have passed.
void MoveModule::EvaluateTable() {
  BuildingSystem* building = buildingSystem();
  FurnitureBase* ghost = building->previewFurniture.get();
  if (!ghost) return;
  const bool hasLeft = leftChairFurniture.get() != nullptr, hasRight = rightChairFurniture.get() != nullptr;
  auto showChairs = [&](bool show) {
    for (ChairFurniture* chair : {previewLeftChairFurniture.get(), previewRightChairFurniture.get()})
      if (chair) chair->SetVisible(show);
  };
  // A table whose chairs would stand off the grid is not shown there at all.
  if (!building->pointerOverUI)
    if (Grid::GridCellData* under = PointerCell()) {
      const Grid::GridPosition at = under->gridPosition;
      // Only sides that carry a chair are tested, so a table with no left chair may stand where
      // its left seat would be off the grid.
      if ((hasLeft && !CellAt(SeatCell(at, Directions::Left))) || (hasRight && !CellAt(SeatCell(at, Directions::Right)))) {
        building->canPlaceBuilding = false;
        ghost->SetVisible(false);
        showChairs(false);
        building->oldGridPosition = {-1, -1};  // coming back to the last cell judges it again
        return;
      }
    }

  PlacementRule rule{.tool = PlacementTool::Normal, .isCheckBuilding = false, .raisePreview = true};
  // These are the real pieces, so cells that still hold them do not count as obstacles. Entries
  // for absent chairs are null, which is why the loops below test a cell's building for null
  // before they ask IsMoving.
  rule.moving = {Carried(), leftChairFurniture.get(), rightChairFurniture.get()};
  Grid::GridCellData* cell = rule.Enter(*building);
  // Stands before the early return, so the chairs follow the table's visibility even in a frame
  // with no cell to judge.
  showChairs(IsVisible(*ghost));
  if (!cell) return;
  const Grid::GridPosition at = cell->gridPosition;
  // The ghost chairs are placed before the judging, so a refused group is still shown together at
  // this cell.
  for (auto [chair, side] : {std::pair{previewLeftChairFurniture.get(), Directions::Left},
                             std::pair{previewRightChairFurniture.get(), Directions::Right}})
    if (Grid::GridCellData* seat = chair ? CellAt(SeatCell(at, side)) : nullptr) {
      chair->SetSortingOrderAndPosition(*seat);
      chair->SetIncreaseSortingOrderSprite();
    }
  if (!rule.Judge(*building, *cell)) return;

  for (auto [chair, ghostChair, side, name] :
       {std::tuple{leftChairFurniture.get(), previewLeftChairFurniture.get(), Directions::Left, "previewLeftChairFurniture "},
        std::tuple{rightChairFurniture.get(), previewRightChairFurniture.get(), Directions::Right, "previewRightChairFurniture "}}) {
    if (!chair) continue;
    Grid::GridCellData* seat = CellAt(SeatCell(at, side));
    ChairFurniture* judge = ghostChair ? ghostChair : chair;
    std::string debug;
    if (!seat || !judge->CheckIsCanPlaceBuildingForSize(*seat, *seat, debug, false))
      return PlacementRule::Refuse(*building, name + debug);
    // Moving the group by one cell can put a chair where the table itself stood, and that has to
    // be allowed.
    if (seat->isHaveBuilding && seat->building && !rule.IsMoving(seat->building.get()))
      return PlacementRule::Refuse(*building, "building != buildingSystem.moveFurniture");
  }
  if (!rule.JudgeFootprint(*building, *cell)) return;

  // At most two other pieces may stand in the floor rows of a column the table covers.
  for (const Grid::GridPosition& part : building->gridFurnitureSize) {
    // Starts afresh for each column and goes row by row: buildings in rows 0 and 2 pass with a
    // count of 2, while another in row 3 makes 3 and refuses, naming row 3.
    int count = 0;
    for (int row = 0; row <= 3; ++row) {
      Grid::GridCellData* other = CellAt({part.x, row});
      if (!other || !other->isHaveBuilding || !other->building || rule.IsMoving(other->building.get())) continue;
      if (++count == 3) return PlacementRule::Refuse(*building, FullColumnText(row, part.x, hasLeft, hasRight));
    }
  }
  PlacementRule::Accept(*building);
}

// --- dropping ---

void MoveModule::Drop(Grid::GridCellData& cell) {
  FurnitureBase* piece = Carried();
  if (!piece) return;
  if (auto* chair = piece->furnitureType == FurnitureType::Chair ? dynamic_cast<ChairFurniture*>(piece) : nullptr)
    return DropChair(*chair, cell);
  if (auto* table = piece->furnitureType == FurnitureType::Table ? dynamic_cast<TableFurniture*>(piece) : nullptr)
    return DropTable(*table, cell);
  Settle(*piece, cell, true);
  PlayPlaceSound(*piece);
  buildingSystem()->moveFurniture = nullptr;
  DestroyGhost();
}

// Puts the chairs on the cells SeatCell gives for the new position, the same ones EvaluateTable
// judged, so the group lands where it was accepted.
void MoveModule::DropTable(TableFurniture& table, Grid::GridCellData& cell) {
  const Grid::GridPosition at = cell.gridPosition;
  Settle(table, cell, true);
  // The chairs keep their facing and their seats.
  for (auto [chair, side] : {std::pair{leftChairFurniture.get(), Directions::Left},
                             std::pair{rightChairFurniture.get(), Directions::Right}})
    if (Grid::GridCellData* seat = chair ? CellAt(SeatCell(at, side)) : nullptr) {
      chair->MoveFurniture(*seat);
      chair->SetSortingOrderAndPosition(*seat);
      chair->SetupGrid(false);
      chair->SetupDeleteSelect();
    }
  PlayPlaceSound(table);
  buildingSystem()->moveFurniture = nullptr;
  leftChairFurniture = rightChairFurniture = nullptr;
  previewLeftChairFurniture = previewRightChairFurniture = nullptr;
  DestroyGhost();  // the ghost chairs go with it
}

void MoveModule::DropChair(ChairFurniture& chair, Grid::GridCellData& cell) {
  TableFurniture* target = tableForChairTableFurniture.get();
  // No target means that EvaluateChair matched no free seat at the last cell it judged.
  if (!target) return RefuseDrop();
  chair.MoveFurniture(cell);
  chair.RotateChair(tableForChairDirections);
  target->AddChair(&chair);
  target->SetupDeleteSelect();
  // The new seat first, then the old one is emptied: a hop to the other seat of the same table
  // keeps the chair bound.
  if (TableFurniture* old = oldTableFurniture.get()) {
    // Looks only at the old side: on a hop from the left to the right seat of one table, the left
    // is emptied and the right, just filled by AddChair, is untouched.
    LeaveSeat(*old, oldChairDirection, chair);
    old->SetupDeleteSelect();
  }
  oldTableFurniture = nullptr;
  chair.SetSortingOrderAndPosition(cell);
  chair.SetupGrid(false);
  chair.CloseSelect();
  chair.SetupDeleteSelect();
  PlayPlaceSound(chair);
  buildingSystem()->moveFurniture = nullptr;
  chairFurniture = nullptr;
  tableForChairTableFurniture = nullptr;
  DestroyGhost();
}

// Adds a debug line for chairs only; the refusal itself is the base's work.
void MoveModule::RefuseDrop() {
  FurnitureBase* piece = Carried();
  if (piece && piece->furnitureType == FurnitureType::Chair) DebugBuilding("!buildingSystem.canPlaceBuilding");
  MoveToolBase::RefuseDrop();
}

void MoveModule::PutBack() {
  MoveToolBase::PutBack();
  // Runs for every kind of piece, not just chairs; switching off a square that is already off
  // changes nothing.
  HideSeats();
  ForgetChairs();
}

// Lets go of the references without destroying anything. oldChairDirection and the seat list keep
// their values: the first is read only together with oldTableFurniture, and the second is replaced
// when the next chair is picked up.
void MoveModule::ForgetChairs() {
  leftChairFurniture = rightChairFurniture = nullptr;
  previewLeftChairFurniture = previewRightChairFurniture = nullptr;
  oldTableFurniture = nullptr;
  chairFurniture = nullptr;
  tableForChairTableFurniture = nullptr;
}

}  // namespace System::BuildingModule
