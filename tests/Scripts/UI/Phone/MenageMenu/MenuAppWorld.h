/*
 * Holds one fixture that builds the menu app from loaded assets, so its tests act on real
 * components without a running game. SetUp loads the catalogue, brings the dishes to a known
 * state, instantiates the app and links it to the phone. A test then arranges stock and counters,
 * opens the app, and reads the list, rows and toggles back from the app's own fields. Dishes,
 * ingredients and stations are looked up by name, and SetUp hands the menu manager the same
 * collection whose dishes it edits.
 */
#pragma once
// The menu app as the interface scene lays it out, over the shipped catalogue and texts: money
// and stock, the dish catalogue, the furniture registry and the phone. Six dishes of three
// stations are unlocked (the omelette off sale, the pizza a favourite); Open opens the app.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/UI/Phone/MenageMenu/DescriptionInManageMenu.h"
#include "Scripts/UI/Phone/MenageMenu/FoodSubGroupButtonUI.h"
#include "Scripts/UI/Phone/MenageMenu/ManageMenuUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Engine/UI/UIFixture.h"
#include "support/SceneObject.h"

namespace menuapptest {

// The result is used without a null check, as in SetUp and Dish, so the name must exist in the
// loaded catalogue.
template <class T>
T* A(const std::string& name) {
  return zeve::AssetDatabase::Get<T>(name);
}

// An object of the interface scene by name, wherever it stands.
using zeve::test::SceneObject;

class MenuAppTest : public zeve::test::UIFixture {
 protected:
  static constexpr const char* kUnlocked[] = {"FriedEgg", "Omelette", "Bread", "Pizza", "Coffee", "HotMilk"};

  void SetUp() override {
    UIFixture::SetUp();
    zeve::RectTransform::Of(*root)->SetSizeDelta({1920, 1080});
    // The assets have to be loaded before the first lookup by name below.
    ShippedCatalogue().ShippedTexts();
    zeve::Localization::SetLanguage("en");
    inventory = &Manager<InventoryManager>();
    inventory->inventorySO = A<InventorySO>("InventorySO");
    menus = &Manager<MenuManager>();
    catalogue = A<MenuCollection>("MenuCollection");
    menus->menuForSell = catalogue;
    registry = &Manager<Data::FurnitureDataManager>();
    phone = &Manager<UIPhone>();
    // Every flag is written here instead of being taken from the loaded data, so kUnlocked alone
    // decides which dishes are unlocked.
    for (const auto& ref : catalogue->menuList) {
      MenuData* d = ref.get();
      d->isUnlock = d->isNew = d->isFavorite = false;
      d->isAvailableForSale = true;
      d->level = 1;
    }
    // This has to follow the loop above, which would lock the dishes again.
    for (const char* name : kUnlocked) Dish(name)->isUnlock = true;
    Dish("Omelette")->isAvailableForSale = false;
    Dish("Pizza")->isFavorite = true;
    zeve::GameObject* go = zeve::SceneManager::Instantiate(SceneObject("ManageMenuUI"), root);
    ASSERT_NE(go, nullptr);
    app = go->GetComponent<ManageMenuUI>();
    ASSERT_NE(app, nullptr);
    phone->manageMenuUI = app;
    Frame();
  }

  static MenuData* Dish(const std::string& name) { return A<MenuData>(name); }
  void Open() {
    app->OpenUI();
    Frame();
  }
  // Keeps the order of currentDataList, so a test can check sorting as well as filtering.
  std::vector<std::string> Listed() const {
    std::vector<std::string> names;
    for (const MenuData* d : app->currentDataList) names.push_back(d->name());
    return names;
  }
  // A missing toggle marks the test as failed but lets it run on with null, which ToggleOf
  // accepts.
  FoodSubGroupButtonUI* StationToggle(const std::string& station) {
    for (FoodSubGroupButtonUI* t : app->foodSubGroupButtonUIList)
      if (t->cookingStationData && t->cookingStationData->name() == station) return t;
    ADD_FAILURE() << "no toggle for " << station;
    return nullptr;
  }
  static zeve::Toggle* ToggleOf(FoodSubGroupButtonUI* t) { return t ? t->toggle.Get(*t) : nullptr; }
  MenuInMenageMenuButton* Row(int i) { return app->buttonList[static_cast<size_t>(i)].Get(*app); }
  // Null is an ordinary answer here, meaning that no row shows the dish, so no failure is
  // recorded.
  MenuInMenageMenuButton* RowOf(const std::string& dish) {
    for (auto& ref : app->buttonList)
      if (MenuInMenageMenuButton* r = ref.Get(*app); r && r->currentData && r->currentData->name() == dish) return r;
    return nullptr;
  }
  MenuSortingButton* Criterion(const std::string& name) {
    for (auto& ref : app->sortingButtonList)
      if (MenuSortingButton* b = ref.Get(*app); b && b->gameObject().name() == name) return b;
    ADD_FAILURE() << "no criterion " << name;
    return nullptr;
  }
  static void Press(MenuSortingButton* b) { b->button.Get(*b)->onClick.Invoke(); }
  DescriptionInManageMenu* Panel() { return app->description.Get(*app); }
  // A counter of the station standing in the kitchen.
  void Place(const std::string& station) {
    auto& c = Add<Furniture::MultiInteract::CookingCounterFurniture>("Counter " + station);
    // The station is set before the counter is registered, so the registry receives it complete.
    c.cookingStationData = A<CookingStationDataSO>(station);
    registry->AddData(&c);
  }
  void Stock(const std::string& ingredient, int amount) {
    // The inventory takes a difference, so the current amount is subtracted: with 3 in stock, a
    // target of 10 passes 7 and a target of 0 passes -3.
    inventory->ChangeIngredientData(A<IngredientData>(ingredient), amount - inventory->GetAvailableIngredientAmount(A<IngredientData>(ingredient)));
  }

  InventoryManager* inventory = nullptr;
  MenuManager* menus = nullptr;
  MenuCollection* catalogue = nullptr;
  Data::FurnitureDataManager* registry = nullptr;
  UIPhone* phone = nullptr;
  ManageMenuUI* app = nullptr;
};

}  // namespace menuapptest
