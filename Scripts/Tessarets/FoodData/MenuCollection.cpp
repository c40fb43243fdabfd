/*
 * Keeps the dish catalogue: looks dishes up, works out which gem an upgrade takes, and saves and
 * restores the dishes' progress. Load first lets the saved list overwrite the live dishes, then
 * repairs their levels, unlocks their raw ingredients and last grants the dishes of reached
 * station levels. The dishes are shared assets, so these changes are seen wherever the same dish
 * is referenced.
 */
#include "Scripts/Tessarets/FoodData/MenuCollection.h"

#include <algorithm>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"

ZEVE_REGISTER_ASSET(MenuCollection);

namespace {
constexpr const char* kMenuListKey = "{0}-menuList";
}

const zeve::Sprite* MenuCollection::GetBigFoodBackground(MenuBackGroundSize size) const {
  // The list must be ordered large, medium, small; a list too short for the size gives null.
  size_t index = size == MenuBackGroundSize::Large ? 0 : size == MenuBackGroundSize::Medium ? 1 : 2;
  return index < bigFoodBackground.size() ? bigFoodBackground[index] : nullptr;
}

bool MenuCollection::IsHaveServingMenu() const {
  return std::any_of(menuList.begin(), menuList.end(), [](const auto& ref) {
    const MenuData* dish = ref.get();
    // Looks at the two flags only; ingredients and stations are left to
    // MenuData::IsAvailableForSale.
    return dish && dish->isAvailableForSale && dish->isUnlock;
  });
}

bool MenuCollection::IsUseIngredientToUpgrade(int level) const {
  // The first test also keeps a step of 0 from reaching the modulo.
  return useIngredientPerLevel > 0 && level % useIngredientPerLevel == 0;
}

// Always a step of 5, whatever useIngredientPerLevel says.
const UsedIngredientUpgrade* MenuCollection::GemFor(int level) const {
  // Levels 5 to 9 give round 0 (stone), 25 to 29 round 4 (emerald), and 30 gives round 5, back to
  // stone. Below level 5 the round is -1, and so is its remainder, which the null return catches.
  int round = level / 5 - 1;
  int gem = round % 5;
  if (gem < 0) return nullptr;
  const UsedIngredientUpgrade* gems[] = {&stoneIngredientUpgrade, &amethystIngredientUpgrade, &sapphireIngredientUpgrade,
                                         &rubyIngredientUpgrade, &emeraldIngredientUpgrade};
  return gems[gem];
}

IngredientData* MenuCollection::GetUsedIngredientData(int level) const {
  const UsedIngredientUpgrade* gem = GemFor(level);
  return gem ? gem->usedIngredient.get() : nullptr;
}

int MenuCollection::GetUsedIngredientAmount(int level) const {
  const UsedIngredientUpgrade* gem = GemFor(level);
  // The amount grows by one after five gems: level 25 adds (5 - 1) / 5 = 0, level 30 adds (6 - 1)
  // / 5 = 1.
  return gem ? gem->defaultAmount + (level / 5 - 1) / 5 : 0;
}

MenuData* MenuCollection::FindByMenuID(int menuID) const {
  // If two dishes share a number, the first in the list wins.
  for (const auto& ref : menuList)
    if (MenuData* dish = ref.get(); dish && dish->menuID == menuID) return dish;
  return nullptr;
}

void MenuCollection::Save(bool /*isAutoSave*/) {
  if (!Save::SaveSystem::Instance) return;
  // Null references are left out, so the saved list can be shorter than menuList.
  std::vector<MenuData*> dishes;
  dishes.reserve(menuList.size());
  for (const auto& ref : menuList)
    if (MenuData* dish = ref.get()) dishes.push_back(dish);
  Save::SaveSystem::Instance->SaveData(Save::SaveKeys::For(kMenuListKey, *this), dishes);
}

void MenuCollection::Load() {
  // Reading the list writes each saved dish's level and flags into the live dish itself.
  std::vector<MenuData*> saved;
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance) saves->LoadData(Save::SaveKeys::For(kMenuListKey, *this), saved);
  // std::clamp needs its upper bound not below the lower one, so a maxMenuLevel under 1 counts as
  // 1.
  const int maxLevel = std::max(maxMenuLevel, 1);
  for (MenuData* dish : saved) {
    if (!dish) continue;
    dish->level = std::clamp(dish->level, 1, maxLevel);  // a damaged level would break every price
    // Only dishes whose number is still in the catalogue unlock their ingredients.
    const MenuData* known = FindByMenuID(dish->menuID);
    if (known && dish->isUnlock) UnlockRawIngredientsOf(*dish);
  }
  // Must follow the reading of the saved flags: dishes already unlocked then return early and are
  // not marked new or reported to the achievements again.
  UnlockDishesOfReachedStationLevels();
}

// Raw entries, and the raw base of an entry one processing step away; nothing deeper, no station.
void MenuCollection::UnlockRawIngredientsOf(const MenuData& dish) const {
  for (const auto& ref : dish.ingredients) {
    IngredientData* raw = dynamic_cast<IngredientData*>(ref.get());
    if (auto* processed = dynamic_cast<ProcessedIngredientData*>(ref.get()))
      raw = dynamic_cast<IngredientData*>(processed->baseIngredientData.get());
    // Sets the flag directly instead of calling UnlockIngredient, which would also raise the saved
    // isNew mark at each load.
    if (raw) raw->isUnlock = true;
  }
}

void MenuCollection::UnlockDishesOfReachedStationLevels() const {
  const CookingStationManageSO* stations = cookingStationManageSo.get();
  if (!stations) return;
  for (const auto& stationRef : stations->cookingStationList) {
    const CookingStationDataSO* station = stationRef.get();
    if (!station) continue;
    // Every level up to the current one counts: a station at level 3 grants the dishes of levels
    // 1, 2 and 3. Levels without a table entry are skipped.
    for (int k = 1; k <= station->level; ++k)
      if (const auto* dishes = station->cookingLevelTable.Find(k))
        for (const auto& dishRef : *dishes)
          if (MenuData* dish = dishRef.get()) dish->UnlockIngredient();
  }
}

void MenuCollection::AddDataToManage(const PackageCookingDatalist& package) {
  // Both lists are emptied first so a repeated import does not add dishes twice; the gems,
  // backgrounds and level limits are not touched.
  menuList.clear();
  foodSubGroupList.clear();
  for (auto* group : package.FoodSubGroupDataList) foodSubGroupList.emplace_back(group);
  for (MenuData* dish : package.MenuDataList) menuList.emplace_back(dish);
}

ZSV_ASSET_WRITER(MenuCollection)
