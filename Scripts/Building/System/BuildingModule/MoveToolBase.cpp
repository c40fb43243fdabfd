/*
 * Drives a drag through state kept in two places. BuildingSystem holds the carried piece, its
 * ghost, the verdict canPlaceBuilding and the cell that verdict is about, while the tool itself
 * holds only the highlight and whether a press began. Update hovers while nothing is carried and
 * calls EvaluateDrop while something is. A press goes through PickUp and Carry to fill the shared
 * state, and the release reads the last verdict to choose between Drop and RefuseDrop. Both ends
 * clear moveFurniture and destroy the ghost, so the next Update hovers again.
 */
#include "Scripts/Building/System/BuildingModule/MoveToolBase.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Camera/CameraController.h"
#include "Scripts/Controller/PlayerInputManager.h"

namespace System::BuildingModule {

using Furniture::BaseClass::FurnitureBase;

void MoveToolBase::SetCanMoveCam(bool value) {
  if (CameraController* camera = CameraController::Instance) camera->canMoveCam = value;
}

FurnitureBase* MoveToolBase::Carried() const {
  const BuildingSystem* building = buildingSystem();
  return building ? building->moveFurniture.get() : nullptr;
}

void MoveToolBase::OnEnable() {
  oldGridPosition = {-1, -1};
  isOpen = true;
  isClick = false;
  if (manner.locksCameraWhileOpen) SetCanMoveCam(false);
}

void MoveToolBase::OnDisable() {
  SetCanMoveCam(true);
  isOpen = false;
  ClearHighlight();
  PutBack();
}

void MoveToolBase::Update() {
  if (!isOpen) return;
  if (Carried()) EvaluateDrop();
  else Hover();
}

Grid::GridCellData* MoveToolBase::PointerCell() {
  BuildingSystem* building = buildingSystem();
  Grid::GridCellData* cell = CellUnderPointer();
  if (!building || !cell) {
    if (building) building->currentGridCellData.reset();
    return nullptr;
  }
  building->currentGridCellData = cell->gridPosition;
  return cell;
}

// Reads BuildingSystem's oldGridPosition, not this tool's field of the same name, which tracks
// hovering. The result stays null when either system is absent, and the release then counts as
// refused.
Grid::GridCellData* MoveToolBase::VerdictCell() {
  BuildingSystem* building = buildingSystem();
  Grid::GridSystem* grid = gridSystem();
  Grid::GridCellData* cell = nullptr;
  if (building && grid) grid->GetGridCellData(building->oldGridPosition, cell);
  return cell;
}

FurnitureBase* MoveToolBase::PieceAt(const Grid::GridCellData& cell) const {
  return cell.isHaveBuilding ? cell.building.get() : nullptr;
}

void MoveToolBase::Highlight(FurnitureBase& piece) {
  piece.OpenSelect();
  piece.SetColorOrange();
}

void MoveToolBase::ClearHighlight() {
  if (FurnitureBase* piece = oldFurniture.get()) Unhighlight(*piece);
  oldFurniture = nullptr;
}

void MoveToolBase::Hover() {
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  if (building->pointerOverUI) {
    ClearHighlight();
    return;
  }
  Grid::GridCellData* cell = PointerCell();
  if (!cell || !IsToolCell(*cell)) return;  // elsewhere the highlight stays
  if (!CanHover(*cell)) {
    // Only the outline goes off here. The piece and its cell stay remembered, so the highlight can
    // return without a new search.
    if (FurnitureBase* piece = oldFurniture.get()) Unhighlight(*piece);
    return;
  }
  if (cell->gridPosition != oldGridPosition) {
    if (FurnitureBase* piece = oldFurniture.get()) Unhighlight(*piece);
    FurnitureBase* piece = PieceAt(*cell);
    // An empty cell leaves oldFurniture and oldGridPosition untouched. With a piece found at
    // (3,4), moving to an empty (3,5) hides its outline; moving back to (3,4) matches the stored
    // position and piece, so it is highlighted again.
    if (!piece) return;
    oldGridPosition = cell->gridPosition;
    oldFurniture = piece;
  } else if (!oldFurniture || PieceAt(*cell) != oldFurniture.get()) {
    return;
  }
  Highlight(*oldFurniture);
}

void MoveToolBase::LeftClickMouseOnPerformed(const zeve::InputActionContext& context) {
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  if (IsPressed(context)) {
    if (!isOpen || building->pointerOverUI) return;
    // Brings the highlight up to the pointer's present cell, since the pointer may have moved
    // since the last Update.
    Hover();
    if (Carried()) return;
    if (manner.pressNeedsHighlight && !oldFurniture) return;
    // Set even when nothing gets picked up, so that the release can still be answered with a
    // refusal where manner.deniesEmptyRelease asks for it.
    isClick = true;
    Grid::GridCellData* cell = building->GetCurrentGridCellData();
    FurnitureBase* piece = oldFurniture.get();
    // The highlight can outlast the pointer's stay on a piece, so the piece must also be the one
    // at the current cell.
    if (cell && piece && PieceAt(*cell) == piece) PickUp(*piece, *cell);
    return;
  }
  // A release counts only after a press accepted above; one whose press fell on the UI does
  // nothing.
  if (!IsReleased(context) || !isClick) return;
  isClick = false;
  if (!Carried()) {
    if (manner.deniesEmptyRelease) RefuseDrop();
    return;
  }
  Grid::GridCellData* cell = building->canPlaceBuilding ? VerdictCell() : nullptr;
  if (cell) Drop(*cell);
  else RefuseDrop();
}

void MoveToolBase::PickUp(FurnitureBase& piece, Grid::GridCellData& /*cell*/) {
  Carry(piece, manner.keepsColour);
  AfterPickUp();
}

// No grid cell sits at (-100, -100), so the next Hover takes its new-cell branch even if the
// pointer has not moved.
void MoveToolBase::AfterPickUp() {
  SetCanMoveCam(false);
  oldGridPosition = {-100, -100};
}

FurnitureBase* MoveToolBase::Carry(FurnitureBase& piece, bool withColour) {
  BuildingSystem* building = buildingSystem();
  if (!building) return nullptr;
  DestroyGhost();
  FurnitureBase* ghost = building->InstantiateFurniture(piece);
  if (!ghost) return nullptr;
  // Set only once the ghost exists: if instantiation fails, nothing counts as carried and the
  // piece keeps its look.
  building->moveFurniture = &piece;
  FurnitureBase::FurnitureBaseSO* asset = piece.GetFurnitureBaseSo();
  ghost->ChangeFurnitureBaseSo(asset);
  ghost->SetupFurnitureData(true);
  if (withColour) ghost->SetColorIndexInPreview(asset, piece.colorIndex);
  ghost->SetMirrored(piece.IsMirrored());
  ghost->SetupSelect();
  ghost->SetIncreaseSortingOrderSelect();
  ghost->OpenSelect();
  building->previewFurniture = ghost;
  piece.SetFurnitureColorOpacity();
  // The ghost is judged wherever the pointer is on the next frame, even in the cell last judged.
  building->oldGridPosition = {-1, -1};
  // No verdict exists yet, so a release that comes before the first EvaluateDrop is refused and
  // the piece put back.
  building->canPlaceBuilding = false;
  return ghost;
}

void MoveToolBase::Settle(FurnitureBase& piece, Grid::GridCellData& cell, bool deleteSelect) {
  piece.MoveFurniture(cell);
  piece.SetSortingOrderAndPosition(cell);
  piece.SetupGrid(false);
  piece.CloseSelect();
  if (deleteSelect) piece.SetupDeleteSelect();
}

void MoveToolBase::PlayPlaceSound(const FurnitureBase& piece) {
  SonavoPlaySound* sound = SonavoPlaySound::Instance;
  if (!sound) return;
  if (const FurnitureBase::FurnitureBaseSO* kind = piece.GetFurnitureBaseSo()) sound->Play(kind->placeSound);
  sound->Play(SoundUI::Place);
}

void MoveToolBase::Drop(Grid::GridCellData& cell) {
  FurnitureBase* piece = Carried();
  if (!piece) return;
  Settle(*piece, cell, false);
  PlayPlaceSound(*piece);
  // Carried() returned a piece, which it can do only through an existing BuildingSystem, so the
  // pointer needs no check here.
  buildingSystem()->moveFurniture = nullptr;
  DestroyGhost();
}

void MoveToolBase::RefuseDrop() {
  DebugBuilding("Can't build");
  PlaySound(SoundUI::Deny);
  ClearHighlight();
  PutBack();
}

// Carrying only dims the piece and its cells change no earlier than Settle, so restoring its look
// is enough to undo a carry. With nothing carried this just removes a leftover ghost, which lets
// OnDisable and an empty RefuseDrop call it freely.
void MoveToolBase::PutBack() {
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  if (FurnitureBase* piece = building->moveFurniture.get()) {
    piece->CloseSelect();
    piece->ResetSetFurnitureColor();
  }
  building->moveFurniture = nullptr;
  DestroyGhost();
}

void MoveToolBase::DestroyGhost() {
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  if (FurnitureBase* ghost = building->previewFurniture.get()) {
    ghost->SetVisible(false);  // gone from this frame's picture already
    zeve::Object::Destroy(&ghost->gameObject());
  }
  building->previewFurniture = nullptr;
}

}  // namespace System::BuildingModule
