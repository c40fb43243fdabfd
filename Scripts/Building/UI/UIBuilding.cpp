#include "Scripts/Building/UI/UIBuilding.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIBuilding);

void UIBuilding::SelectFurnitureButtonByCopy(Furniture::BaseClass::FurnitureBase* furnitureBase) {
  Tessarets::FurnitureData::FurnitureBaseSO* asset = furnitureBase ? furnitureBase->GetFurnitureBaseSo() : nullptr;
  if (!asset || !asset->GetIsUnlock()) return;
  asset->furnitureColorIndex = furnitureBase->colorIndex;
  // The diner's lists leave kitchen kinds out.
  if (asset->isKitchen || !IsInCatalogue(*asset)) return;
  if (Furniture::BaseClass::FurnitureBase* templ = CatalogueTemplate(*asset)) SelectFurniture(templ, asset);
}

void UIBuilding::ClickBuyFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase,
                                   Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo, CustomButton* button,
                                   zeve::Ref<CustomButton>& current) {
  if (!PassesCafeRule()) return;
  SelectFurniture(furnitureBase, furnitureBaseSo);
  SetInteractable(button, current);
}

void UIBuilding::SelectFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase,
                                 Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo) {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (furnitureBase && furnitureBase->furnitureType == Furniture::BaseClass::FurnitureType::Table &&
      (!registry || registry->doorList.empty())) {
    if (UIPhone* phone = UIPhone::Instance) phone->OpenWarningPopup(WarningText::NeedDoor);
    return;
  }
  ShowToolOverlays();
  if (BuildingSystem* building = BuildingSystem::Instance) building->ChangeFurnitureAndModuleToBuild(furnitureBase, furnitureBaseSo);
  SetAllToolFlags(nullptr);
  isSelectFurniture = true;
}

bool UIBuilding::CheckLayoutAtClose() {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->SetupTableHost();
  BuildingSystem* building = BuildingSystem::Instance;
  return !building || building->CheckCanClose();
}

void UIBuilding::ClearZone() {
  if (BuildingSystem* building = BuildingSystem::Instance) building->DeleteAllDinnerFurniture();
}

}  // namespace UI
