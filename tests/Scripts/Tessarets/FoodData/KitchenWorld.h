/*
 * Builds the world that the dish tests run in, out of one JSON catalogue and a handful of live
 * managers. The constructor loads the catalogue first, then looks assets up by name and hands them
 * to the managers, so the rules under test read the same objects that a test changes. Tests reach
 * those objects through A and set levels, stock or flags on them directly. The helper methods
 * cover the steps that take more than one write, such as registering a counter or buying a
 * station. State is shared through the asset database, so a test keeps one KitchenWorld alive
 * while it uses the assets.
 */
#pragma once
// A small kitchen for the catalogue rules: a few ingredients, a stove with three looks, a churn
// that makes butter from milk (and a pot that makes ghee from butter), the managers the rules
// ask, and helpers to stock, place counters and count achievement events.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "support/TestWorld.h"

namespace kitchentest {

// Assets refer to each other by name, so renaming one means changing the fields that mention it.
// Butter comes from Milk at the Churn and Ghee from Butter at the Pot, which gives a two-step
// chain ending in Milk. Each station has as many upgradeProperties entries as its maxLevel, and
// the last one has upgradePrice 0. GheeToast is cooked on the Stove but stands in no row of its
// cookingLevelTable. The inventory has entries only for Egg, Milk, Water and Sugar; gems and
// processed ingredients have none.
inline const char* kKitchenAssets = R"({"assets": [
  {"type": "IngredientData", "name": "Egg", "fields": {}},
  {"type": "IngredientData", "name": "Milk", "fields": {}},
  {"type": "IngredientData", "name": "Water", "fields": {"isInfiniteIngredient": true}},
  {"type": "IngredientData", "name": "Sugar", "fields": {"isInfiniteIngredient": true}},
  {"type": "IngredientData", "name": "Stone", "fields": {"isValuable": true}},
  {"type": "IngredientData", "name": "Amethyst", "fields": {"isValuable": true}},
  {"type": "IngredientData", "name": "Sapphire", "fields": {"isValuable": true}},
  {"type": "IngredientData", "name": "Ruby", "fields": {"isValuable": true}},
  {"type": "IngredientData", "name": "Emerald", "fields": {"isValuable": true}},
  {"type": "ProcessedIngredientData", "name": "Butter", "fields": {"baseIngredientData": "Milk", "processedStationData": "Churn"}},
  {"type": "ProcessedIngredientData", "name": "Ghee", "fields": {"baseIngredientData": "Butter", "processedStationData": "Pot"}},
  {"type": "ProcessedStationDataSO", "name": "Churn", "fields": {"maxLevel": 3, "upgradeKitchen": [3], "priceList": [0],
    "upgradeProperties": [{"upgradePrice": 30, "interactDuration": 2}, {"upgradePrice": 60, "interactDuration": 1.5},
                          {"upgradePrice": 0, "interactDuration": 1}]}},
  {"type": "ProcessedStationDataSO", "name": "Pot", "fields": {"maxLevel": 1, "upgradeKitchen": [1], "priceList": [0],
    "upgradeProperties": [{"upgradePrice": 0, "interactDuration": 1}]}},
  {"type": "CookingStationDataSO", "name": "Stove", "fields": {"isCanUnlock": true, "maxLevel": 5, "upgradeKitchen": [3, 5],
    "furnitureBaseSo": "201_Cooking_Stove", "furnitureBaseString": "201_Cooking_Stove", "priceList": [0, 500, 2000],
    "upgradeProperties": [{"upgradePrice": 100, "interactDuration": 4}, {"upgradePrice": 200, "interactDuration": 3.5},
                          {"upgradePrice": 300, "interactDuration": 3}, {"upgradePrice": 400, "interactDuration": 2.5},
                          {"upgradePrice": 0, "interactDuration": 2}],
    "cookingLevelTable": [{"key": 1, "value": ["FriedEgg"]}, {"key": 2, "value": ["Omelette", "EggButter"]},
                          {"key": 3, "value": ["SweetWater"]}]}},
  {"type": "CookingCounterSO", "name": "201_Cooking_Stove", "fields": {"cookingStationDataSo": "Stove",
    "furnitureSpriteList": ["Station/Stove_0.svg", "Station/Stove_1.svg", "Station/Stove_2.svg"]}},
  {"type": "MenuData", "name": "FriedEgg", "fields": {"menuID": 1, "cookingStationDataSo": "Stove", "ingredients": ["Egg"]}},
  {"type": "MenuData", "name": "Omelette", "fields": {"menuID": 2, "cookingStationDataSo": "Stove", "ingredients": ["Egg", "Egg"]}},
  {"type": "MenuData", "name": "EggButter", "fields": {"menuID": 3, "cookingStationDataSo": "Stove", "ingredients": ["Milk", "Butter"]}},
  {"type": "MenuData", "name": "SweetWater", "fields": {"menuID": 4, "cookingStationDataSo": "Stove", "ingredients": ["Water", "Sugar"]}},
  {"type": "MenuData", "name": "GheeToast", "fields": {"menuID": 5, "cookingStationDataSo": "Stove", "ingredients": ["Ghee"]}},
  {"type": "CookingStationManageSO", "name": "Stations", "fields": {"cookingStationList": ["Stove"],
    "processedStationList": ["Churn", "Pot"], "cookingStationInitList": ["Stove"], "processedStationInitList": ["Churn", "Pot"]}},
  {"type": "MenuCollection", "name": "Menu", "fields": {"menuList": ["FriedEgg", "Omelette", "EggButter", "SweetWater", "GheeToast"],
    "cookingStationManageSo": "Stations",
    "stoneIngredientUpgrade": {"usedIngredient": "Stone", "defaultAmount": 3},
    "amethystIngredientUpgrade": {"usedIngredient": "Amethyst", "defaultAmount": 2},
    "sapphireIngredientUpgrade": {"usedIngredient": "Sapphire", "defaultAmount": 2},
    "rubyIngredientUpgrade": {"usedIngredient": "Ruby", "defaultAmount": 1},
    "emeraldIngredientUpgrade": {"usedIngredient": "Emerald", "defaultAmount": 1}}},
  {"type": "InventorySO", "name": "Inventory", "fields": {"allIngredientData": [
    {"ingredientDataSO": "Egg"}, {"ingredientDataSO": "Milk"}, {"ingredientDataSO": "Water"}, {"ingredientDataSO": "Sugar"}]}}
]})";

