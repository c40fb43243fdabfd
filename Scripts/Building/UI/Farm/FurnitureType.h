#pragma once
// One tab of the farm catalogue (designer data), also a category button of the storage app: its
// picture, the catalogue category it lists (crops, land animals or water animals), for crops the
// one plant type it shows, and its title (also the tab's hover text). Not the furniture kinds'
// FurnitureType enumeration.
#include <nlohmann/json.hpp>

#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureCategoryBase.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"

namespace UI::Farm {

struct FurnitureType {
  const zeve::Sprite* icon = nullptr;
  Tessarets::FurnitureData::FurnitureCategoryBase subGroup = Tessarets::FurnitureData::FurnitureCategoryBase::Carpet;
  Tessarets::FurnitureData::PlantType plantType = Tessarets::FurnitureData::PlantType::Grain;
  zeve::LocalizedString name;

  bool IsCrop() const { return subGroup == Tessarets::FurnitureData::FurnitureCategoryBase::PlantCrop; }
};

inline void from_json(const nlohmann::json& j, FurnitureType& t) {
  if (auto it = j.find("icon"); it != j.end()) zeve::from_json(*it, t.icon);
  if (auto it = j.find("subGroup"); it != j.end()) it->get_to(t.subGroup);
  if (auto it = j.find("plantType"); it != j.end()) it->get_to(t.plantType);
  if (auto it = j.find("name"); it != j.end()) it->get_to(t.name);
}

}  // namespace UI::Farm
