#pragma once
// The small diner's catalogue: plain floor and wall styles, a table, a chair and a door to walk
// through, a stove (its station and its counter), eggs and leeks with a dish of each, the menu
// on sale, the purse and pantry (100 money, 20 of each) and the impression tuning.
#include <nlohmann/json.hpp>

namespace zeve::test {

inline nlohmann::json DinerCatalogue() {
  using nlohmann::json;
  return {{"assets",
           {{{"type", "TileBaseSO"}, {"name", "Floor"}, {"fields", {{"tileID", 1}, {"tileType", "Floor"}}}},
            {{"type", "TileBaseSO"}, {"name", "Wall"}, {"fields", {{"tileID", 1}, {"tileType", "Wall"}}}},
            {{"type", "TableSO"}, {"name", "101_Table"}, {"fields", {{"price", 30}}}},
            {{"type", "ChairSO"}, {"name", "111_Chair"}, {"fields", {{"price", 7}}}},
            {{"type", "DoorSO"}, {"name", "121_Door"}, {"fields", {{"blocksPath", false}}}},
            {{"type", "CookingStationDataSO"}, {"name", "Stove"}, {"fields", json::object()}},
            {{"type", "CookingCounterSO"}, {"name", "201_Stove"}, {"fields", {{"cookingStationDataSo", "Stove"}}}},
            {{"type", "IngredientData"}, {"name", "Egg"}, {"fields", json::object()}},
            {{"type", "IngredientData"}, {"name", "Leek"}, {"fields", json::object()}},
            {{"type", "MenuData"}, {"name", "FriedEgg"},
             {"fields", {{"cookingStationDataSo", "Stove"}, {"ingredients", {"Egg"}}, {"basePrice", 20}, {"eatingDuration", 6},
                         {"isAvailableForSale", true}, {"isUnlock", true}}}},
            {{"type", "MenuData"}, {"name", "LeekSoup"},
             {"fields", {{"cookingStationDataSo", "Stove"}, {"ingredients", {"Leek"}}, {"basePrice", 30}, {"eatingDuration", 6},
                         {"isAvailableForSale", true}, {"isUnlock", true}}}},
            {{"type", "MenuCollection"}, {"name", "Menu"}, {"fields", {{"menuList", {"FriedEgg"}}}}},
            {{"type", "InventorySO"}, {"name", "Inventory"},
             {"fields", {{"money", 100}, {"allIngredientData", {{{"ingredientDataSO", "Egg"}, {"availableAmount", 20}},
                                                                {{"ingredientDataSO", "Leek"}, {"availableAmount", 20}}}}}}},
            {{"type", "ImpressionDataSO"}, {"name", "Impression"}, {"fields", json::object()}}}}};
}

}  // namespace zeve::test
