/*
 * Compares the dishes each new-game asset starts with against what one starting layout can cook,
 * process and grow. The layout's name is dug out of the main scene's JSON, the preset of that name
 * is boiled down to a set of stations and a set of farm products, and each dish is then tested
 * against those two sets. Assets are matched by pointer, so the asset database must be loaded
 * first and keeps ownership throughout. Findings gather in one Lines object and are returned as
 * text.
 */
#include "tools/catalogue_check/NewCafeCheck.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/Tessarets/Save/FurniturePresetSo.h"
#include "Scripts/Tessarets/SetNewGame.h"
#include "tools/catalogue_check/CheckLines.h"

namespace catalogue {
namespace {

using namespace Tessarets::FurnitureData;
using Tessarets::Layout::FurniturePresetSo;
using zeve::AssetDatabase;

// The name of the layout the world scene's layout keeper places for a café without tutorial.
std::string SkipTutorialPresetName(const std::filesystem::path& dataDir) {
  // With exceptions turned off, a file that is absent or malformed parses to a discarded value.
  // That is neither object nor array, so the walk finds nothing and the name stays empty.
  std::ifstream in(dataDir / "Scenes/MainScene.json");
  const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  std::string found;
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    // The first non-empty name ends the search. Object members are visited in key order, not in
    // file order.
    if (!found.empty()) return;
    if (node.is_object()) {
      if (node.value("type", "") == "SaveFurnitureSystem" && node.contains("fields"))
        found = node["fields"].value("skipData", "");
      for (const auto& [key, value] : node.items()) walk(value);
    } else if (node.is_array()) {
      for (const auto& value : node) walk(value);
    }
  };
  walk(scene);
  return found;
}

// What the starting layout offers: stations to cook and process at, and farm products.
struct Layout {
  // Cooking and processing stations share this set, so it holds their common base pointer.
  std::set<const zeve::DataAsset*> stations;
  std::set<const IngredientData*> grown;
};

// A piece whose reference is empty gives a null kind. Each dynamic_cast then yields null too, and
// the piece adds nothing.
Layout Read(const FurniturePresetSo& preset) {
  Layout out;
  for (const auto& piece : preset.furnitureSaveData) {
    const FurnitureBaseSO* kind = piece.furnitureBaseSo.get();
    if (auto* c = dynamic_cast<const CookingCounterSO*>(kind)) out.stations.insert(c->cookingStationDataSo.get());
    if (auto* p = dynamic_cast<const PreparationCounterSO*>(kind)) out.stations.insert(p->processedStationData.get());
    if (auto* plant = dynamic_cast<const PlantDataSO*>(kind)) out.grown.insert(plant->productIngredient.get());
    if (auto* animal = dynamic_cast<const AnimalDataSO*>(kind)) {
      // The fixed product counts only when the animal does not produce at random, while the reward
      // list counts either way.
      if (!animal->isRandomProduct) out.grown.insert(animal->productIngredient.get());
      for (const ProductReward& reward : animal->productRewardList) out.grown.insert(reward.productIngredient.get());
    }
  }
  // Plants and animals without a product insert null above. Removing it leaves only real
  // ingredients in the set.
  out.grown.erase(nullptr);
  return out;
}

void CheckDish(Lines& out, const SetNewGame& start, const std::string& layoutName, const Layout& layout,
               const MenuData& dish) {
  const std::string where = "the new café (" + layoutName + ")";
  if (!layout.stations.count(dish.cookingStationDataSo.get()))
    out.Add(start, "starts with " + Q(dish.name()) + " but " + where + " has no counter of its station");
  std::set<const IngredientData*> infinite;
  for (const auto& ref : start.infiniteIngredientList) infinite.insert(ref.get());
  for (const auto& line : dish.ingredients) {
    // A twice-processed ingredient takes two steps: each needs its own counter in the layout, and
    // the base left at the end is the raw root. The limit of 8 steps ends the loop even if the
    // base references form a circle.
    const BaseIngredientData* entry = line.get();
    // Each processing step needs its counter; the raw root needs a source.
    for (int depth = 0; entry && depth < 8; ++depth) {
      auto* processed = dynamic_cast<const ProcessedIngredientData*>(entry);
      if (!processed) break;
      if (!layout.stations.count(processed->processedStationData.get()))
        out.Add(start, "starts with " + Q(dish.name()) + " but " + where + " has no counter that makes " +
                           Q(processed->name()));
      entry = processed->baseIngredientData.get();
    }
    auto* raw = dynamic_cast<const IngredientData*>(entry);
    if (!raw) continue;  // a dangling line is the dish check's to report
    // Any one source is enough: the ingredient's own flag, the new game's infinite list, or a plot
    // or stable in the layout.
    if (raw->isInfiniteIngredient || infinite.count(raw) || layout.grown.count(raw)) continue;
    out.Add(start, "starts with " + Q(dish.name()) + " but " + where + " has no plot or stable that yields " +
                       Q(raw->name()) + ", and it is not infinite");
  }
}

}  // namespace

std::vector<std::string> CheckNewCafe(const std::filesystem::path& dataDir) {
  Lines out;
  const std::string layoutName = SkipTutorialPresetName(dataDir);
  // An empty name skips the lookup, and the null preset is then reported once for each new-game
  // asset.
  const FurniturePresetSo* preset = layoutName.empty() ? nullptr : AssetDatabase::Find<FurniturePresetSo>(layoutName);
  for (SetNewGame* start : AssetDatabase::All<SetNewGame>()) {
    if (!preset) {
      out.Add(*start, "the world scene names no starting layout " + Q(layoutName) + " to check its dishes against");
      continue;
    }
    const Layout layout = Read(*preset);
    std::vector<const MenuData*> dishes;
    for (const auto& ref : start->unlockMenuList) dishes.push_back(ref.get());
    dishes.push_back(start->skipTutorialUnlockMenuData.get());
    // A dish may be in the unlock list and also be the skip-tutorial dish. The set lets it be
    // checked once, and empty references are passed over.
    std::set<const MenuData*> seen;
    for (const MenuData* dish : dishes)
      if (dish && seen.insert(dish).second) CheckDish(out, *start, layoutName, layout, *dish);
  }
  return out.lines;
}

}  // namespace catalogue
