/*
 * Draws an animal's random product, finds its preview sprite, prices its product and reads its
 * import row. The draw rolls within the sum of the rates and leaves the mapping from roll to index
 * to GetProductIndexForRoll. An imported sheet row passes through the SheetRow overload to the
 * keyed one, which writes fields only after the row's product has been accepted.
 * SetPriceToIngredient works from price and productIngredient, so it has to run after the import
 * has set them.
 */
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/FurnitureData/FarmRow.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

namespace Tessarets::FurnitureData {

ZEVE_REGISTER_ASSET(AnimalDataSO);

using Furniture::SingleInteract::AnimalType;

void to_json(nlohmann::json& j, const ProductReward& r) {
  j = nlohmann::json{{"rate", r.rate},
                     {"isStar", r.isStar},
                     {"productIngredient", r.productIngredient},
                     {"collectProductAmount", r.collectProductAmount},
                     {"spriteLibrary", r.spriteLibrary}};
}

void from_json(const nlohmann::json& j, ProductReward& r) {
  // Reset first, so a key missing from the JSON gives the default and not a value left in a reused
  // object.
  r = ProductReward{};
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "a product reward must be an object", &j);
  if (auto it = j.find("rate"); it != j.end()) r.rate = it->get<float>();
  if (auto it = j.find("isStar"); it != j.end()) r.isStar = it->get<bool>();
  if (auto it = j.find("productIngredient"); it != j.end()) r.productIngredient = it->get<zeve::DataAssetRef<IngredientData>>();
  if (auto it = j.find("collectProductAmount"); it != j.end()) r.collectProductAmount = it->get<int>();
  if (auto it = j.find("spriteLibrary"); it != j.end()) r.spriteLibrary = it->get<std::string>();
}

int AnimalDataSO::GetRandomProductResultIndex() const {
  if (productRewardList.empty()) {
    zeve::Log::Error("[AnimalDataSO]" + name() + " draws a product from an empty product list");
    return -1;
  }
  // The rates are relative weights and need not add up to 1 or 100, because the roll spans their
  // actual sum.
  float sum = 0.f;
  for (const ProductReward& p : productRewardList) sum += p.rate;
  return GetProductIndexForRoll(zeve::Random::Range(0.f, sum));
}

// With rates 70, 20 and 10, a roll of 85 is above 70 and shrinks to 15, which fits into 20, so the
// result is index 1.
int AnimalDataSO::GetProductIndexForRoll(float r) const {
  for (size_t i = 0; i < productRewardList.size(); ++i) {
    if (r <= productRewardList[i].rate) return static_cast<int>(i);
    r -= productRewardList[i].rate;
  }
  return 0;
}

std::pair<std::string, std::string> AnimalDataSO::PreviewLabel(AnimalType type) {
  if (type == AnimalType::StayStill) return {"UnHarvestable", "UnHarvestable_0"};
  return {"Idle", "Idle_0"};
}

const zeve::SpriteLibrary* AnimalDataSO::GetSpriteLibrary() const {
  if (spriteLibrary.empty()) {
    zeve::Log::Error("[AnimalDataSO]" + name() + " has no sprite library");
    return nullptr;
  }
  return zeve::SpriteLibrary::Load(spriteLibrary);
}

const zeve::Sprite* AnimalDataSO::GetPreviewSprite() const {
  const zeve::SpriteLibrary* library = GetSpriteLibrary();
  if (!library) return nullptr;
  auto [category, label] = PreviewLabel(animalType);
  const zeve::Sprite* sprite = library->GetSprite(category, label);
  if (!sprite) zeve::Log::Error("[AnimalDataSO]" + name() + " has no preview " + category + "/" + label);
  return sprite;
}

void AnimalDataSO::SetPriceToIngredient() {
  // This writes into the ingredient asset itself: animals that share a product also share its
  // sellPrice, and the last call decides it.
  if (IngredientData* product = productIngredient.get()) product->sellPrice = FarmProductSellPrice(percentPrice, price);
}

void AnimalDataSO::AddMenuName() const { zeve::Log::Info(name()); }

// A column that is missing or cannot be read leaves its field at the current value, so a partial
// row updates only what it names.
bool AnimalDataSO::InitData(const std::string& key, const nlohmann::json& row) {
  if (!row.is_object()) {
    zeve::Log::Error("[FarmImport]Row " + key + " is not an object; skipped");
    return false;
  }
  FarmRow::Product product;
  // Must stay ahead of the assignments below, so that a rejected row changes nothing in the asset.
  if (!FarmRow::ReadProduct(row, key, product)) return false;
  if (auto v = FarmRow::Number(row, "GrowDuration")) growDuration = static_cast<float>(*v);
  // A present cell with an unknown name clears the product, while an absent one keeps the old
  // product.
  if (product.present) productIngredient = product.ingredient;
  // The cast drops the fraction, so a cell of 2.9 gives 2.
  if (auto v = FarmRow::Number(row, "ProductAmount")) collectProductAmount = static_cast<int>(*v);
  if (auto v = FarmRow::Number(row, "SellPrice")) price = static_cast<int>(*v);
  if (auto type = FarmRow::Text(row, "AnimalType")) {
    // Text other than the three names tested here selects Water.
    if (*type == "StayStill") animalType = AnimalType::StayStill;
    else if (*type == "Walk4") animalType = AnimalType::Walk4;
    else if (*type == "Walk2") animalType = AnimalType::Walk2;
    else animalType = AnimalType::Water;
  }
  return true;
}

void AnimalDataSO::InitData(const SheetRow& item, const PackageCookingDatalist& /*cookingDatalist*/) {
  // Writing the row out as text and parsing it again gives the plain nlohmann::json the other
  // overload takes. Its result is dropped, so a skipped row shows only in the log.
  InitData(item.first, nlohmann::json::parse(item.second.dump()));
}

}  // namespace Tessarets::FurnitureData
