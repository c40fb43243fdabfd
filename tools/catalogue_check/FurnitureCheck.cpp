#include "tools/catalogue_check/FurnitureCheck.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Building/Zone/Data/ExpandZoneData.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/DoorSO.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Tessarets/FurnitureData/WallDecorationSO.h"
#include "tools/catalogue_check/CheckLines.h"

namespace catalogue {
namespace {

using namespace Tessarets::FurnitureData;
using Furniture::SingleInteract::AnimalType;
using zeve::AssetDatabase;

std::string Name(FurnitureCategoryBase c) { return nlohmann::json(c).get<std::string>(); }
std::string Name(AnimalType t) { return nlohmann::json(t).get<std::string>(); }

bool HasTermAnywhere(const std::string& term) {
  for (const std::string& code : zeve::Localization::LanguageCodes())
    if (zeve::Localization::HasTerm(term, code)) return true;
  return false;
}

void CheckLibraries(Lines& out, const FurnitureBaseSO& kind, const std::vector<std::string>& paths, bool wanted,
                    const char* needCategory) {
  if (wanted && paths.size() != kind.furnitureSpriteList.size())
    out.Add(kind, "has " + std::to_string(paths.size()) + " sprite libraries for " +
                      std::to_string(kind.furnitureSpriteList.size()) + " colour variants");
  for (const std::string& p : paths) {
    const zeve::SpriteLibrary* library = zeve::SpriteLibrary::Load(p);
    if (!library) {
      out.Add(kind, "sprite library " + Q(p) + " does not load");
      continue;
    }
    if (needCategory && library->GetCategoryLabelNames(needCategory).empty())
      out.Add(kind, "sprite library " + Q(p) + " has no " + Q(needCategory) + " frames");
  }
}

void CheckKind(Lines& out, FurnitureBaseSO& kind) {
  // Station counters are described by their station.
  const bool counter = kind.furnitureCategoryBase == FurnitureCategoryBase::CookingCounter ||
                       kind.furnitureCategoryBase == FurnitureCategoryBase::PreparationCounter;
  if (!counter && !HasTermAnywhere(kind.furnitureName.mTerm + "/Description"))
    out.Add(kind, "has no description term " + Q(kind.furnitureName.mTerm + "/Description"));
  if (kind.furnitureSpriteList.empty()) out.Add(kind, "has no sprite");
  for (size_t i = 0; i < kind.furnitureSpriteList.size(); ++i)
    if (!kind.furnitureSpriteList[i]) out.Add(kind, "furnitureSpriteList[" + std::to_string(i) + "] shows no picture");
  if (!kind.colorPaletteList.empty() && kind.colorPaletteList.size() != kind.furnitureSpriteList.size() &&
      !dynamic_cast<PlantDataSO*>(&kind))
    out.Add(kind, "has " + std::to_string(kind.colorPaletteList.size()) + " colour palettes for " +
                      std::to_string(kind.furnitureSpriteList.size()) + " variants");
  if (kind.price < 0 || kind.starPrice < 0 || kind.stylePoint < 0) out.Add(kind, "has a negative price or style point");
  if (kind.furnitureColorIndex < 0 || kind.furnitureColorIndex >= static_cast<int>(std::max<size_t>(kind.furnitureSpriteList.size(), 1)))
    out.Add(kind, "furnitureColorIndex is not one of its variants");
  // The zones the editing tool would set must be the shipped ones.
  std::vector<Zone::ShopZone> shipped = kind.zoneCanPlace;
  kind.AddZoneCanPlace();
  if (kind.zoneCanPlace != shipped) out.Add(kind, "zoneCanPlace differs from the zones its kind allows");
  kind.zoneCanPlace = shipped;
  if (shipped.empty()) out.Add(kind, "may stand in no zone");

  if (auto* door = dynamic_cast<DoorSO*>(&kind)) CheckLibraries(out, kind, door->spriteLibraryList, true, "Open");
  if (auto* wall = dynamic_cast<WallDecorationSO*>(&kind))
    CheckLibraries(out, kind, wall->spriteLibraryList, wall->isAnimation, wall->isAnimation ? "Idle" : nullptr);
  if (auto* floor = dynamic_cast<FloorDecorationSO*>(&kind)) CheckLibraries(out, kind, floor->spriteLibraryList, false, nullptr);

  if (auto* plant = dynamic_cast<PlantDataSO*>(&kind)) {
    if (static_cast<int>(plant->furnitureSpriteList.size()) != plant->GetStageSpriteCount())
      out.Add(kind, "has " + std::to_string(plant->furnitureSpriteList.size()) + " stage sprites, not " +
                        std::to_string(plant->GetStageSpriteCount()));
    if (plant->productIngredient.empty()) out.Add(kind, "yields no product");
  }
  if (auto* animal = dynamic_cast<AnimalDataSO*>(&kind)) {
    const zeve::SpriteLibrary* library = animal->spriteLibrary.empty() ? nullptr : zeve::SpriteLibrary::Load(animal->spriteLibrary);
    if (!library) {
      out.Add(kind, "sprite library " + Q(animal->spriteLibrary) + " does not load");
    } else {
      auto [category, label] = AnimalDataSO::PreviewLabel(animal->animalType);
      if (!library->GetSprite(category, label)) out.Add(kind, "sprite library lacks its preview " + category + "/" + label);
      if (animal->animalType != AnimalType::StayStill && !library->GetSprite("Idle", "Idle_0"))
        out.Add(kind, "sprite library lacks Idle/Idle_0");
    }
    if (animal->isRandomProduct) {
      float sum = 0;
      for (size_t i = 0; i < animal->productRewardList.size(); ++i) {
        const ProductReward& p = animal->productRewardList[i];
        if (p.rate < 0) out.Add(kind, "product " + std::to_string(i) + " has a negative rate");
        sum += p.rate;
        if (!p.isStar && p.productIngredient.empty()) out.Add(kind, "product " + std::to_string(i) + " is no ingredient");
        if (p.collectProductAmount <= 0) out.Add(kind, "product " + std::to_string(i) + " yields nothing");
      }
      if (sum <= 0) out.Add(kind, "draws a product but its rates add up to nothing");
    } else if (animal->productIngredient.empty()) {
      out.Add(kind, "yields no product");
    }
  }
}

void CheckCatalogue(Lines& out) {
  auto catalogues = AssetDatabase::All<FurnitureManageSo>();
  if (catalogues.size() != 1) {
    out.lines.push_back("Assets/: " + std::to_string(catalogues.size()) + " FurnitureManageSo assets (one expected)");
    if (catalogues.empty()) return;
  }
  FurnitureManageSo& c = *catalogues.front();
  std::map<const FurnitureBaseSO*, int> listed;
  for (const auto& ref : c.allFurnitureBaseSo)
    if (ref.get()) ++listed[ref.get()];
  std::map<const FurnitureBaseSO*, int> inCategory;
  std::map<FurnitureCategoryBase, int> entries;
  for (const auto& entry : c.allFurnitureDictionary) {
    ++entries[entry.key];
    if (entry.value.furnitureList.size() != 1)
      out.Add(c, Name(entry.key) + " has " + std::to_string(entry.value.furnitureList.size()) + " templates (one expected)");
    for (const std::string& t : entry.value.furnitureList)
      if (!zeve::SceneManager::Template(t)) out.Add(c, Name(entry.key) + " template " + Q(t) + " is not in Templates/");
    for (const auto& ref : entry.value.furnitureSoList) {
      const FurnitureBaseSO* kind = ref.get();
      if (!kind) continue;
      ++inCategory[kind];
      if (kind->furnitureCategoryBase != entry.key)
        out.Add(c, Q(kind->name()) + " is listed under " + Name(entry.key) + " but is a " + Name(kind->furnitureCategoryBase));
    }
  }
  for (const auto& [category, n] : entries)
    if (n > 1) out.Add(c, Name(category) + " has " + std::to_string(n) + " entries");
  for (FurnitureBaseSO* kind : AssetDatabase::All<FurnitureBaseSO>()) {
    if (listed[kind] != 1) out.Add(c, "allFurnitureBaseSo lists " + Q(kind->name()) + " " + std::to_string(listed[kind]) + " times");
    if (inCategory[kind] != 1)
      out.Add(c, "its category lists " + Q(kind->name()) + " " + std::to_string(inCategory[kind]) + " times");
    if (!entries.count(kind->furnitureCategoryBase))
      out.Add(c, "has no entry for " + Name(kind->furnitureCategoryBase) + ", the category of " + Q(kind->name()));
  }
  for (AnimalType t : {AnimalType::StayStill, AnimalType::Walk4, AnimalType::Walk2, AnimalType::Water}) {
    int n = 0;
    for (const auto& entry : c.allFurnitureAnimalType)
      if (entry.key == t) {
        ++n;
        if (!zeve::SceneManager::Template(entry.value)) out.Add(c, Name(t) + " stable template " + Q(entry.value) + " is not in Templates/");
      }
    if (n != 1) out.Add(c, Name(t) + " has " + std::to_string(n) + " stable templates (one expected)");
  }
  // The ids by which placed pieces find their kind must not repeat within a category.
  std::map<std::pair<FurnitureCategoryBase, int>, std::string> ids;
  for (FurnitureBaseSO* kind : AssetDatabase::All<FurnitureBaseSO>()) {
    auto [it, fresh] = ids.emplace(std::make_pair(kind->furnitureCategoryBase, kind->furnitureID), kind->name());
    if (!fresh) out.Add(*kind, "shares its number " + std::to_string(kind->furnitureID) + " with " + Q(it->second));
  }
}

void CheckExpansion(Lines& out) {
  auto all = AssetDatabase::All<Zone::Data::ExpandZoneData>();
  if (all.empty()) out.lines.push_back("Assets/: no ExpandZoneData asset (the expansion prices)");
  for (auto* e : all)
    for (const auto* list : {&e->expandDinerPriceList, &e->expandFarmPriceList}) {
      if (static_cast<int>(list->size()) < e->maxLevel - 1) out.Add(*e, "has fewer prices than expansion levels");
      for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] <= 0 || (i && (*list)[i] < (*list)[i - 1])) out.Add(*e, "prices must be positive and never fall");
    }
}

}  // namespace

std::vector<std::string> CheckFurniture() {
  Lines out;
  for (FurnitureBaseSO* kind : AssetDatabase::All<FurnitureBaseSO>()) CheckKind(out, *kind);
  CheckCatalogue(out);
  CheckExpansion(out);
  return out.lines;
}

}  // namespace catalogue
