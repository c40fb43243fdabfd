#include "Scripts/Building/UI/FurnitureCatalogue.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"

namespace UI {

namespace {
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::FurnitureManageSo;

FurnitureManageSo* Catalogue() {
  FurnitureManageSo* catalogue = zeve::AssetDatabase::Get<FurnitureManageSo>("FurnitureManageSo");
  if (!catalogue) zeve::Log::Error("[FurnitureCatalogue]No furniture catalogue (FurnitureManageSo)");
  return catalogue;
}
}  // namespace

bool IsInCatalogue(const FurnitureBaseSO& asset) {
  FurnitureManageSo* catalogue = Catalogue();
  Tessarets::FurnitureData::FurnitureData* data = catalogue ? catalogue->GetFurnitureData(asset.furnitureCategoryBase) : nullptr;
  return data && std::any_of(data->furnitureSoList.begin(), data->furnitureSoList.end(),
                             [&](const auto& listed) { return listed.get() == &asset; });
}

Furniture::BaseClass::FurnitureBase* CatalogueTemplate(const FurnitureBaseSO& asset) {
  FurnitureManageSo* catalogue = Catalogue();
  BuildingSystem* building = BuildingSystem::Instance;
  if (!catalogue || !building) return nullptr;
  std::string name;
  if (const auto* animal = dynamic_cast<const Tessarets::FurnitureData::AnimalDataSO*>(&asset)) {
    name = catalogue->GetAnimalTemplate(animal->animalType);
  } else if (Tessarets::FurnitureData::FurnitureData* data = catalogue->GetFurnitureData(asset.furnitureCategoryBase);
             data && !data->furnitureList.empty()) {
    name = data->furnitureList.front();
  }
  if (name.empty()) {
    zeve::Log::Error("[FurnitureCatalogue]No template for " + asset.name());
    return nullptr;
  }
  return building->GetFurnitureTemplate(name);
}

}  // namespace UI
