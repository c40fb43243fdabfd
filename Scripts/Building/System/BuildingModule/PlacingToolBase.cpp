#include "Scripts/Building/System/BuildingModule/PlacingToolBase.h"

#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace System::BuildingModule {

void PlacingToolBase::OnEnable() { CreatePreview(); }

void PlacingToolBase::OnDisable() { DestroyPreview(); }

void PlacingToolBase::LeftClickMouseOnPerformed(const zeve::InputActionContext& context) {
  BuildingSystem* building = buildingSystem();
  if (!building || !IsReleased(context)) return;
  if (!IsRealClose()) {
    // Nothing is built while customers are inside; the player is told rather than ignored.
    building->DebugBuilding("the café is open");
    if (UIPhone* phone = UIPhone::Instance) phone->OpenWarningPopup(WarningText::CantDoNow);
    return;
  }
  // Closing the tool clears the kind, so the purchase holds it from here.
  if (Tessarets::FurnitureData::FurnitureBaseSO* asset = building->previewFurnitureBaseSo.get()) Place(*building, *asset);
}

}  // namespace System::BuildingModule
