/*
 * Defines the warning identifiers and their JSON form, shared by the pop-up that shows them and
 * the asset that holds their sentences.
 */
#pragma once
// The warnings the shared warning pop-up shows.
#include "Engine/Core/JsonMacros.h"
#include <string_view>

// A new warning needs an entry in three places: here, in the JSON table below and in the switch of
// ToString. Without the last, it would be shown as "?" when it has no sentence.
enum class WarningText {
  Furniture = 0,
  NotEnoughMoney = 1,
  NeedDoor = 2,
  NeedTable = 3,
  NeedChair = 4,
  NeedFoodDelivery = 5,
  NeedDishDelivery = 6,
  NeedFoodDeliveryKitchen = 7,
  NeedFridgeKitchen = 8,
  KitchenStationLimit = 9,
  PlaceChairNextTable = 10,
  CantDoNow = 11,
  NotEnoughStar = 12,
  AtLeastOneMenu = 13,
};

// JSON carries the names, not the numbers. The library falls back to the first pair for a name it
// does not find, so a misspelt "NeedDor" reads as Furniture without an error; renaming a string
// here does the same to data already saved.
NLOHMANN_JSON_SERIALIZE_ENUM(WarningText, {{WarningText::Furniture, "Furniture"},
                                           {WarningText::NotEnoughMoney, "NotEnoughMoney"},
                                           {WarningText::NeedDoor, "NeedDoor"},
                                           {WarningText::NeedTable, "NeedTable"},
                                           {WarningText::NeedChair, "NeedChair"},
                                           {WarningText::NeedFoodDelivery, "NeedFoodDelivery"},
                                           {WarningText::NeedDishDelivery, "NeedDishDelivery"},
                                           {WarningText::NeedFoodDeliveryKitchen, "NeedFoodDeliveryKitchen"},
                                           {WarningText::NeedFridgeKitchen, "NeedFridgeKitchen"},
                                           {WarningText::KitchenStationLimit, "KitchenStationLimit"},
                                           {WarningText::PlaceChairNextTable, "PlaceChairNextTable"},
                                           {WarningText::CantDoNow, "CantDoNow"},
                                           {WarningText::NotEnoughStar, "NotEnoughStar"},
                                           {WarningText::AtLeastOneMenu, "AtLeastOneMenu"}})

// "KitchenStationLimit" for WarningText::KitchenStationLimit.
std::string_view ToString(WarningText warning);
