#pragma once
// Cells of the developers' import rows for farm kinds: numbers may come as numbers or as text.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "Scripts/Tessarets/FoodData/IngredientData.h"

namespace Tessarets::FurnitureData::FarmRow {

std::optional<std::string> Text(const nlohmann::json& row, const char* column);
std::optional<double> Number(const nlohmann::json& row, const char* column);

// The ingredient named by the "ProductIngredient" cell. False (logged) when it names a processed
// ingredient: the row is then skipped. An unknown name leaves the product empty.
struct Product {
  IngredientData* ingredient = nullptr;
  bool present = false;  // the row has the column
};
bool ReadProduct(const nlohmann::json& row, const std::string& rowKey, Product& out);

}  // namespace Tessarets::FurnitureData::FarmRow
