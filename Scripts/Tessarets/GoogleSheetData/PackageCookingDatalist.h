#pragma once
// The package the developers' spreadsheet import hands to the catalogue: the assets of every
// sheet row, the sprites the rows name, and the raw station tables. Row readers
// (IExtensionCookingData) find what a cell names here by asset name; receivers
// (IManageDataFromSheet) rebuild their lists from it. Nothing in the running game imports.
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Tessarets/GoogleSheetData/SheetRow.h"

namespace zeve {
class Sprite;
}
class BaseIngredientData;
class CookingStationDataSO;
class IngredientData;
class MenuData;
class ProcessedIngredientData;
class ProcessedStationDataSO;
namespace Tessarets::FoodSubGroup {
class FoodSubGroupDataSO;
}


struct PackageCookingDatalist {
  std::vector<ProcessedStationDataSO*> ProcessdStationDataList;
  std::vector<CookingStationDataSO*> CookingStationDataList;
  std::vector<Tessarets::FoodSubGroup::FoodSubGroupDataSO*> FoodSubGroupDataList;
  std::vector<BaseIngredientData*> AllIngredientDataList;  // raw and processed together
  std::vector<IngredientData*> IngredientDataList;
  std::vector<ProcessedIngredientData*> ProcessedIngredientDataList;
  std::vector<MenuData*> MenuDataList;
  std::vector<const zeve::Sprite*> FoodSprite, DishSprite, IngredientSprite, PlantSprite;
  nlohmann::ordered_json CookingLevel = nlohmann::ordered_json::array();      // "CookingCounter", "New Level", "Name"
  nlohmann::ordered_json CookingUpgrade = nlohmann::ordered_json::array();    // "Name", "InteractDuration", "UpgradePrice",
  nlohmann::ordered_json ProcessedUpgrade = nlohmann::ordered_json::array();  // "Upgrade", "Level"

  // The element whose asset name is `name`; null for none (the cell names nothing of the package).
  template <class T>
  static T* ByName(const std::vector<T*>& list, const std::string& name) {
    if (name.empty()) return nullptr;
    for (T* item : list)
      if (item && item->name() == name) return item;
    return nullptr;
  }
  // The sprite whose file name (without folder and extension) is `name`.
  static const zeve::Sprite* SpriteByName(const std::vector<const zeve::Sprite*>& list, const std::string& name);
};

// Reading cells: a cell may be text, a number or missing. Text gives "" for a missing cell;
// the number readers leave `out` as it was (and say false) for a missing or unreadable cell.
namespace sheet {
std::string Text(const nlohmann::ordered_json& row, const std::string& column);
bool Int(const nlohmann::ordered_json& row, const std::string& column, int& out);
bool Float(const nlohmann::ordered_json& row, const std::string& column, float& out);
}  // namespace sheet
