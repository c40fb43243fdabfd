#pragma once
// A dish: what it is cooked from and where, its level and prices, and the player's switches
// (unlocked, on the menu, favourite, new). The flags and the level are live game state, saved by
// the dish catalogue; price and recipe are designer data and never saved.
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Quest/IReward.h"
#include "Scripts/Tessarets/FoodData/BaseIngredientData.h"
#include "Scripts/Tessarets/FoodSubGroup/FoodSubGroupDataSO.h"
#include "Scripts/Tessarets/GoogleSheetData/IExtensionCookingData.h"

class CookingStationDataSO;

// Which background the large picture of a dish stands on.
enum class MenuBackGroundSize { Large = 0, Medium = 1, Small = 2 };
NLOHMANN_JSON_SERIALIZE_ENUM(MenuBackGroundSize, {{MenuBackGroundSize::Large, "Large"},
                                                  {MenuBackGroundSize::Medium, "Medium"},
                                                  {MenuBackGroundSize::Small, "Small"}})

class MenuData : public zeve::DataAsset, public IExtensionCookingData, public IReward {
 public:
  int menuID = 0;  // saved dishes are matched to the catalogue by it
  zeve::LocalizedString menuName;
  zeve::DataAssetRef<Tessarets::FoodSubGroup::FoodSubGroupDataSO> foodSubGroupDataSo;
  zeve::DataAssetRef<CookingStationDataSO> cookingStationDataSo;
  // One unit per entry: an ingredient listed twice needs two.
  std::vector<zeve::DataAssetRef<BaseIngredientData>> ingredients;
  int level = 1;  // 1..the catalogue's maxMenuLevel (saved)
  int basePrice = 10;  // price at level 1
  const zeve::Sprite* foodSprite = nullptr;     // the dish in the world
  const zeve::Sprite* dishSprite = nullptr;     // the empty dish
  const zeve::Sprite* bigFoodSprite = nullptr;  // the dish windows' large picture
  MenuBackGroundSize backgroundSize = MenuBackGroundSize::Large;
  float cookDuration = 3;    // seconds, added to the station's work time
  float eatingDuration = 8;  // seconds, base of a customer's eating time
  bool isAvailableForSale = true;  // the player's on-the-menu switch (saved)
  bool isUnlock = false;           // saved
  bool isNew = false;              // saved
  bool isFavorite = false;         // saved
  ZEVE_ASSET_FIELDS_DECLARED()

  // Row reader: "No", the sprites, "CookingCounter", "FoodSupGroup", the durations, "BasePrice",
  // every non-empty "...Ingredient..." cell (not "Total") in column order, "BigFoodSprite",
  // "BigFoodBackground".
  void InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) override;

  // On the menu, unlocked, enough ingredients, and its stations stand in the café.
  bool IsAvailableForSale();
  // Every entry is available, and every root raw ingredient covers all entries ending in it.
  bool IsEnoughIngredient();
  // A counter of its cooking station, and of each direct processed entry's station, is placed.
  bool IsHaveStationToCook();
  // Every raw ingredient it uses (directly or one processing step away) is infinite.
  bool IsFiniteIngredient();

  int GetCurrentPrice() const;    // basePrice + ceil((level - 1) * basePrice / 10)
  int GetNextLevelPrice() const;  // basePrice + ceil(level * basePrice / 10)
  int GetUpgradePrice() const;    // level * basePrice * 10
  bool IsCanUpgrade() const;      // below the catalogue's maxMenuLevel
  void UpgradeMenu();             // one level up, never past maxMenuLevel

  // Unlocks the dish and its ingredients, once; raises the Unlock achievement event.
  void UnlockIngredient();
  // A quest reward: unlocks it; with isNotification also shows it in the new-dish window.
  void ClaimReward(bool isNotification) override;
  bool GetIsUnlock() const override { return isUnlock; }
  void SetNotNew() { isNew = false; }

  // The highest dish level: the menu manager's catalogue's, else the catalogue default.
  static int MaxMenuLevel();
};

ZSV_ASSET_SPEC(MenuData, level, isAvailableForSale, isUnlock, isNew, isFavorite)
