#pragma once
// A farm plant: a plot kind that grows from watering to ripeness and yields a raw ingredient.
// Its furnitureSpriteList holds the plot's stage sprites: planted, growing, ripe, one more main
// sprite for a plant that regrows, then the back layer's stages for a two-sprite plant.
#include <functional>
#include "Engine/Core/JsonMacros.h"
#include <string>

#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/GoogleSheetData/IExtensionCookingData.h"

namespace Tessarets::FurnitureData {

enum class PlantType { Grain = 0, Root = 1, Vegetable = 2, Fruit = 3, Flower = 4 };
NLOHMANN_JSON_SERIALIZE_ENUM(PlantType, {{PlantType::Grain, "Grain"},
                                         {PlantType::Root, "Root"},
                                         {PlantType::Vegetable, "Vegetable"},
                                         {PlantType::Fruit, "Fruit"},
                                         {PlantType::Flower, "Flower"}})

class PlantDataSO : public FurnitureBaseSO, public IExtensionCookingData {
 public:
  PlantType plantType = PlantType::Grain;
  bool isOneTimeHarvest = false;  // the plot is empty after one harvest
  float growDuration = 0.f;       // seconds from watering to ripeness
  zeve::DataAssetRef<IngredientData> productIngredient;
  int collectProductAmount = 0;
  bool isTwoSprite = false;  // drawn with a back layer too
  float percentPrice = 20.f;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, plantType, isOneTimeHarvest, growDuration, productIngredient,
                              collectProductAmount, isTwoSprite, percentPrice)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Farm}; }
  void SetFurnitureID() override {}  // the designer's number stays
  // How many stage sprites the plant needs: 3 main, +1 when it regrows, and the same again for
  // the back layer of a two-sprite plant.
  int GetStageSpriteCount() const;
  // Editor routine: the product's sell price := ⌈percentPrice × price ÷ 100⌉.
  void SetPriceToIngredient();
  void AddMenuName() const;
  // The developers' import of one row. A product that is not a raw ingredient is reported and
  // the row skipped (false); the kind is then unchanged.
  // findSprite finds the package's plant sprite of a name (null when it has none).
  bool InitData(const std::string& key, const nlohmann::json& row,
                const std::function<const zeve::Sprite*(const std::string&)>& findSprite);
  // The import's entry: the stage sprites come from the package's plant sprites.
  void InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) override;
};

// ⌈percentPrice × price ÷ 100⌉ in single precision: the product price a farm kind gives.
int FarmProductSellPrice(float percentPrice, int price);

}  // namespace Tessarets::FurnitureData
