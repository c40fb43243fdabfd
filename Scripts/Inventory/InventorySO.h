#pragma once
// The player's purse and pantry: money, the tip jar, star points, the stock (one entry per raw
// ingredient, in catalogue order) and the zone expansion levels. The manager changes them; this
// asset holds them, saves them and prices the formula-priced expansion step.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Building/Zone/ShopZone.h"
#include "Scripts/Inventory/IngredientDataGroup.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Tessarets/GoogleSheetData/IManageDataFromSheet.h"

class BaseIngredientData;
class ProcessedIngredientData;

class InventorySO : public zeve::DataAsset, public IManageDataFromSheet, public Save::ISaveAndLoad {
 public:
  static constexpr int kMaxStock = 9999;

  int money = 5000;
  int tipMoney = 0;
  int starPoint = 0;
  std::vector<int> tipStageList = {100, 500};
  std::vector<IngredientDataGroup> allIngredientData;
  // Rebuilt by the import, or from the catalogue when no import ran; read through
  // GetProcessedIngredientsFrom.
  std::map<BaseIngredientData*, std::vector<ProcessedIngredientData*>> allProcessedIngredientData;
  int limitActiveEmployee = 30;
  int limitFreelanceEmployee = 10;
  int expandFarmLevel = 0, expandDinerLevel = 0, expandKitchenLevel = 0;
  int priceToExpand = 1000;
  int sizeOfZoneToExpand = 6;
  int sizeOfZoneToExpandKitchen = 4;
  int maxLevelFarmExpand = 10, maxLevelKitchenLevelExpand = 5, maxLevelDinnerExpand = 10;
  int initMoney = 5000;
  ZEVE_ASSET_FIELDS(money, tipMoney, starPoint, tipStageList, allIngredientData, limitActiveEmployee,
                    limitFreelanceEmployee, expandFarmLevel, expandDinerLevel, expandKitchenLevel, priceToExpand,
                    sizeOfZoneToExpand, sizeOfZoneToExpandKitchen, maxLevelFarmExpand, maxLevelKitchenLevelExpand,
                    maxLevelDinnerExpand, initMoney)

  // The ingredient's stock entry, or null.
  IngredientDataGroup* GetIngredientDataGroup(const IngredientData* ingredient);

  // The money sign rule: a negative balance becomes its absolute value.
  void SetMoneyPositive();
  // Every reserved unit back into stock (clamped).
  void ReturnAllReservations();

  // The zone's bought level and its highest level. Throws std::out_of_range for an unknown zone.
  void GetExpandLevel(Zone::ShopZone zone, int& expandLevel, int& maxExpandLevel) const;
  // One more level for the zone, then the expansion achievement. Throws for an unknown zone.
  void ExpandZoneLevel(Zone::ShopZone zone);
  // Every zone is at its highest level.
  bool CheckIsMaxExpansion() const;
  // Price of the zone's next formula-priced step: ceil(mult^level * priceToExpand), halved past
  // the middle level; none once the zone is at (or somehow past) its highest level.
  std::optional<int> GetExpandPrice(Zone::ShopZone zone, float pricePowMult) const;
  // Columns one step adds to the zone.
  int GetExpandSize(Zone::ShopZone zone) const;

  void InitValue();
  void NewGameInitData() override { InitValue(); }
  // A save other than the end-of-day one puts reserved units back first, so the file holds the
  // whole stock.
  void Save(bool isAutoSave) override;
  void Load() override;
  // The import: one stock entry per raw ingredient of the package, in its order (an ingredient
  // stocked before keeps its amounts, a new one starts at 0); a package without raw ingredients
  // changes nothing.
  void AddDataToManage(const PackageCookingDatalist& package) override;
  // The processed ingredients made from `base`, in import (else catalogue) order; null when none.
  const std::vector<ProcessedIngredientData*>* GetProcessedIngredientsFrom(const BaseIngredientData* base);

 private:
  int* LevelOf(Zone::ShopZone zone);
  std::uint32_t processedGeneration_ = 0;  // the catalogue the map was built from (0: none)
};

ZSV_ASSET_ID_SPEC(InventorySO)
