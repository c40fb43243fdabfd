/*
 * Links the listed counters and the stations of an import in both directions: a matching counter
 * points at its station, and the station picks its main counter through AddFurniture.
 */
#include "Scripts/Tessarets/Station/CookingCounterManageSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

ZEVE_REGISTER_ASSET(CookingCounterManageSO);

void CookingCounterManageSO::AddDataToManage(const PackageCookingDatalist& package) {
  for (CookingStationDataSO* station : package.CookingStationDataList) {
    if (!station) continue;
    // AddFurniture changes the reference only on a name match, so without this the previous
    // import's counter would stay when none matches now.
    station->furnitureBaseSo = nullptr;
    for (const auto& ref : cookingCounterSOList)
      if (auto* counter = ref.get(); counter && counter->IsSameName(station->name())) {
        counter->cookingStationDataSo = station;
        station->AddFurniture(counter);
      }
  }
  for (ProcessedStationDataSO* station : package.ProcessdStationDataList) {
    if (!station) continue;
    station->furnitureBaseSo = nullptr;
    for (const auto& ref : preparationCounterSoList)
      if (auto* counter = ref.get(); counter && counter->IsSameName(station->name())) {
        counter->processedStationData = station;
        station->AddFurniture(counter);
      }
  }
}
