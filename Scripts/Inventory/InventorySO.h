#pragma once
// The player's inventory asset. For now only the stock: one entry per raw ingredient, in
// catalogue order. Money, stars and zone levels come with the economy.
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Scripts/Inventory/IngredientDataGroup.h"
#include "Scripts/Tessarets/GoogleSheetData/IManageDataFromSheet.h"

class InventorySO : public zeve::DataAsset, public IManageDataFromSheet {
 public:
  std::vector<IngredientDataGroup> allIngredientData;
  ZEVE_ASSET_FIELDS(allIngredientData)

  // The ingredient's stock entry, or null.
  IngredientDataGroup* GetIngredientDataGroup(const IngredientData* ingredient);

  // The import: one stock entry per raw ingredient of the package, in its order (amounts 0 for
  // an ingredient not stocked before); a package without raw ingredients changes nothing.
  void AddDataToManage(const PackageCookingDatalist& package) override;
};
