/*
 * Narrows the shared picking step to farm items and guards their sale. Colour runs on highlighting
 * and records the item in currentFarm; BeforeAct and Act later check against that record, so a
 * release acts only on the item last highlighted.
 */
#include "Scripts/Building/System/BuildingModule/FarmDeleteModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Controller/PlayerInputManager.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(FarmDeleteModule);

using Furniture::BaseClass::FarmInteractFurniture;

void FarmDeleteModule::Update() {
  // Off the grid the farm tool lets go of its piece; elsewhere the shared step.
  BuildingSystem* building = buildingSystem();
  if (building && !building->pointerOverUI && !CellUnderPointer()) {
    Forget();
    building->currentGridCellData.reset();
    return;
  }
  PickModuleBase::Update();
}

// The cast yields null for an empty cell or a building that is no farm item, so neither is picked.
PickModuleBase::FurnitureBase* FarmDeleteModule::Pick(Grid::GridCellData& cell) const {
  return dynamic_cast<FarmInteractFurniture*>(cell.building.get());
}

void FarmDeleteModule::Colour(FurnitureBase& piece) {
  auto* farm = dynamic_cast<FarmInteractFurniture*>(&piece);
  currentFarm = farm;
  if (farm && farm->IsWork()) piece.SetColorGrey();
  else piece.SetColorRed();
}

bool FarmDeleteModule::BeforeAct() {
  if (!IsRealClose()) return false;
  FarmInteractFurniture* farm = currentFarm.get();
  // Asks again at release, because work may have begun since the item was coloured.
  if (farm && farm->IsWork()) {
    PlaySound(SoundUI::Deny);
    return false;
  }
  return true;
}

void FarmDeleteModule::Act(FurnitureBase& piece, Grid::GridCellData& /*cell*/) {
  auto* farm = dynamic_cast<FarmInteractFurniture*>(&piece);
  // A refused deletion stops here, so the amount buttons are told only of items really gone.
  if (!farm || farm != currentFarm.get() || !farm->DeleteFurniture(false)) return;
  if (BuildingSystem* building = buildingSystem()) building->updateFarmAmountButton.Invoke();
  Refresh();
}

}  // namespace System::BuildingModule
