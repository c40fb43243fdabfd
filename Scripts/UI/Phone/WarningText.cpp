/*
 * Maps each warning to its identifier as plain text, which WarningTextData uses in its log line
 * and as the fallback sentence.
 */
#include "Scripts/UI/Phone/WarningText.h"

std::string_view ToString(WarningText warning) {
  // With no default case, compilers that check enum switches can point out an enumerator left out
  // here.
  switch (warning) {
    case WarningText::Furniture: return "Furniture";
    case WarningText::NotEnoughMoney: return "NotEnoughMoney";
    case WarningText::NeedDoor: return "NeedDoor";
    case WarningText::NeedTable: return "NeedTable";
    case WarningText::NeedChair: return "NeedChair";
    case WarningText::NeedFoodDelivery: return "NeedFoodDelivery";
    case WarningText::NeedDishDelivery: return "NeedDishDelivery";
    case WarningText::NeedFoodDeliveryKitchen: return "NeedFoodDeliveryKitchen";
    case WarningText::NeedFridgeKitchen: return "NeedFridgeKitchen";
    case WarningText::KitchenStationLimit: return "KitchenStationLimit";
    case WarningText::PlaceChairNextTable: return "PlaceChairNextTable";
    case WarningText::CantDoNow: return "CantDoNow";
    case WarningText::NotEnoughStar: return "NotEnoughStar";
    case WarningText::AtLeastOneMenu: return "AtLeastOneMenu";
  }
  // Reached only by a value outside the enum, such as 14 cast to WarningText.
  return "?";
}
