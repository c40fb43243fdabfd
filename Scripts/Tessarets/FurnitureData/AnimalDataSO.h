#pragma once
// A farm animal: a stable kind fed to yield a product, a fixed one or one drawn by weight.
#include <string>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Furniture/SingleInteract/AnimalType.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/FurnitureData/ProductReward.h"
#include "Scripts/Tessarets/GoogleSheetData/IExtensionCookingData.h"

namespace Tessarets::FurnitureData {

class AnimalDataSO : public FurnitureBaseSO, public IExtensionCookingData {
 public:
  float growDuration = 0.f;  // seconds from feeding to a ready product
  SoundAnimalFeed animalFeed = SoundAnimalFeed::Default;
  SoundAnimalReady animalReady = SoundAnimalReady::None;
  SoundAnimalCollect animalCollect = SoundAnimalCollect::Default;
  SoundAnimalCollect animalCollectClick = SoundAnimalCollect::DefaultClick;
  std::string spriteLibrary;  // the animal's look and clips, a library path under Assets/
  Furniture::SingleInteract::AnimalType animalType = Furniture::SingleInteract::AnimalType::StayStill;
  std::string productSpriteAsset;  // the product's library, shown by two-legged walkers
  float movementSpeed = 0.f;
  float harvestMovementSpeed = 0.f;
  bool isHaveJumpAnimation = false;
  float percentPrice = 20.f;
  bool isEmployeeCanHarvest = true;
  bool isRandomProduct = false;
  std::vector<ProductReward> productRewardList;
  zeve::DataAssetRef<IngredientData> productIngredient;
  int collectProductAmount = 0;
  bool isReplaceBehaviour = false;
  std::string behaviourGraph;  // run instead of the default graph when isReplaceBehaviour
  bool isUseIngredientFeed = false;
  int feedAmount = 0;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, growDuration, animalFeed, animalReady, animalCollect,
                              animalCollectClick, spriteLibrary, animalType, productSpriteAsset, movementSpeed,
                              harvestMovementSpeed, isHaveJumpAnimation, percentPrice, isEmployeeCanHarvest,
                              isRandomProduct, productRewardList, productIngredient, collectProductAmount,
                              isReplaceBehaviour, behaviourGraph, isUseIngredientFeed, feedAmount)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Farm}; }
  void SetFurnitureID() override {}  // the designer's number stays

  // The weighted draw over productRewardList; -1 (logged) when the list is empty, so the caller
  // gives no product.
  int GetRandomProductResultIndex() const;
  // The draw for a given r in 0..sum of rates: the first product whose rate r fits into, r
  // shrinking by each rate passed; 0 when rounding runs off the end.
  int GetProductIndexForRoll(float r) const;
  // The look shown while the stable is placed: "UnHarvestable"/"UnHarvestable_0" for an animal
  // that stays still, "Idle"/"Idle_0" for the others. Null (logged) when the library lacks it.
  const zeve::Sprite* GetPreviewSprite() const;
  // The category and label GetPreviewSprite reads for a type.
  static std::pair<std::string, std::string> PreviewLabel(Furniture::SingleInteract::AnimalType type);
  const zeve::SpriteLibrary* GetSpriteLibrary() const;

  void SetPriceToIngredient();
  void AddMenuName() const;
  // As for plants: a processed product is reported and the row skipped.
  bool InitData(const std::string& key, const nlohmann::json& row);
  void InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) override;
};

}  // namespace Tessarets::FurnitureData
