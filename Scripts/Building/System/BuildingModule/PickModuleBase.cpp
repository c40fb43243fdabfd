/*
 * Keeps one remembered piece together with the cell it was found in, and lets a release act only
 * if Pick on the current cell still yields that piece. Update maintains the pair and the derived
 * tool's hooks decide what is picked, coloured and done.
 */
#include "Scripts/Building/System/BuildingModule/PickModuleBase.h"

#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Controller/PlayerInputManager.h"

namespace System::BuildingModule {

void PickModuleBase::OnEnable() { oldGridPosition = {-1, -1}; }

void PickModuleBase::OnDisable() { Forget(); }

void PickModuleBase::Forget() {
  if (FurnitureBase* piece = oldFurniture.get()) piece->CloseSelect();
  oldFurniture = nullptr;
}

void PickModuleBase::Highlight(FurnitureBase& piece) {
  switch (FrameKind()) {
    case Frame::Select: piece.SetupSelect(); break;
    case Frame::DeleteSelect: piece.SetupDeleteSelect(); break;
    case Frame::None: break;
  }
  piece.OpenSelect();
  Colour(piece);
}

PickModuleBase::FurnitureBase* PickModuleBase::Pick(Grid::GridCellData& cell) const {
  // A building hides a carpet on the same cell, so the carpet can be picked only where no building
  // stands.
  if (FurnitureBase* building = cell.building.get()) return building;
  return PicksCarpet() ? cell.carpetFurniture.get() : nullptr;
}

bool PickModuleBase::IsBuilding(const FurnitureBase& piece, const Grid::GridCellData& cell) {
  return cell.building.get() == &piece;
}

void PickModuleBase::Update() {
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  if (building->pointerOverUI) {
    Forget();
    return;
  }
  Grid::GridCellData* cell = CellUnderPointer();
  if (!cell) {
    building->currentGridCellData.reset();
    return;
  }
  building->currentGridCellData = cell->gridPosition;
  if (cell->zoneID.shopZone != Serves()) {
    if (ForgetsOverOtherZone()) Forget();
    return;
  }
  if (KeepsSameCell() && cell->gridPosition == oldGridPosition) {
    FurnitureBase* piece = oldFurniture.get();
    // Highlights again each frame, which also brings the frame back after a visit to an empty
    // cell, because that visit leaves oldGridPosition unchanged.
    if (piece && Pick(*cell) == piece) Highlight(*piece);
    return;
  }
  if (FurnitureBase* old = oldFurniture.get()) old->CloseSelect();
  FurnitureBase* piece = Pick(*cell);
  if (!piece) return;  // the old piece stays remembered, its frame hidden
  oldFurniture = piece;
  oldGridPosition = cell->gridPosition;
  Highlight(*piece);
}

void PickModuleBase::LeftClickMouseOnPerformed(const zeve::InputActionContext& context) {
  BuildingSystem* building = buildingSystem();
  if (!building || !IsReleased(context) || building->pointerOverUI) return;
  Grid::GridCellData* cell = building->GetCurrentGridCellData();
  // BeforeAct runs only when there is a current cell, but before the piece is examined, so it also
  // runs over an empty one.
  if (!cell || !BeforeAct()) return;
  FurnitureBase* piece = oldFurniture.get();
  // The remembered piece may no longer be under the pointer, hence the second Pick. The isDeleting
  // test keeps a repeated release from acting on a piece already being removed.
  if (piece && !piece->isDeleting && Pick(*cell) == piece) Act(*piece, *cell);
}

}  // namespace System::BuildingModule
