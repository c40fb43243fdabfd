/*
 * Turns the furniture catalogue into titled runs of tiles for the contact sheet. CollectFurniture
 * walks the first FurnitureManageSo and files each kind by its runtime type first (plant, animal)
 * and by its category after that. Headings and notes are looked up while the tiles are built, so
 * the terms, the language and the assets must be in place before the call. The tiles only point at
 * sprites and do not own them.
 */
#include <nlohmann/json.hpp>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "tools/catalogue_sheet/Sheet.h"

namespace sheet {

using namespace Tessarets::FurnitureData;

std::string Title(const std::string& section) { return zeve::Localization::Get("Sheet/" + section); }

namespace {

// "Harvestable_1" (a clip and its frame) as the player's words and the frame's number.
std::string ClipLabel(const std::string& category, const std::string& label) {
  // Tries the current language, then English; when neither has the term the raw label is shown, so
  // a frame still gets a caption.
  std::string term = "Sheet/Clip/" + category, text;
  if (!zeve::Localization::TryGet(term, zeve::Localization::CurrentLanguageCode(), text) &&
      !zeve::Localization::TryGet(term, "en", text))
    return label;
  // Cuts at the last underscore: "Harvestable_1" gives the clip's words and "1", while a label
  // without one gives the words alone.
  const size_t cut = label.rfind('_');
  return cut == std::string::npos ? text : text + " " + label.substr(cut + 1);
}

}  // namespace

std::vector<Section> CollectFurniture() {
  std::vector<Section> out;
  auto catalogues = zeve::AssetDatabase::All<FurnitureManageSo>();
  if (catalogues.empty()) return out;
  Section diner{Title("Furniture"), {}}, decorations{Title("Decorations"), {}}, plants{Title("Plants"), {}},
      animals{Title("Animals"), {}};
  for (const auto& entry : catalogues.front()->allFurnitureDictionary) {
    const FurnitureCategoryBase cat = entry.key;
    // These two categories are left out here because the station looks get their own section,
    // built from the station assets.
    if (cat == FurnitureCategoryBase::CookingCounter || cat == FurnitureCategoryBase::PreparationCounter) continue;
    for (const auto& ref : entry.value.furnitureSoList) {
      FurnitureBaseSO* kind = ref.get();
      if (!kind) continue;
      const std::string name = kind->furnitureName.ToString();
      // The type is tested before the category, so a plant lands among the plants whatever
      // category lists it.
      if (auto* plant = dynamic_cast<PlantDataSO*>(kind)) {
        // Stages: planted, growing, ripe, then regrowing for a plant picked again; a two-sprite
        // plant lists its back layers after them in the same order.
        const size_t n = plant->furnitureSpriteList.size();
        // With 8 sprites a two-sprite plant has 4 stages: sprite 5 is stage 5 % 4 = 1, growing,
        // and gets the back-layer mark since 5 >= 4.
        const size_t stages = plant->isTwoSprite ? n / 2 : n;
        for (size_t i = 0; i < n; ++i) {
          static const char* kStage[] = {"Sheet/Stage/Planted", "Sheet/Stage/Growing", "Sheet/Stage/Ripe", "Sheet/Stage/Regrown"};
          // A two-sprite plant with a single sprite has 0 stages, and the test avoids a modulo by
          // zero.
          const size_t st = stages ? i % stages : 0;
          std::string note = st < std::size(kStage) ? zeve::Localization::Get(kStage[st]) : std::to_string(st);
          if (stages && i >= stages) note += " · " + zeve::Localization::Get("Sheet/Stage/Back");
          plants.tiles.push_back({plant->furnitureSpriteList[i], name, note});
        }
        continue;
      }
      if (auto* animal = dynamic_cast<AnimalDataSO*>(kind)) {
        // An animal without a library adds no tiles.
        if (const zeve::SpriteLibrary* library = animal->GetSpriteLibrary())
          for (const std::string& category : library->GetCategoryNames())
            for (const std::string& label : library->GetCategoryLabelNames(category))
              animals.tiles.push_back({library->GetSprite(category, label), name, ClipLabel(category, label)});
        continue;
      }
      const bool decoration = cat == FurnitureCategoryBase::Carpet || cat == FurnitureCategoryBase::FloorDecoration ||
                              cat == FurnitureCategoryBase::WallDecoration || cat == FurnitureCategoryBase::Window;
      Section& section = decoration ? decorations : diner;
      for (size_t i = 0; i < kind->furnitureSpriteList.size(); ++i) {
        // A kind priced at 120 coins with 5 style points reads "$120  +5"; one bought with stars
        // shows the star price instead.
        std::string note = kind->IsUseStarPrice() ? "★" + std::to_string(kind->starPrice) : "$" + std::to_string(kind->price);
        note += "  +" + std::to_string(kind->stylePoint);
        section.tiles.push_back({kind->furnitureSpriteList[i], name, note});
      }
    }
  }
  // Sets the order of the sections on the sheet; an empty one is dropped, heading and all.
  for (Section* s : {&diner, &decorations, &plants, &animals})
    if (!s->tiles.empty()) out.push_back(std::move(*s));
  return out;
}

}  // namespace sheet
