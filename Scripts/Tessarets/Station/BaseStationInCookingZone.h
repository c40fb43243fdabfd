#pragma once
// A kind of kitchen station (not a placed counter): whether the player may buy it, whether it is
// bought, its level with per-level work time and upgrade price, the prices of each copy of its
// counter, and the levels at which the counters change look. Cooking and processing stations
// derive from it; placed counters point back at their station.
//
// Life: not buyable (isCanUnlock false, level 0) -> buyable (mark isNewCanUnlock) -> bought
// (isUnlock, level 1, mark isNewUnlock) -> upgraded up to maxLevel. Money is the app's business.
#include <string>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/GoogleSheetData/IExtensionCookingData.h"
#include "Scripts/Tessarets/Station/UpgradeProperty.h"

class BaseStationInCookingZone : public zeve::DataAsset, public IExtensionCookingData {
 public:
  bool isCanUnlock = false;     // may be bought (saved)
  bool isUnlock = false;        // bought (saved)
  int priceUnlock = 0;          // purchase price
  bool isNewCanUnlock = false;  // newly-buyable mark
  bool isNewUnlock = false;     // newly-bought mark (saved)
  int level = 0;                // 0 while not bought, then 1..maxLevel (saved)
  int maxLevel = 1;
  std::vector<int> upgradeKitchen;  // levels at which the counters change look, ascending
  // The main counter kind: one sprite per look (upgradeKitchen.size() + 1 of them).
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> furnitureBaseSo;
  std::string furnitureBaseString;  // that counter's asset name
  zeve::LocalizedString furnitureName;
  const zeve::Sprite* stationUISprite = nullptr;
  std::vector<UpgradeProperty> upgradeProperties;  // entry k - 1 belongs to level k
  std::vector<int> priceList;  // entry n: price of the copy placed when n stand; size = copies allowed
  ZEVE_ASSET_FIELDS(isCanUnlock, isUnlock, priceUnlock, isNewCanUnlock, isNewUnlock, level, maxLevel, upgradeKitchen,
                    furnitureBaseSo, furnitureBaseString, furnitureName, stationUISprite, upgradeProperties, priceList)

  // Buys the station when it is buyable and not bought yet: level 1, marked new.
  virtual void Unlock();
  // One level up unless at the maximum.
  virtual void UpgradeLevel();

  bool IsMaxLevel() const { return level >= maxLevel; }
  void SetCanUnlock() {
    isCanUnlock = true;
    isNewCanUnlock = true;
  }
  void SetIsNewCanUnlock() { isNewCanUnlock = false; }
  void SetIsNewUnlock() { isNewUnlock = false; }

  // Money for the next level; at level 0 the first level's price.
  int GetUpgradePrice() const;
  // Work time at the current level; 0 while not bought.
  float GetInteractDuration() const { return GetInteractDuration(level); }
  // Work time at a level; 0 for level 0 or below.
  float GetInteractDuration(int stationLevel) const;
  float GetInitDuration() const;
  // Price of the next counter copy, by the copies standing in the café.
  int GetCurrentPrice() const;
  // Another copy may be placed; with value, a refusal also shows the limit warning.
  bool GetIsLimit(bool value) const;
  // The next level changes the counters' look.
  bool CheckNextLevelIsUpgrade() const;
  // The counter look for the current (or next) level, for the app; null without looks.
  const zeve::Sprite* GetImageFormFurniture(bool isNextLevel) const;
  // Gives every placed counter the look of the current level, when this level changes it.
  void CheckToKitchenToOpenChangeFurniture();
  // Takes the counter kind as the main furniture when its name is furnitureBaseString.
  void AddFurniture(Tessarets::FurnitureData::FurnitureBaseSO* furniture);

  // The look index placed counters show at `stationLevel` (0 before the first look level).
  int LookIndexAt(int stationLevel) const;

 protected:
  // Buy step shared by both kinds; false when nothing changed.
  bool UnlockIfBuyable();
  // Refills upgradeProperties, upgradeKitchen and priceList from a level table: rows named like
  // the station add a level (and a look level when "Upgrade" is "1"), rows named "<name>-Price"
  // add a copy price.
  void ReadUpgradeTable(const nlohmann::ordered_json& table);
  // Hands the look index to this station's placed counters.
  virtual void ChangeLookOfPlacedCounters(int lookIndex) = 0;
};
