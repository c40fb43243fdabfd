#pragma once
// A raw ingredient: a farm product, a gem or an everyday staple. Its stock lives in the
// inventory's entry for it; an infinite one never runs out.
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Tessarets/FoodData/BaseIngredientData.h"
#include "Scripts/Tessarets/GoogleSheetData/IExtensionCookingData.h"

class IngredientData : public BaseIngredientData, public IExtensionCookingData {
 public:
  bool isUnlock = false;  // known to the player; not saved, rebuilt at every load
  bool isNew = false;     // newly unlocked mark (saved)
  int sellPrice = 0;      // paid per unit sold from storage
  bool isStarPrice = false;  // selling pays star points instead of money
  bool isValuable = false;   // counts as unlocked at every load; never animal feed
  bool isInfiniteIngredient = false;  // available in any amount, never taken from stock
  ZEVE_ASSET_FIELDS_WITH_BASE(BaseIngredientData, isUnlock, isNew, sellPrice, isStarPrice, isValuable,
                              isInfiniteIngredient)

  // Infinite, or the inventory's stock entry holds at least `amount` units.
  bool IsAvailable(int amount) override;
  BaseIngredientData* GetBaseIngredientData() override { return this; }
  // Unlocked and marked new, unless it was unlocked already.
  void UnlockIngredient() override;

  // Row reader: "IngredientSprite".
  void InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) override;

  void SetNotNew() { isNew = false; }
  bool IsCheckIngredientAmountForTheMenu(int amount) { return IsAvailable(amount); }
};

ZSV_ASSET_SPEC(IngredientData, isNew)
