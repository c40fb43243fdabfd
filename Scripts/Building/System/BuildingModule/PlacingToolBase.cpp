#include "Scripts/Building/System/BuildingModule/PlacingToolBase.h"

#include "Scripts/Building/System/BuildingSystem.h"

namespace System::BuildingModule {

void PlacingToolBase::OnEnable() { CreatePreview(); }

void PlacingToolBase::OnDisable() { DestroyPreview(); }

void PlacingToolBase::LeftClickMouseOnPerformed(const zeve::InputActionContext& context) {
  if (!IsRealClose()) return;
  BuildingSystem* building = buildingSystem();
  if (!building || !IsReleased(context)) return;
  // Closing the tool clears the kind, so the purchase holds it from here.
  if (Tessarets::FurnitureData::FurnitureBaseSO* asset = building->previewFurnitureBaseSo.get()) Place(*building, *asset);
}

}  // namespace System::BuildingModule
