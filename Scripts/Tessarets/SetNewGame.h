#pragma once
// SetNewGame: the starting state of every catalogue asset. A new game resets stock, unlocks,
// station levels, colour choices, the employee team and the outfit parts from the designer
// lists below (later lists override earlier ones), and a game that skips the tutorial gets its
// starting package. Every step logs its banner and its parts, whatever the debug switch says.
//
// An unset entry of a list is logged and skipped, so a designer slip never stops the reset
// halfway.
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/LevelData/LevelManageSO.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

class SetNewGame : public zeve::DataAsset {
 public:
  template <class T>
  using Refs = std::vector<zeve::DataAssetRef<T>>;

  zeve::DataAssetRef<InventorySO> inventorySo;
  Refs<IngredientData> infiniteIngredientList;
  Refs<IngredientData> unlockIngredientList;
  zeve::DataAssetRef<MenuCollection> menuCollection;
  Refs<MenuData> unlockMenuList;
  Refs<CookingStationDataSO> cookingStationDataSoList;
  Refs<CookingStationDataSO> unlockCookingStationDataSoList;
  Refs<ProcessedStationDataSO> processedStationDataSoList;
  Refs<ProcessedStationDataSO> isUnlockProcessedStationDataSoList;
  zeve::DataAssetRef<EmployeeTeamSO> employeeTeam;
  int refilledTaskAmount = 0;
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureManageSo> furnitureManageSo;
  Refs<Tessarets::FurnitureData::FurnitureBaseSO> setIsUnlockFurnitureList;
  zeve::DataAssetRef<Tessarets::LevelData::LevelManageSO> levelManageSO;
  Refs<Tessarets::LevelData::TileBaseSO> setIsUnlockLevelList;
  zeve::DataAssetRef<Tessarets::EmployeeData::EmployeeAppearanceSO> employeeAppearanceSo;
  Refs<Tessarets::EmployeeData::EmployeeAnimationPartData> unlockPartDataList;
  Refs<Tessarets::EmployeeData::EmployeeAnimationPartData> setIsCanUnlockPartDataList;
  zeve::DataAssetRef<CookingStationDataSO> skipTutorialLvCookingStationDataSo;
  zeve::DataAssetRef<ProcessedStationDataSO> skipTutorialLvProcessedStationDataSo;
  zeve::DataAssetRef<ProcessedStationDataSO> skipTutorialCanUnlockProcessedStationDataSo;
  zeve::DataAssetRef<IngredientData> skipTutorialUnlockIngredientData;
  zeve::DataAssetRef<MenuData> skipTutorialUnlockMenuData;
  int skipTutorialMoneyAmount = 0;
  ZEVE_ASSET_FIELDS(inventorySo, infiniteIngredientList, unlockIngredientList, menuCollection, unlockMenuList,
                    cookingStationDataSoList, unlockCookingStationDataSoList, processedStationDataSoList,
                    isUnlockProcessedStationDataSoList, employeeTeam, refilledTaskAmount, furnitureManageSo,
                    setIsUnlockFurnitureList, levelManageSO, setIsUnlockLevelList, employeeAppearanceSo,
                    unlockPartDataList, setIsCanUnlockPartDataList, skipTutorialLvCookingStationDataSo,
                    skipTutorialLvProcessedStationDataSo, skipTutorialCanUnlockProcessedStationDataSo,
                    skipTutorialUnlockIngredientData, skipTutorialUnlockMenuData, skipTutorialMoneyAmount)

  // Puts every data asset back to its new-game state.
  virtual void NewGameInit() { OneClick(); }
  // The eight steps in order, then "========== Finish ==========".
  void OneClick();
  void SetInventory();
  void SetAllMenu();
  void SetCookingStation();
  void SetProcessedStation();
  void SetEmployeeTeam();
  void SetFurnitureManageSo();
  void SetLevelManageSo();
  void SetEmployeeAppearancePartData();
  // The starting package of a game without the tutorial.
  void SkipTutorial();
};
