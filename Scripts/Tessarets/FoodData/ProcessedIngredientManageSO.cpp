/*
 * Rebuilds the map from station to ingredients out of the import package, collecting for each
 * station the processed ingredients that point at it, in package order.
 */
#include "Scripts/Tessarets/FoodData/ProcessedIngredientManageSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

ZEVE_REGISTER_ASSET(ProcessedIngredientManageSO);

void ProcessedIngredientManageSO::AddDataToManage(const PackageCookingDatalist& package) {
  // Emptied first so that a repeated import keeps no entry of an earlier package.
  processedStationForIngredient.Clear();
  for (ProcessedStationDataSO* station : package.ProcessdStationDataList) {
    std::vector<zeve::DataAssetRef<ProcessedIngredientData>> made;
    for (ProcessedIngredientData* p : package.ProcessedIngredientDataList)
      if (p && p->processedStationData.get() == station) made.emplace_back(p);
    processedStationForIngredient.Add(station, std::move(made));
  }
}
