#pragma once
// The station catalogue: the live lists of cooking and processing stations that the kitchen app
// shows and the save keeps ("CookingStationManageSO-cookingStationList", "-processedStationList"),
// and the full lists of station kinds a new game starts from.
//
// A load repairs the saved lists: stations that no longer exist, stations without look levels
// and repeats are dropped, every station of the full lists that is missing is appended, the
// lists are sorted by name (always, so the apps show one stable order) and levels above a
// station's maximum come down to it.
#include <string>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Tessarets/GoogleSheetData/IManageDataFromSheet.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

class CookingStationManageSO : public zeve::DataAsset, public IManageDataFromSheet, public Save::ISaveAndLoad {
 public:
  std::vector<zeve::DataAssetRef<CookingStationDataSO>> cookingStationList;
  std::vector<zeve::DataAssetRef<ProcessedStationDataSO>> processedStationList;
  std::vector<zeve::DataAssetRef<CookingStationDataSO>> cookingStationInitList;
  std::vector<zeve::DataAssetRef<ProcessedStationDataSO>> processedStationInitList;
  ZEVE_ASSET_FIELDS(cookingStationList, processedStationList, cookingStationInitList, processedStationInitList)

  // Cooking stations, then processing stations: the app's order.
  std::vector<BaseStationInCookingZone*> GetAllStation() const;
  // The words of itemName without the last one ("Big Oven Lv" -> "Big Oven").
  static std::string GetCookingStationName(const std::string& itemName);

  // The import: the full lists and the level tables from the package (the live lists take them
  // at the next new game).
  void AddDataToManage(const PackageCookingDatalist& package) override;
  void NewGameInitData() override;
  void Save(bool isAutoSave) override;
  void Load() override;
};

ZSV_ASSET_ID_SPEC(CookingStationManageSO)
