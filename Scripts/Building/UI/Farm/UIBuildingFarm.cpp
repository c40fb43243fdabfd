#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIBuildingFarm);

namespace {
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::FurnitureCategoryBase;

bool IsListed(const FurnitureBaseSO& asset) {
  if (const auto* plant = dynamic_cast<const Tessarets::FurnitureData::PlantDataSO*>(&asset))
    return plant->productIngredient && plant->productIngredient->isUnlock;
  if (const auto* animal = dynamic_cast<const Tessarets::FurnitureData::AnimalDataSO*>(&asset))
    return animal->isRandomProduct || (animal->productIngredient && animal->productIngredient->isUnlock);
  return true;
}
}  // namespace

void UIBuildingFarm::SelectFurnitureButtonByCopy(Furniture::BaseClass::FurnitureBase* furnitureBase) {
  FurnitureBaseSO* asset = furnitureBase ? furnitureBase->GetFurnitureBaseSo() : nullptr;
  if (!asset || !IsListed(*asset) || !IsInCatalogue(*asset)) return;
  if (Furniture::BaseClass::FurnitureBase* templ = CatalogueTemplate(*asset)) SelectFurniture(templ, asset);
}

void UIBuildingFarm::SelectFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo) {
  BuildingSystem* building = BuildingSystem::Instance;
  if (!building || !furnitureBaseSo) return;
  switch (furnitureBaseSo->furnitureCategoryBase) {
    case FurnitureCategoryBase::PlantCrop:
    case FurnitureCategoryBase::LandAnimals: building->OpenFarm(furnitureBase, furnitureBaseSo); break;
    case FurnitureCategoryBase::WaterAnimals: building->ChangeFurnitureAndModuleToBuild(furnitureBase, furnitureBaseSo); break;
    default: break;  // the farm app lists no other category
  }
}

}  // namespace UI
