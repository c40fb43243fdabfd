/*
 * Fills a plant kind from an imported sheet row and derives its product's sell price. The sheet
 * overload re-parses the row and passes it, with a sprite lookup, to the overload that does the
 * work. An absent cell leaves its field alone, but an accepted row always rebuilds the stage
 * sprites. InitData does not update the product's sell price; SetPriceToIngredient does that from
 * the price then held.
 */
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/FurnitureData/FarmRow.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

namespace Tessarets::FurnitureData {

ZEVE_REGISTER_ASSET(PlantDataSO);

int FarmProductSellPrice(float percentPrice, int price) {
  // Rounds up: 20 percent of 12 is 2.4 and gives 3, while 20 percent of 10 gives exactly 2.
  return static_cast<int>(std::ceil(percentPrice * static_cast<float>(price) / 100.f));
}

int PlantDataSO::GetStageSpriteCount() const {
  const int main = isOneTimeHarvest ? 3 : 4;
  return isTwoSprite ? main * 2 : main;
}

void PlantDataSO::SetPriceToIngredient() {
  // Writes into the ingredient asset itself, so when two plants name the same product the last
  // call wins.
  if (IngredientData* product = productIngredient.get()) product->sellPrice = FarmProductSellPrice(percentPrice, price);
}

void PlantDataSO::AddMenuName() const { zeve::Log::Info(name()); }

bool PlantDataSO::InitData(const std::string& key, const nlohmann::json& row,
                           const std::function<const zeve::Sprite*(const std::string&)>& findSprite) {
  if (!row.is_object()) {
    zeve::Log::Error("[FarmImport]Row " + key + " is not an object; skipped");
    return false;
  }
  FarmRow::Product product;
  // Runs before the first assignment to a member, which is what keeps the kind unchanged when the
  // row is refused.
  if (!FarmRow::ReadProduct(row, key, product)) return false;

  if (auto type = FarmRow::Text(row, "PlantType")) isOneTimeHarvest = *type != "Horticultural crop";
  if (auto two = FarmRow::Text(row, "IsTwoSprite")) isTwoSprite = *two == "1";
  if (auto v = FarmRow::Number(row, "GrowDuration")) growDuration = static_cast<float>(*v);
  if (product.present) productIngredient = product.ingredient;
  if (auto v = FarmRow::Number(row, "ProductAmount")) collectProductAmount = static_cast<int>(*v);
  if (auto v = FarmRow::Number(row, "SellPrice")) price = static_cast<int>(*v);
  if (auto sub = FarmRow::Text(row, "PlantSubType")) {
    PlantType parsed{};
    nlohmann::json cell = *sub;
    from_json(cell, parsed);
    // An unknown word parses as Grain, the enum's first pair. Comparing the text again catches
    // this: "Herb" comes back as "Grain", differs, and the old plantType stays.
    if (nlohmann::json(parsed).get<std::string>() == *sub) plantType = parsed;
  }
  furnitureSpriteList.clear();
  const std::string base = FarmRow::Text(row, "PlantSprite").value_or("");
  // Needs both flags set above: a one-time plant with two sprites gives 3 × 2 = 6, so names end in
  // _0 to _5.
  const int count = GetStageSpriteCount();
  for (int i = 0; i < count; ++i) {
    const std::string spriteName = base + "_" + std::to_string(i);
    const zeve::Sprite* sprite = findSprite ? findSprite(spriteName) : nullptr;
    if (!sprite) zeve::Log::Warning("[FarmImport]Row " + key + ": no plant sprite " + spriteName);
    // A missing sprite is stored as null so that the later stages keep their index.
    furnitureSpriteList.push_back(sprite);
  }
  return true;
}

void PlantDataSO::InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) {
  const auto& sprites = cookingDatalist.PlantSprite;
  InitData(item.first, nlohmann::json::parse(item.second.dump()),
           [&](const std::string& n) { return PackageCookingDatalist::SpriteByName(sprites, n); });
}

}  // namespace Tessarets::FurnitureData
