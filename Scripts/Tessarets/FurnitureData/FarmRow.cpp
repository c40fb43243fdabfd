/*
 * Reads single cells of a farm import row and resolves the product name against the ingredient
 * assets. Text and Number return an empty optional for a missing or unusable cell, which lets
 * callers keep their current value. ReadProduct builds on Text and returns false only for a
 * processed ingredient.
 */
#include "Scripts/Tessarets/FurnitureData/FarmRow.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/FoodData/BaseIngredientData.h"

namespace Tessarets::FurnitureData::FarmRow {

std::optional<std::string> Text(const nlohmann::json& row, const char* column) {
  auto it = row.find(column);
  if (it == row.end() || it->is_null()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  // A numeric cell is turned into its text, so a name typed as 12 reads as "12".
  if (it->is_number()) return it->dump();
  return std::nullopt;
}

std::optional<double> Number(const nlohmann::json& row, const char* column) {
  auto it = row.find(column);
  if (it == row.end()) return std::nullopt;
  if (it->is_number()) return it->get<double>();
  if (it->is_string()) {
    const std::string& text = it->get_ref<const std::string&>();
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The whole text has to be a number: "12" gives 12, but "12kg" stops at the k and gives
    // nothing. Empty text needs its own test because strtod ends at the terminator there too.
    if (!text.empty() && end && *end == '\0') return v;
  }
  return std::nullopt;
}

bool ReadProduct(const nlohmann::json& row, const std::string& rowKey, Product& out) {
  out = {};
  std::optional<std::string> name = Text(row, "ProductIngredient");
  if (!name) return true;
  out.present = true;
  // The search covers processed ingredients as well, which is how one is told apart from an
  // unknown name.
  for (BaseIngredientData* any : zeve::AssetDatabase::All<BaseIngredientData>()) {
    if (any->name() != *name) continue;
    if (auto* raw = dynamic_cast<IngredientData*>(any)) {
      out.ingredient = raw;
      return true;
    }
    zeve::Log::Error("[FarmImport]Row " + rowKey + ": product " + *name + " is a processed ingredient; row skipped");
    return false;
  }
  return true;
}

}  // namespace Tessarets::FurnitureData::FarmRow
