/*
 * Keeps a marker on the hovered cell and, on a press, passes the hovered cell to the phone's zone
 * app. Update records the cell in the BuildingSystem and the click handler reads it back from
 * there, so the two share state only through currentGridCellData.
 */
#include "Scripts/Building/System/BuildingModule/TileCopyModule.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/Zone/UI/UIZone.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace System::BuildingModule {
ZEVE_REGISTER_COMPONENT(TileCopyModule);

void TileCopyModule::SetMarker(bool shown) {
  if (zeve::SpriteRenderer* marker = gridPreviewTransform.Get(*this)) marker->SetEnabled(shown);
}

void TileCopyModule::OnEnable() {
  oldGridPosition = {-1, -1};
  SetMarker(true);
}

void TileCopyModule::OnDisable() { SetMarker(false); }

void TileCopyModule::Update() {
  BuildingSystem* building = buildingSystem();
  if (!building) return;
  // Over the interface the pointer counts as being off the grid, which hides the marker.
  Grid::GridCellData* cell = building->pointerOverUI ? nullptr : CellUnderPointer();
  if (!cell) {
    SetMarker(false);
    return;
  }
  // Set ahead of the farm test, so a farm cell becomes the current cell although the marker does
  // not move to it.
  building->currentGridCellData = cell->gridPosition;
  if (cell->isFarm) return;  // the marker stays on the last cell that can be painted
  if (zeve::SpriteRenderer* marker = gridPreviewTransform.Get(*this)) {
    marker->transform().SetPosition(cell->centerPosition);
    marker->SetEnabled(true);
  }
  oldGridPosition = cell->gridPosition;
}

void TileCopyModule::LeftClickMouseOnPerformed(const zeve::InputActionContext& context) {
  BuildingSystem* building = buildingSystem();
  if (!IsPressed(context) || !building || building->pointerOverUI) return;
  Grid::GridCellData* cell = building->GetCurrentGridCellData();
  if (!cell) return;
  // A missing phone also leaves app null, so both cases end in the logged error.
  Zone::UI::UIZone* app = UIPhone::Instance ? UIPhone::Instance->uiZone.get() : nullptr;
  if (!app) {
    zeve::Log::Error("TileCopyModule: no zone app on the phone to pick the style in");
    return;
  }
  app->SelectTileButtonByCopy(*cell);
}

}  // namespace System::BuildingModule
