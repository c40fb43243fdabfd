/*
 * Removes the picked kitchen piece, then brings the zone's text and the station buttons up to
 * date. Act first asks for the tutorial state and may refuse with a warning popup.
 */
#include "Scripts/Building/System/BuildingModule/KitchenDeleteModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(KitchenDeleteModule);

using Furniture::BaseClass::FurnitureType;

namespace {
bool IsTutorial() {
  UIPhone* phone = UIPhone::Instance;
  UI::UITutorial* tutorial = phone ? phone->tutorialUI() : nullptr;
  return tutorial && tutorial->IsTutorial;
}
}  // namespace

PickModuleBase::FurnitureBase* KitchenDeleteModule::Pick(Grid::GridCellData& cell) const {
  FurnitureBase* piece = cell.building.get();
  return piece && piece->furnitureType == FurnitureType::FloorDecoration ? nullptr : piece;
}

void KitchenDeleteModule::Act(FurnitureBase& piece, Grid::GridCellData& cell) {
  if (IsTutorial()) {
    UIPhone* phone = UIPhone::Instance;
    UI::UIStation* app = phone ? phone->uiStation() : nullptr;
    // While the tutorial runs, a piece whose asset IsBuildingInTutorial recognises is kept.
    // Without the phone or its station app this test is passed over.
    if (app && app->IsBuildingInTutorial(piece.GetFurnitureBaseSo())) {
      phone->OpenWarningPopup(WarningText::CantDoNow);
      return;
    }
  }
  // Copied before the removal, so the text update names the zone the piece stood in, whatever the
  // removal does to the cell.
  const Zone::ZoneID zone = cell.zoneID;
  piece.RemoveFurniture(true);
  if (Grid::GridSystem* grid = gridSystem()) grid->UpdateTextInZone(zone);
  if (BuildingSystem* building = buildingSystem()) building->updateKitchenStationButton.Invoke();
  Refresh();
}

}  // namespace System::BuildingModule
