/*
 * Decides whether a dish can be sold, works out its prices, and handles its upgrades, unlocking
 * and import from a sheet row. A sale needs the player's switches, stock for the whole recipe and
 * the right stations in the kitchen; stock questions go through each ingredient to its root. The
 * level drives the prices and is capped by the catalogue that the menu manager holds. Unlocking
 * passes on to the ingredients and then tells the achievements.
 */
#include "Scripts/Tessarets/FoodData/MenuData.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_ASSET(MenuData);
ZEVE_ASSET_FIELDS_DEFINE(MenuData, menuID, menuName, foodSubGroupDataSo, cookingStationDataSo, ingredients, level,
                         basePrice, foodSprite, dishSprite, bigFoodSprite, backgroundSize, cookDuration, eatingDuration,
                         isAvailableForSale, isUnlock, isNew, isFavorite)

namespace {

// ceil(x / 10) in whole numbers, for either sign.
long long CeilTenth(long long x) { return x >= 0 ? (x + 9) / 10 : -((-x) / 10); }

// Prices are computed in long long and held at the int limits here, so an extreme level or base
// price cannot wrap around.
int ToPrice(long long value) { return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX)); }

}  // namespace

bool MenuData::IsAvailableForSale() {
  // The two flags come first, so a locked or switched-off dish skips the ingredient and station
  // searches.
  return isAvailableForSale && isUnlock && IsEnoughIngredient() && IsHaveStationToCook();
}

bool MenuData::IsEnoughIngredient() {
  bool everyEntry = true;
  for (const auto& ref : ingredients) {
    BaseIngredientData* entry = ref.get();
    IngredientData* root = BaseIngredientData::RootOf(entry);
    // Checks each entry alone for one unit and proves that each has a root; the second pass relies
    // on that when it calls root->IsAvailable.
    if (!entry || !root || !entry->IsAvailable(1)) everyEntry = false;
  }
  if (!everyEntry) return false;
  // Each root once, at its first entry, for all its entries together; a dish lists a handful of
  // entries, so counting in place beats building a list (customers ask this many times a group).
  for (size_t i = 0; i < ingredients.size(); ++i) {
    IngredientData* root = BaseIngredientData::RootOf(ingredients[i].get());
    bool seen = false;
    // A root found at an earlier entry was already checked with its full count.
    for (size_t j = 0; j < i && !seen; ++j) seen = BaseIngredientData::RootOf(ingredients[j].get()) == root;
    if (seen) continue;
    int count = 0;
    // For entries with roots A, B, A the first step counts 2 and asks for two units of A at once;
    // a stock of one passes the first pass but fails here. Counting can start at i because no
    // earlier entry has this root.
    for (size_t k = i; k < ingredients.size(); ++k) count += BaseIngredientData::RootOf(ingredients[k].get()) == root;
    if (!root->IsAvailable(count)) return false;
  }
  return true;
}

bool MenuData::IsHaveStationToCook() {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  const CookingStationDataSO* station = cookingStationDataSo.get();
  // A missing registry or a dish without a station counts as not cookable.
  if (!registry || !station || !registry->GetIsThisStationInKitchen(station)) return false;
  for (const auto& ref : ingredients) {
    auto* processed = dynamic_cast<ProcessedIngredientData*>(ref.get());
    // Raw entries need no station of their own.
    if (!processed) continue;
    const ProcessedStationDataSO* processing = processed->processedStationData.get();
    if (!processing || !registry->GetIsThisStationInKitchen(processing)) return false;
  }
  return true;
}

// True means that the raw ingredients looked at are all infinite, which also holds for an empty
// recipe. A null entry gives false.
bool MenuData::IsFiniteIngredient() {
  for (const auto& ref : ingredients) {
    const IngredientData* looked = dynamic_cast<IngredientData*>(ref.get());
    if (auto* processed = dynamic_cast<ProcessedIngredientData*>(ref.get())) {
      looked = dynamic_cast<IngredientData*>(processed->baseIngredientData.get());
      if (!looked) continue;  // made from another processed ingredient: not looked at
    }
    if (!looked || !looked->isInfiniteIngredient) return false;
  }
  return true;
}

