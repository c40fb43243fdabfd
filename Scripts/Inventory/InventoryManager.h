#pragma once
// Money, stock and the day's tallies. For now only what the day cycle calls; the economy fills
// it in. Operations are virtual so tests can stand a recorder in its place.
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class InventoryManager : public Singleton<InventoryManager> {
 public:
  // Returns every reserved ingredient to stock when the café closes. No stock yet: nothing to do.
  virtual void RefundReserveIngredient() {}
  // Fills the end-of-day summary page, then resets the day's tallies (none yet).
  virtual void SetDailySummary();
};
