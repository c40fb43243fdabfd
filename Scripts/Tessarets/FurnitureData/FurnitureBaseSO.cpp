#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/Log.h"
#include "Engine/Core/MathJson.h"

namespace Tessarets::FurnitureData {

void to_json(nlohmann::json& j, const ColorPalette& p) { j = nlohmann::json{{"colors", p.colors}}; }

void from_json(const nlohmann::json& j, ColorPalette& p) {
  p.colors.clear();
  if (j.is_object() && j.contains("colors")) p.colors = j.at("colors").get<std::vector<zeve::Color>>();
}

void FurnitureBaseSO::ClaimReward(bool /*isNotification*/) { isUnlock = true; }

const zeve::Sprite* FurnitureBaseSO::GetSpriteByIndex() const {
  if (furnitureSpriteList.empty()) {
    zeve::Log::Error("[FurnitureBaseSO]" + name() + " has no sprites");
    return nullptr;
  }
  int index = std::clamp(furnitureColorIndex, 0, static_cast<int>(furnitureSpriteList.size()) - 1);
  return furnitureSpriteList[static_cast<size_t>(index)];
}

void FurnitureBaseSO::SetFurnitureID() {
  const std::string& n = name();
  if (n.size() < 3 || !std::all_of(n.begin(), n.begin() + 3, [](unsigned char c) { return std::isdigit(c); })) {
    zeve::Log::Error("[FurnitureBaseSO]" + n + " does not begin with a three-digit number");
    return;
  }
  furnitureID = std::stoi(n.substr(0, 3));
}

bool FurnitureBaseSO::IsSameName(const std::string& itemName) const {
  // "<number>_<kind>_<station name>_..." names the station a counter serves in its third part.
  const std::string& n = name();
  size_t first = n.find('_');
  if (first == std::string::npos) return false;
  size_t second = n.find('_', first + 1);
  if (second == std::string::npos) return false;
  size_t third = n.find('_', second + 1);
  std::string part = n.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
  std::string wanted;
  for (char c : itemName)
    if (!std::isspace(static_cast<unsigned char>(c))) wanted += c;
  return part == wanted;
}

}  // namespace Tessarets::FurnitureData
