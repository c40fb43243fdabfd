/*
 * Holds what the furniture kinds share: JSON for footprints and palettes, the unlock reward, the
 * choice of sprite, and helpers that read data out of names. Colours come from hex codes in a file
 * name, the ID from the first three characters of the asset name, and a counter's station from its
 * third "_" part. These helpers depend on the naming pattern, so renaming an asset can change its
 * ID or its station link.
 */
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>
#include <regex>

#include "Engine/Core/Log.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/UnlockReward/UnlockRewardUI.h"

namespace Tessarets::FurnitureData {

void to_json(nlohmann::json& j, const ColorPalette& p) { j = nlohmann::json{{"colors", p.colors}}; }

void from_json(const nlohmann::json& j, ColorPalette& p) {
  // Cleared before the check, so JSON without "colors" gives an empty palette and not the previous
  // one.
  p.colors.clear();
  if (j.is_object() && j.contains("colors")) p.colors = j.at("colors").get<std::vector<zeve::Color>>();
}

// The enum value is the index into kFurnitureSizeNames, so the enum and the table must keep the
// same order.
void to_json(nlohmann::json& j, const FurnitureSize& s) { j = std::string(kFurnitureSizeNames[static_cast<size_t>(s)]); }

void from_json(const nlohmann::json& j, FurnitureSize& s) {
  // A footprint is read from either its number or its name, though it is written as a name. A
  // number is checked against the table before the cast, and a value of any other kind makes
  // get_ref throw.
  if (j.is_number_integer()) {
    int v = j.get<int>();
    if (v < 0 || v >= static_cast<int>(kFurnitureSizeNames.size()))
      throw nlohmann::json::other_error::create(501, "no footprint numbered " + std::to_string(v), &j);
    s = static_cast<FurnitureSize>(v);
    return;
  }
  const std::string& text = j.get_ref<const std::string&>();
  for (size_t i = 0; i < kFurnitureSizeNames.size(); ++i)
    if (kFurnitureSizeNames[i] == text) {
      s = static_cast<FurnitureSize>(i);
      return;
    }
  throw nlohmann::json::other_error::create(501, "no footprint named \"" + text + "\"", &j);
}

void FurnitureBaseSO::ClaimReward(bool isNotification) {
  // The quest repair claims given rewards again at every load: only a real unlock is an event.
  const bool wasLocked = !isUnlock;
  isUnlock = true;
  // The window does not depend on wasLocked, so a repeated claim with isNotification set hands it
  // the piece again.
  if (isNotification)
    if (UIPhone* phone = UIPhone::Instance)
      if (UnlockRewardUI* window = phone->unlockRewardUI.get()) window->SetRewardData({this});
  // Invoked after isUnlock is set, so a listener that reads the flag finds the piece unlocked.
  if (AchievementManager* achievements = AchievementManager::Instance; achievements && wasLocked)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Unlock, {});
}

// Unlike from_json, an unknown name does not throw here but falls back to X1Y1.
FurnitureSize FurnitureBaseSO::GetFurnitureSize(const std::string& furnitureSizeString) {
  for (size_t i = 0; i < kFurnitureSizeNames.size(); ++i)
    if (kFurnitureSizeNames[i] == furnitureSizeString) return static_cast<FurnitureSize>(i);
  return FurnitureSize::X1Y1;
}

std::vector<zeve::Color> FurnitureBaseSO::GetColorListFromFileName(const std::string& fileName) {
  // Takes exactly six hex digits after each "#", so "#FF8000FF" is read as FF8000 and the last two
  // digits are ignored.
  static const std::regex code("#([0-9A-Fa-f]{6})");
  std::vector<zeve::Color> colors;
  for (auto it = std::sregex_iterator(fileName.begin(), fileName.end(), code); it != std::sregex_iterator(); ++it) {
    const std::string hex = (*it)[1].str();
    size_t used = 0;
    unsigned long rgb = 0;
    try {
      rgb = std::stoul(hex, &used, 16);
    } catch (const std::exception&) {
      used = 0;
    }
    if (used != hex.size()) {
      zeve::Log::Warning("รหัสสี '" + hex + "' ไม่ถูกต้อง");
      continue;
    }
    // Each byte is scaled to 0..1: FF8000 gives red 1, green 128/255 (about 0.5) and blue 0, with
    // alpha fixed at 1.
    colors.push_back({static_cast<float>((rgb >> 16) & 0xff) / 255.f, static_cast<float>((rgb >> 8) & 0xff) / 255.f,
                      static_cast<float>(rgb & 0xff) / 255.f, 1.f});
  }
  return colors;
}

const zeve::Sprite* FurnitureBaseSO::GetSpriteByIndex() const {
  if (furnitureSpriteList.empty()) {
    zeve::Log::Error("[FurnitureBaseSO]" + name() + " has no sprites");
    return nullptr;
  }
  // With three sprites, index 5 becomes 2 and -1 becomes 0. The empty list has to be ruled out
  // first, as clamp needs an upper bound no lower than 0.
  int index = std::clamp(furnitureColorIndex, 0, static_cast<int>(furnitureSpriteList.size()) - 1);
  return furnitureSpriteList[static_cast<size_t>(index)];
}

void FurnitureBaseSO::SetFurnitureID() {
  const std::string& n = name();
  // The lambda takes unsigned char because isdigit is undefined for negative values, which the
  // bytes of non-ASCII names can be.
  if (n.size() < 3 || !std::all_of(n.begin(), n.begin() + 3, [](unsigned char c) { return std::isdigit(c); })) {
    zeve::Log::Error("[FurnitureBaseSO]" + n + " does not begin with a three-digit number");
    return;
  }
  // "012_Chair" gives 12, and a fourth digit would be ignored. The check above ensures that stoi
  // sees digits only.
  furnitureID = std::stoi(n.substr(0, 3));
}

// For an asset named "12_Counter_GrillStation_01", the item name "Grill Station" matches.
// Whitespace is removed only from itemName, so the asset name has to spell the station without it.
// The comparison is case-sensitive, and a name with fewer than two underscores never matches.
bool FurnitureBaseSO::IsSameName(const std::string& itemName) const {
  // "<number>_<kind>_<station name>_..." names the station a counter serves in its third part.
  const std::string& n = name();
  size_t first = n.find('_');
  if (first == std::string::npos) return false;
  size_t second = n.find('_', first + 1);
  if (second == std::string::npos) return false;
  size_t third = n.find('_', second + 1);
  // Without a third underscore the part runs to the end of the name.
  std::string part = n.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1);
  std::string wanted;
  for (char c : itemName)
    if (!std::isspace(static_cast<unsigned char>(c))) wanted += c;
  return part == wanted;
}

ZSV_ASSET_WRITER(FurnitureBaseSO)

}  // namespace Tessarets::FurnitureData
