#pragma once
// One tab of the diner catalogue (designer data): its picture, its title (also the tab's hover
// text), the categories it lists in order, and for a group that lists floor decorations the one
// decoration type it shows.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureCategoryBase.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureData.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"

namespace UI {

struct FurnitureTypeGroup {
  const zeve::Sprite* icon = nullptr;
  zeve::LocalizedString typeName;
  std::vector<Tessarets::FurnitureData::FurnitureCategoryBase> subGroup;
  Tessarets::FurnitureData::FloorDecorationType floorDecorationType = Tessarets::FurnitureData::FloorDecorationType::Plant;

  bool Lists(Tessarets::FurnitureData::FurnitureCategoryBase category) const;
  // Whether a copy of this kind opens this group: its category listed and, for a floor
  // decoration, its decoration type the group's.
  bool Holds(const Tessarets::FurnitureData::FurnitureBaseSO& asset) const;
};

inline void from_json(const nlohmann::json& j, FurnitureTypeGroup& g) {
  if (auto it = j.find("icon"); it != j.end()) zeve::from_json(*it, g.icon);
  if (auto it = j.find("typeName"); it != j.end()) it->get_to(g.typeName);
  if (auto it = j.find("subGroup"); it != j.end()) it->get_to(g.subGroup);
  if (auto it = j.find("floorDecorationType"); it != j.end()) it->get_to(g.floorDecorationType);
}

// One listed category of a group's catalogue: its template names and the kinds shown, in order.
struct CatalogueList {
  const std::vector<std::string>* templates = nullptr;  // the catalogue's own list; null: no entry
  std::vector<Tessarets::FurnitureData::FurnitureBaseSO*> kinds;
};

// The group's catalogue: per listed category, in order, its templates and its kinds as the diner
// app shows them: unlocked only, money kinds by price then star kinds by star price, each band in
// the catalogue's order among equal prices; carpets without a threshold before those with one;
// only the group's floor-decoration type. Written into `out`, whose first `count` entries hold it
// (the rest are kept, emptied, so that a rebuild reuses what an earlier one grew); `total` counts
// every kind of the listed categories.
void GroupCatalogue(const FurnitureTypeGroup& group, Tessarets::FurnitureData::FurnitureManageSo& catalogue,
                    std::vector<CatalogueList>& out, size_t& count, int* total = nullptr);

}  // namespace UI
