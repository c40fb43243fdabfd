#pragma once
// A cooking station kind: the dishes each level grants. Buying or upgrading it unlocks that
// level's dishes and shows them in the new-dish window.
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/OrderedMap.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"

class CookingStationDataSO : public BaseStationInCookingZone {
 public:
  // Level -> the dishes that reaching it grants, in designer order.
  zeve::OrderedMap<int, std::vector<zeve::DataAssetRef<MenuData>>> cookingLevelTable;
  bool isSelect = false;  // the menu app lists this station's dishes; not saved
  ZEVE_ASSET_FIELDS_WITH_BASE(BaseStationInCookingZone, cookingLevelTable, isSelect)

  // Buys it when buyable (a station that is not buyable is left alone), then grants the
  // current level's dishes, logs "Unlock : " and updates the counters' look.
  void Unlock() override;
  // Below the maximum: one level up, that level's dishes, "UpgradeLevel : " and the look.
  // At the maximum nothing happens (the new-dish window does not open again).
  void UpgradeLevel() override;
  // Unlocks the current level's dishes and hands them to the new-dish window.
  void UpdateUnlockIngredient();
  // Row reader: "Max Lv", "PriceUnlock", "CookingCounterFurniture1" (and buyable, not selected),
  // then the levels from the package's CookingUpgrade table.
  void InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) override;

  // The first dish the next level grants; null at the maximum or when it grants none.
  MenuData* GetNextMenu() const;
  // The first level (in table order) that grants the dish; 0 for none.
  int GetUnlockMenuLevel(const MenuData* menu) const;
  void ClearItemToCookingTable() { cookingLevelTable.Clear(); }
  void AddItemToCookingTable(int cookingLevel, MenuData* menu) { cookingLevelTable[cookingLevel].push_back(menu); }

 protected:
  void ChangeLookOfPlacedCounters(int lookIndex) override;
};

ZSV_ASSET_SPEC(CookingStationDataSO, isCanUnlock, isUnlock, isNewUnlock, level)
