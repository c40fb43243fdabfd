/*
 * Declares the component that moves a pointing hand over the phone's controls, and the list of
 * stages that say which control it goes to. Two fields carry state between calls: the remembered
 * stage and the control last pointed at; the others are set by the designer. A UITutorialPage
 * opens the arrow at its own stage from OpenPage and closes it from ClosePage, so the arrow
 * follows the pages and does not decide the order of the tutorial itself.
 */
#pragma once
// The tutorial's pointing hand: shown beside or on the control the player must press next. It
// remembers the tutorial stage it was opened at; the two station-tab stages point at a tab
// without replacing that stage, so a later OpenPointArrow() goes back to it. A stage whose
// control is not there leaves the arrow where it is.
#include <cstdint>
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/JsonMacros.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

// Declared at global scope, outside namespace UI. Moving this line into a namespace would declare
// a different type, and the SceneRef below would no longer refer to the phone.
class UIPhone;

// Blank is 20 but not the highest value: OpenTutorialDescription, PlacingATable and PlacingChairs
// follow as 21 to 23, so a test such as "below Blank" would miss them. A new stage also needs a
// pair in the JSON list below. That macro does not fail on a name it lacks: it falls back to the
// first pair, so a misspelt stage in the data loads as OpenMenuButton, and a value without a pair
// is written out under that name too.
enum class PointArrowTutorial : std::int32_t {
  OpenMenuButton = 0,
  OpenFarm = 1,
  PlantingCoffeeBeans = 2,
  ExistingTheMenu1 = 3,
  OpeningTheKitchenMenu = 4,
  TypeKitchenUpgrade = 5,
  TypeKitchenBuilding = 6,
  UnlockingTheCoffeeMaker1 = 7,
  UnlockingTheMill1 = 8,
  UpgradeTheCoffeeMaker1 = 9,
  PlacingTheCoffeeMaker1 = 10,
  PlacingTheCoffeeMaker2 = 11,
  PlacingTheMill = 12,
  PlacingAFoodDeliveryStation1 = 13,
  ExistingTheMenu2 = 14,
  OpeningTheDecorationMenu = 15,
  PlacingAFoodDeliveryStation2 = 16,
  PlacingADishDeliveryStation = 17,
  PlacingADoor = 18,
  OpenRestaurant = 19,
  Blank = 20,
  OpenTutorialDescription = 21,
  PlacingATable = 22,
  PlacingChairs = 23,
};
std::string_view ToString(PointArrowTutorial stage);
// Designer data names the stages.
NLOHMANN_JSON_SERIALIZE_ENUM(PointArrowTutorial, {{PointArrowTutorial::OpenMenuButton, "OpenMenuButton"}, {PointArrowTutorial::OpenFarm, "OpenFarm"}, {PointArrowTutorial::PlantingCoffeeBeans, "PlantingCoffeeBeans"}, {PointArrowTutorial::ExistingTheMenu1, "ExistingTheMenu1"}, {PointArrowTutorial::OpeningTheKitchenMenu, "OpeningTheKitchenMenu"}, {PointArrowTutorial::TypeKitchenUpgrade, "TypeKitchenUpgrade"}, {PointArrowTutorial::TypeKitchenBuilding, "TypeKitchenBuilding"}, {PointArrowTutorial::UnlockingTheCoffeeMaker1, "UnlockingTheCoffeeMaker1"}, {PointArrowTutorial::UnlockingTheMill1, "UnlockingTheMill1"}, {PointArrowTutorial::UpgradeTheCoffeeMaker1, "UpgradeTheCoffeeMaker1"}, {PointArrowTutorial::PlacingTheCoffeeMaker1, "PlacingTheCoffeeMaker1"}, {PointArrowTutorial::PlacingTheCoffeeMaker2, "PlacingTheCoffeeMaker2"}, {PointArrowTutorial::PlacingTheMill, "PlacingTheMill"}, {PointArrowTutorial::PlacingAFoodDeliveryStation1, "PlacingAFoodDeliveryStation1"}, {PointArrowTutorial::ExistingTheMenu2, "ExistingTheMenu2"}, {PointArrowTutorial::OpeningTheDecorationMenu, "OpeningTheDecorationMenu"}, {PointArrowTutorial::PlacingAFoodDeliveryStation2, "PlacingAFoodDeliveryStation2"}, {PointArrowTutorial::PlacingADishDeliveryStation, "PlacingADishDeliveryStation"}, {PointArrowTutorial::PlacingADoor, "PlacingADoor"}, {PointArrowTutorial::OpenRestaurant, "OpenRestaurant"}, {PointArrowTutorial::Blank, "Blank"}, {PointArrowTutorial::OpenTutorialDescription, "OpenTutorialDescription"}, {PointArrowTutorial::PlacingATable, "PlacingATable"}, {PointArrowTutorial::PlacingChairs, "PlacingChairs"}})

class PointArrowUI : public zeve::Behaviour {
 public:
  zeve::SceneRef<UIPhone> uiPhone;  // empty: the phone's instance
  zeve::SceneRef<zeve::RectTransform> panel;  // the arrow
  zeve::Vector2 openMenuButtonOffset, uiAppButtonOffset, furnitureSlotOffset, backButtonOffset, typeGroupButtonOffset,
      upgradeButtonOffset, typeBuildingButtonOffset, openCloseButtonOffset;
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> coffeeBeanFurnitureBaseSo, foodDeliverFurnitureBaseSo,
      dishDeliverFurnitureBaseSo;
  // The categories whose building-app tab the door, table and chair stages point at.
  Tessarets::FurnitureData::FurnitureCategoryBase doorCategoryBase = Tessarets::FurnitureData::FurnitureCategoryBase::Door,
                                                  TableCategoryBase = Tessarets::FurnitureData::FurnitureCategoryBase::Table,
                                                  ChairCategoryBase = Tessarets::FurnitureData::FurnitureCategoryBase::Chair;
  // stage and currentRectTransform are not in this list: they belong to the running tutorial, not
  // to the designer's set-up.
  ZEVE_FIELDS(uiPhone, panel, openMenuButtonOffset, uiAppButtonOffset, furnitureSlotOffset, backButtonOffset,
              typeGroupButtonOffset, upgradeButtonOffset, typeBuildingButtonOffset, openCloseButtonOffset,
              coffeeBeanFurnitureBaseSo, foodDeliverFurnitureBaseSo, dishDeliverFurnitureBaseSo, doorCategoryBase,
              TableCategoryBase, ChairCategoryBase)

  PointArrowTutorial stage = PointArrowTutorial::OpenMenuButton;  // the remembered stage
  // A Ref can outlive its control, so test it before use.
  zeve::Ref<zeve::RectTransform> currentRectTransform;              // the control last pointed at

  // The overload a page calls, with the stage from its own data.
  void OpenPointArrow(PointArrowTutorial tutorialStage);
  void OpenPointArrow();
  // Changes the remembered stage only; the arrow is neither moved nor hidden by this call.
  void SetStageToBlank() { stage = PointArrowTutorial::Blank; }
  // UITutorialPage::ClosePage calls this whether or not that page opened the arrow, so it has to
  // cope with an arrow that is already hidden.
  void ClosePointArrow();
  void SetArrowPosition(PointArrowTutorial tutorialStage);
  bool IsShown() const;

 private:
  UIPhone* Phone();
  // Beside and On take a reference, so the control must have been found before either is called; a
  // stage without its control has to stop earlier.
  void Beside(zeve::RectTransform& control, zeve::Vector2 offset);
  void On(zeve::RectTransform& control, zeve::Vector2 offset);
};