// Short lookup of a catalogue asset by type and name. Callers use the result without a null check,
// so the name must be in the loaded catalogue under that type.
template <class T>
T* A(const std::string& name) {
  return zeve::AssetDatabase::Get<T>(name);
}

// The pointers below are filled in the constructor body, after their nullptr initialisers have
// run, and refer to components of this world. The achievement listener captures this, so an
// instance has to stay at one address for as long as events can be raised.
class KitchenWorld : public zeve::test::TestWorld {
 public:
  KitchenWorld() {
    // Must come before the lookups below: A can find "Inventory" and "Menu" only once the
    // catalogue is loaded.
    Catalogue("kitchen", kKitchenAssets);
    inventory = &Manager<InventoryManager>();
    inventory->inventorySO = A<InventorySO>("Inventory");
    menus = &Manager<MenuManager>();
    menus->menuForSell = A<MenuCollection>("Menu");
    registry = &Manager<Data::FurnitureDataManager>();
    achievements = &Manager<AchievementManager>();
    achievements->updateAchievement.Add([this](AchievementManager::AchievementType type, AchievementManager::AchievementObject) {
      // Other achievement types are ignored, so unlockEvents counts unlocks alone.
      if (type == AchievementManager::AchievementType::Unlock) ++unlockEvents;
    });
    phone = &Manager<UIPhone>();
    // The window is created under the phone's object and then assigned to the phone by hand, which
    // is how a claimed dish finds its way to newMenu->menuDatas.
    newMenu = &Add<NewMenuUI>("NewMenu", &phone->gameObject());
    phone->newMenuUI = newMenu;
  }

  // Overwrites the amount instead of adding to it: Stock("Milk", 2) after Stock("Milk", 1) leaves
  // 2. The ingredient needs an entry in the inventory asset, since the group is used unchecked.
  void Stock(const std::string& ingredient, int amount) {
    inventory->inventorySO->GetIngredientDataGroup(A<IngredientData>(ingredient))->availableAmount = amount;
  }
  // Reads the same field that Stock writes, so a test can see what a reservation took and what a
  // refund gave back.
  int Stocked(const std::string& ingredient) {
    return inventory->inventorySO->GetIngredientDataGroup(A<IngredientData>(ingredient))->availableAmount;
  }
  // The station is assigned before the counter is registered, so the registry receives a counter
  // that already knows what it cooks on. Placing does not unlock anything.
  Furniture::MultiInteract::CookingCounterFurniture& PlaceCooking(const std::string& station) {
    auto& c = Add<Furniture::MultiInteract::CookingCounterFurniture>("Counter");
    c.cookingStationData = A<CookingStationDataSO>(station);
    registry->AddData(&c);
    return c;
  }
  // The counterpart for stations that process ingredients. It leaves the station locked, so a dish
  // that needs butter wants both Buy("Churn") and PlaceProcessing("Churn") before it can be sold.
  void PlaceProcessing(const std::string& station) {
    auto& c = Add<Furniture::SingleInteract::PreparationCounterFurniture>("Counter");
    c.processedStationData = A<ProcessedStationDataSO>(station);
    registry->AddData(&c);
  }
  // Opens the station for purchase by hand, a flag that unlocking a dish would otherwise set, and
  // then unlocks it. No counter is placed: the station's ingredients become usable, but a sale
  // still asks for the counter.
  void Buy(const std::string& processingStation) {
    auto* s = A<ProcessedStationDataSO>(processingStation);
    s->isCanUnlock = true;
    s->Unlock();
  }

  InventoryManager* inventory = nullptr;
  MenuManager* menus = nullptr;
  Data::FurnitureDataManager* registry = nullptr;
  AchievementManager* achievements = nullptr;
  UIPhone* phone = nullptr;
  NewMenuUI* newMenu = nullptr;
  // Runs from construction and is not reset, so a test compares it with the total raised so far.
  int unlockEvents = 0;
};

}  // namespace kitchentest