int MenuData::GetCurrentPrice() const {
  // At level 4 with basePrice 15 the surcharge is 3 * 15 = 45, a tenth rounded up is 5, and the
  // price is 20. Level 1 adds nothing.
  return ToPrice(basePrice + CeilTenth(static_cast<long long>(level - 1) * basePrice));
}

int MenuData::GetNextLevelPrice() const {
  // The current price formula one level on: 4 * 15 = 60 adds 6, giving 21. The level cap is not
  // checked, so a dish at the top level still gets a figure.
  return ToPrice(basePrice + CeilTenth(static_cast<long long>(level) * basePrice));
}

// Level 4 with basePrice 15 costs 600. The cast comes first so that the whole product is computed
// in long long.
int MenuData::GetUpgradePrice() const { return ToPrice(static_cast<long long>(level) * basePrice * 10); }

int MenuData::MaxMenuLevel() {
  // Without a menu manager, or with one that has no catalogue, the default limit applies.
  if (MenuManager* manager = MenuManager::Instance)
    if (const MenuCollection* catalogue = manager->menuForSell.get()) return catalogue->maxMenuLevel;
  return MenuCollection::kDefaultMaxMenuLevel;
}

bool MenuData::IsCanUpgrade() const { return level < MaxMenuLevel(); }

// Changes the level only; taking the money and any gem is up to the caller.
void MenuData::UpgradeMenu() { level = std::min(level + 1, MaxMenuLevel()); }

void MenuData::UnlockIngredient() {
  // Station levels and rewards can both grant the same dish; only the first call marks it new,
  // logs it and raises the event.
  if (isUnlock) return;
  isUnlock = true;
  isNew = true;
  zeve::Log::Info("UnlockMenu : " + name());
  for (const auto& ref : ingredients)
    if (BaseIngredientData* entry = ref.get()) entry->UnlockIngredient();
  // Raised last, so listeners find the dish and its ingredients already unlocked.
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Unlock, {});
}

void MenuData::ClaimReward(bool isNotification) {
  UnlockIngredient();
  // The window gets the dish even if it was unlocked before the reward.
  if (!isNotification) return;
  if (UIPhone* phone = UIPhone::Instance)
    if (NewMenuUI* window = phone->newMenuUI.get()) window->SetMenuData({this});
}

void MenuData::InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) {
  const auto& row = item.second;
  using P = PackageCookingDatalist;
  sheet::Int(row, "No", menuID);
  foodSprite = P::SpriteByName(cookingDatalist.FoodSprite, sheet::Text(row, "FoodSprite"));
  dishSprite = P::SpriteByName(cookingDatalist.DishSprite, sheet::Text(row, "DishSprite"));
  cookingStationDataSo = P::ByName(cookingDatalist.CookingStationDataList, sheet::Text(row, "CookingCounter"));
  foodSubGroupDataSo = P::ByName(cookingDatalist.FoodSubGroupDataList, sheet::Text(row, "FoodSupGroup"));
  sheet::Float(row, "CookDuration", cookDuration);
  sheet::Float(row, "EatingDuration", eatingDuration);
  sheet::Int(row, "BasePrice", basePrice);
  // Emptied first so that importing the row again does not double the recipe.
  ingredients.clear();
  if (row.is_object())
    for (auto it = row.begin(); it != row.end(); ++it) {
      const std::string& column = it.key();
      // Any column with "Ingredient" in its name counts as a recipe cell unless it also contains
      // "Total". The same ingredient in two cells gives two entries, which IsEnoughIngredient
      // counts as two units.
      if (column.find("Ingredient") == std::string::npos || column.find("Total") != std::string::npos) continue;
      if (BaseIngredientData* entry = P::ByName(cookingDatalist.AllIngredientDataList, sheet::Text(row, column)))
        ingredients.emplace_back(entry);
    }
  bigFoodSprite = P::SpriteByName(cookingDatalist.FoodSprite, sheet::Text(row, "BigFoodSprite"));
  const std::string background = sheet::Text(row, "BigFoodBackground");
  // Any other text leaves backgroundSize as it was.
  if (background == "Large") backgroundSize = MenuBackGroundSize::Large;
  if (background == "Medium") backgroundSize = MenuBackGroundSize::Medium;
  if (background == "Small") backgroundSize = MenuBackGroundSize::Small;
}

ZSV_ASSET_WRITER(MenuData)
