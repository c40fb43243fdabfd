#pragma once
// Money, stock and the day's tallies. For now: the stock questions the dish rules ask, the
// reservations a customer's dish makes and pays, and what the day cycle calls; the economy fills
// in the rest. The day cycle's calls are virtual so tests can stand a recorder in their place.
//
// A dish entry takes its unit from the stock entry of its chain's root raw ingredient, for a
// processed ingredient made from another processed one too: availability, reservation and the
// amount shown all count against the same entry.
#include "Engine/Core/Action.h"
#include "Engine/Data/AssetRef.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class BaseIngredientData;
class MenuData;

class InventoryManager : public Singleton<InventoryManager> {
 public:
  static constexpr int kMaxStock = 9999;

  zeve::AssetRef<InventorySO> inventorySO;  // designer: the inventory asset
  zeve::Action<> updateAvailableMenu;       // stock or reservations changed
  ZEVE_FIELDS(inventorySO)

  // The raw ingredient's entry holds at least `amount` units (infinite ones are answered by the
  // ingredient before it asks).
  bool CheckAvailable(const IngredientData* ingredient, int amount);
  // The stock entry an ingredient draws on: its own, or its chain root's; null for none.
  IngredientDataGroup* GetIngredientDataGroup(BaseIngredientData* ingredient);
  // Units on hand of the entry it draws on (999 when infinite); -1 for none.
  int GetAvailableIngredientAmount(BaseIngredientData* ingredient);
  // One unit per entry of the dish is promised (an empty entry promises nothing).
  void ReserveIngredient(MenuData* dish);
  // The dish was paid: its promises are kept (the units left stock when reserved).
  void UseReserveIngredient(MenuData* dish);

  // Returns every reserved unit to stock when the café closes.
  virtual void RefundReserveIngredient();
  // Fills the end-of-day summary page, then resets the day's tallies (none yet).
  virtual void SetDailySummary();
};
