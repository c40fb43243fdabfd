/*
 * Sets up a world in which an inventory and its listeners are ready before a test makes its first
 * call. The constructor loads the catalogue, creates each manager, hands the inventory its asset,
 * subscribes the counters and then steps the world once. Tests act through the inventory and read
 * the outcome from the asset or from the counters.
 */
#pragma once
// A small purse and pantry: four ingredients (one infinite), three dishes, the inventory asset and
// its manager, and counters for the events it raises.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "support/TestWorld.h"

namespace econtest {

// Assets refer to one another by name. Tests rely on these numbers: bills on the prices 30, 50 and
// 20, balances on the 1000 in money, and tip stages on 100 and 500.
inline const char* kEconomyAssets = R"({"assets": [
  {"type": "IngredientData", "name": "Egg", "fields": {}},
  {"type": "IngredientData", "name": "Milk", "fields": {}},
  {"type": "IngredientData", "name": "Water", "fields": {"isInfiniteIngredient": true}},
  {"type": "IngredientData", "name": "Stone", "fields": {"isValuable": true}},
  {"type": "MenuData", "name": "FriedEgg", "fields": {"menuID": 1, "basePrice": 30, "ingredients": ["Egg"]}},
  {"type": "MenuData", "name": "Omelette", "fields": {"menuID": 2, "basePrice": 50, "ingredients": ["Egg", "Milk"]}},
  {"type": "MenuData", "name": "Tea", "fields": {"menuID": 3, "basePrice": 20, "ingredients": ["Water"]}},
  {"type": "InventorySO", "name": "Inventory", "fields": {"money": 1000, "initMoney": 800, "tipStageList": [100, 500],
    "allIngredientData": [{"ingredientDataSO": "Egg"}, {"ingredientDataSO": "Milk"}, {"ingredientDataSO": "Water"},
                          {"ingredientDataSO": "Stone"}]}}
]})";

// The type has to be written out at each call, as it cannot be deduced from the name.
template <class T>
T* A(const std::string& name) {
  return zeve::AssetDatabase::Get<T>(name);
}

class EconomyWorld : public zeve::test::TestWorld {
 public:
  EconomyWorld() {
    Catalogue("economy", kEconomyAssets);
    inventory = &Manager<InventoryManager>();
    inventory->inventorySO = A<InventorySO>("Inventory");
    achievements = &Manager<AchievementManager>();
    // The handlers capture this, so the world must stay at the address where it was built.
    achievements->updateAchievement.Add(
        [this](AchievementManager::AchievementType type, AchievementManager::AchievementObject) {
          if (type == AchievementManager::AchievementType::Money) ++moneyAchievements;
          if (type == AchievementManager::AchievementType::Expand) ++expandAchievements;
        });
    inventory->updateCurrency.Add([this] { ++currencyEvents; });
    // Keeps each amount in order, zeros included, so a test can tell a gain of 0 from no event.
    inventory->getMoney.Add([this](int amount) { gained.push_back(amount); });
    inventory->getTip.Add([this](bool) { ++tipEvents; });
    Step();
  }

  // Follows whatever asset the inventory points to now, so replacing inventorySO also redirects
  // Entry.
  InventorySO& so() { return *inventory->inventorySO; }
  // The ingredient has to be listed in the asset's allIngredientData, because the group found is
  // dereferenced directly.
  IngredientDataGroup& Entry(const std::string& ingredient) {
    return *so().GetIngredientDataGroup(A<IngredientData>(ingredient));
  }
  MenuData* Dish(const std::string& name) { return A<MenuData>(name); }

  InventoryManager* inventory = nullptr;
  AchievementManager* achievements = nullptr;
  int currencyEvents = 0, tipEvents = 0, moneyAchievements = 0, expandAchievements = 0;
  std::vector<int> gained;
};

}  // namespace econtest
