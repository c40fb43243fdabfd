#include <nlohmann/json.hpp>

#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/SpriteLibrary.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "tools/catalogue_sheet/Sheet.h"

namespace sheet {

using namespace Tessarets::FurnitureData;

std::vector<Section> CollectFurniture() {
  std::vector<Section> out;
  auto catalogues = zeve::AssetDatabase::All<FurnitureManageSo>();
  if (catalogues.empty()) return out;
  Section diner{"Furniture", {}}, decorations{"Decorations", {}}, plants{"Plants", {}}, animals{"Animals", {}};
  for (const auto& entry : catalogues.front()->allFurnitureDictionary) {
    const FurnitureCategoryBase cat = entry.key;
    if (cat == FurnitureCategoryBase::CookingCounter || cat == FurnitureCategoryBase::PreparationCounter) continue;
    for (const auto& ref : entry.value.furnitureSoList) {
      FurnitureBaseSO* kind = ref.get();
      if (!kind) continue;
      const std::string name = kind->furnitureName.ToString();
      if (auto* plant = dynamic_cast<PlantDataSO*>(kind)) {
        for (size_t i = 0; i < plant->furnitureSpriteList.size(); ++i)
          plants.tiles.push_back({plant->furnitureSpriteList[i], name,
                                  nlohmann::json(plant->plantType).get<std::string>() + " " + std::to_string(i)});
        continue;
      }
      if (auto* animal = dynamic_cast<AnimalDataSO*>(kind)) {
        if (const zeve::SpriteLibrary* library = animal->GetSpriteLibrary())
          for (const std::string& category : library->GetCategoryNames())
            for (const std::string& label : library->GetCategoryLabelNames(category))
              animals.tiles.push_back({library->GetSprite(category, label), name, label});
        continue;
      }
      const bool decoration = cat == FurnitureCategoryBase::Carpet || cat == FurnitureCategoryBase::FloorDecoration ||
                              cat == FurnitureCategoryBase::WallDecoration || cat == FurnitureCategoryBase::Window;
      Section& section = decoration ? decorations : diner;
      for (size_t i = 0; i < kind->furnitureSpriteList.size(); ++i) {
        std::string note = kind->IsUseStarPrice() ? "★" + std::to_string(kind->starPrice) : "$" + std::to_string(kind->price);
        note += "  +" + std::to_string(kind->stylePoint);
        section.tiles.push_back({kind->furnitureSpriteList[i], name, note});
      }
    }
  }
  for (Section* s : {&diner, &decorations, &plants, &animals})
    if (!s->tiles.empty()) out.push_back(std::move(*s));
  return out;
}

}  // namespace sheet
