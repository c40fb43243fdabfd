#pragma once
// The furniture catalogue: every kind of the game, and per category its templates and kinds in
// the order the apps list them; per animal movement type the stable template. The save keeps
// each kind's unlock flag ("Tessarets.FurnitureData.FurnitureManageSo-allFurnitureBaseSo").
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Data/OrderedMap.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Furniture/SingleInteract/AnimalType.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureData.h"

namespace Tessarets::FurnitureData {

class FurnitureManageSo : public zeve::DataAsset, public Save::ISaveAndLoad {
 public:
  std::vector<zeve::DataAssetRef<FurnitureBaseSO>> allFurnitureBaseSo;
  zeve::OrderedMap<FurnitureCategoryBase, FurnitureData> allFurnitureDictionary;
  zeve::OrderedMap<Furniture::SingleInteract::AnimalType, std::string> allFurnitureAnimalType;  // template names
  ZEVE_ASSET_FIELDS(allFurnitureBaseSo, allFurnitureDictionary, allFurnitureAnimalType)

  // The category's entry; null (logged) when the catalogue has none.
  FurnitureData* GetFurnitureData(FurnitureCategoryBase category);
  // The stable template for an animal type; empty (logged) when none.
  std::string GetAnimalTemplate(Furniture::SingleInteract::AnimalType type) const;

  // New-game unlock states belong to the new-game data, not to the catalogue.
  void NewGameInitData() override {}
  void Save(bool isAutoSave) override;
  // Puts each saved kind's unlock flag back into the kind; a kind the game no longer has is
  // skipped, and a missing key leaves every flag as it is.
  void Load() override;
};

ZSV_ASSET_ID_SPEC(FurnitureManageSo)

}  // namespace Tessarets::FurnitureData
