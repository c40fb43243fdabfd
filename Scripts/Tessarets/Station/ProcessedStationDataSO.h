#pragma once
// A processing (preparation) station kind: turns one ingredient into a processed one. The
// processed ingredients it makes name it; it unlocks nothing itself.
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"

class ProcessedStationDataSO : public BaseStationInCookingZone {
 public:
  // No designer fields of its own: the base reads them all.

  // Buys it when buyable and updates the counters' look; otherwise nothing.
  void Unlock() override;
  // Below the maximum: one level up and the look; at the maximum nothing.
  void UpgradeLevel() override;
  // Row reader: "Max Lv", "PriceUnlock", "PreparationCounterFurniture1", then the levels from the
  // package's ProcessedUpgrade table.
  void InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) override;

 protected:
  void ChangeLookOfPlacedCounters(int lookIndex) override;
};

ZSV_ASSET_SPEC(ProcessedStationDataSO, isCanUnlock, isUnlock, isNewCanUnlock, isNewUnlock, level)
