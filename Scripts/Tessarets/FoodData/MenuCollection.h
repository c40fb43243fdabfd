#pragma once
// The dish catalogue: every dish in designer order, the sub-groups, the gems dish upgrades take,
// and the saved section of the dishes' levels and flags ("MenuCollection-menuList").
//
// Load runs after the inventory and the station catalogue have loaded: it unlocks again the raw
// ingredients of unlocked dishes and every dish a reached cooking-station level grants.
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Tessarets/GoogleSheetData/IManageDataFromSheet.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FoodData/UsedIngredientUpgrade.h"
#include "Scripts/Tessarets/FoodSubGroup/FoodSubGroupDataSO.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"

class MenuCollection : public zeve::DataAsset, public IManageDataFromSheet, public Save::ISaveAndLoad {
 public:
  static constexpr int kDefaultMaxMenuLevel = 100;

  std::vector<zeve::DataAssetRef<MenuData>> menuList;
  std::vector<zeve::DataAssetRef<Tessarets::FoodSubGroup::FoodSubGroupDataSO>> foodSubGroupList;
  std::vector<const zeve::Sprite*> bigFoodBackground;  // large, medium, small
  zeve::DataAssetRef<CookingStationManageSO> cookingStationManageSo;
  int maxMenuLevel = kDefaultMaxMenuLevel;
  int useIngredientPerLevel = 5;
  UsedIngredientUpgrade stoneIngredientUpgrade, amethystIngredientUpgrade, sapphireIngredientUpgrade,
      rubyIngredientUpgrade, emeraldIngredientUpgrade;
  ZEVE_ASSET_FIELDS(menuList, foodSubGroupList, bigFoodBackground, cookingStationManageSo, maxMenuLevel,
                    useIngredientPerLevel, stoneIngredientUpgrade, amethystIngredientUpgrade, sapphireIngredientUpgrade,
                    rubyIngredientUpgrade, emeraldIngredientUpgrade)

  const zeve::Sprite* GetBigFoodBackground(MenuBackGroundSize size) const;
  // At least one dish is unlocked and on the menu.
  bool IsHaveServingMenu() const;

  // Upgrading from this level takes a gem (every useIngredientPerLevel levels).
  bool IsUseIngredientToUpgrade(int level) const;
  // The gem and amount an upgrade from this level takes: stone, amethyst, sapphire, ruby,
  // emerald in turn every 5 levels, one unit more each round; none below level 5.
  IngredientData* GetUsedIngredientData(int level) const;
  int GetUsedIngredientAmount(int level) const;

  // The dish with this number, or null.
  MenuData* FindByMenuID(int menuID) const;

  // The import: the package's sub-groups and dishes, in package order, replace both lists.
  void AddDataToManage(const PackageCookingDatalist& package) override;
  void NewGameInitData() override {}
  void Save(bool isAutoSave) override;
  void Load() override;

 private:
  const UsedIngredientUpgrade* GemFor(int level) const;
  void UnlockRawIngredientsOf(const MenuData& dish) const;
  void UnlockDishesOfReachedStationLevels() const;
};

ZSV_ASSET_ID_SPEC(MenuCollection)
