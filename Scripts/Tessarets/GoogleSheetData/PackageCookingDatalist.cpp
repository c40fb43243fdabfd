/*
 * Finds package sprites by file name and reads single cells of a row record as text, float or int.
 * Int is built on Float, so both accept the same number cells and number texts.
 */
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "Engine/Render/Sprite.h"

const zeve::Sprite* PackageCookingDatalist::SpriteByName(const std::vector<const zeve::Sprite*>& list,
                                                        const std::string& name) {
  // An empty cell names nothing, so the search is not run for it.
  if (name.empty()) return nullptr;
  for (const zeve::Sprite* s : list)
    if (s && std::filesystem::path(s->path()).stem().string() == name) return s;
  return nullptr;
}

namespace sheet {

std::string Text(const nlohmann::ordered_json& row, const std::string& column) {
  if (!row.is_object()) return "";
  auto it = row.find(column);
  if (it == row.end() || it->is_null()) return "";
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  if (it->is_number()) {
    double v = it->get<double>();
    // Whole numbers lose their ".0": 12.0 gives "12", while 2.5 goes to dump. The 1e15 limit keeps
    // the cast well inside long long.
    if (std::floor(v) == v && std::abs(v) < 1e15) return std::to_string(static_cast<long long>(v));
    return it->dump();
  }
  return it->dump();
}

bool Float(const nlohmann::ordered_json& row, const std::string& column, float& out) {
  if (!row.is_object()) return false;
  auto it = row.find(column);
  if (it == row.end()) return false;
  if (it->is_number()) {
    out = it->get<float>();
    return true;
  }
  if (!it->is_string()) return false;
  try {
    size_t used = 0;
    float v = std::stof(it->get<std::string>(), &used);
    if (used == 0 || !std::isfinite(v)) return false;
    out = v;
    return true;
  } catch (...) {
    // stof throws when the text starts with no number or the number does not fit a float; both
    // count as unreadable.
    return false;
  }
}

bool Int(const nlohmann::ordered_json& row, const std::string& column, int& out) {
  float v = 0;
  // The 2e9 limit lies below int's 2147483647, so the cast fits. Halves round away from zero: 2.5
  // gives 3.
  if (!Float(row, column, v) || std::abs(v) > 2e9f) return false;
  out = static_cast<int>(std::lround(v));
  return true;
}

}  // namespace sheet
