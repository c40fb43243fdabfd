#pragma once
// The spreadsheet import's settings: which sheets it reads, which asset class each sheet's rows
// become, where new assets are written and where their pictures are found. Every value is
// designer data; the addresses stay empty in shipped data (no address is built in).
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Scripts/Tessarets/GoogleSheetData/AllManageSOUsingDataFromSheetSO.h"

// One sheet of rows. FolderPath is the designer file under Data/Assets/ that new assets of the
// sheet go to, SpriteFolderPath a folder under Assets/ searched for the pictures the rows name,
// Script the asset class a new row becomes.
struct MenuGoogleSheet {
  std::string SheetName;
  std::string FolderPath;
  std::string SpriteFolderPath;
  std::string Script;
  bool operator==(const MenuGoogleSheet&) const = default;
};
void to_json(nlohmann::json& j, const MenuGoogleSheet& s);
void from_json(const nlohmann::json& j, MenuGoogleSheet& s);

class GoogleSheetSaveData : public zeve::DataAsset {
 public:
  std::string googleSheetPath;           // the cooking spreadsheet's address
  std::string googleSheetPlantPath;      // the farm spreadsheet's
  std::string googleSheetFurniturePath;  // the furniture spreadsheet's
  std::string menuSheetName;             // which station level grants which dish
  MenuGoogleSheet cookingStation, ProcessStation, FoodSubGroup, Ingredient, Menu;
  // Processed ingredients are a sheet of their own here (the editor kept them beside the raw ones).
  MenuGoogleSheet ProcessedIngredient;
  std::string spriteFolderPath;            // dish pictures (the food on its own)
  std::string dishSpriteFolderPath;        // dish pictures on their plates
  std::string ingredientSpriteFolderPath;  // ingredient pictures
  std::string ProcessedIngredientScript;   // the class of a new processed ingredient
  std::string upgradeCookingNameSheet, upgradeProcessedNameSheet;  // the station level sheets
  MenuGoogleSheet PlantData, AnimalData, CarpetData, ChairData, DishDeliverData, FloorDecorationAnimationData,
      FloorDecorationFurnitureData, FloorDecorationLightData, FoodDeliverData, LobbyCounterData, TableData,
      WallDecorationData, WindowData;
  zeve::DataAssetRef<AllManageSOUsingDataFromSheetSO> AllManageSoUsingDataFromSheetSo;
  ZEVE_ASSET_FIELDS(googleSheetPath, googleSheetPlantPath, googleSheetFurniturePath, menuSheetName, cookingStation,
                    ProcessStation, FoodSubGroup, Ingredient, Menu, ProcessedIngredient, spriteFolderPath,
                    dishSpriteFolderPath, ingredientSpriteFolderPath, ProcessedIngredientScript,
                    upgradeCookingNameSheet, upgradeProcessedNameSheet, PlantData, AnimalData, CarpetData, ChairData,
                    DishDeliverData, FloorDecorationAnimationData, FloorDecorationFurnitureData,
                    FloorDecorationLightData, FoodDeliverData, LobbyCounterData, TableData, WallDecorationData,
                    WindowData, AllManageSoUsingDataFromSheetSo)

  // The furniture sheets, in the order they are read.
  std::vector<const MenuGoogleSheet*> FurnitureSheets() const {
    return {&CarpetData,       &ChairData, &DishDeliverData,    &FloorDecorationAnimationData,
            &FloorDecorationFurnitureData, &FloorDecorationLightData, &FoodDeliverData,
            &LobbyCounterData, &TableData, &WallDecorationData, &WindowData};
  }
};
