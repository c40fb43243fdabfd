/*
 * Maps furniture to English display names from three starting points: a data category, a furniture
 * type and a live furniture object. The first two are switches over enums, the third tests the
 * object's runtime class. All three give the same thirteen names, each spelled out separately, so
 * a name changed in one must be changed in the other two to keep them matching. They share no
 * state and differ in how they treat a value without a name: only the lookup by type logs an
 * error.
 */
#include "Scripts/Utilities/Helper/GetName.h"

#include "Engine/Core/Log.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/NotInteract/FloorDecorationFurniture.h"
#include "Scripts/Furniture/NotInteract/LobbyCounterFurniture.h"
#include "Scripts/Furniture/NotInteract/WallDecorationFurniture.h"
#include "Scripts/Furniture/NotInteract/WindowFurniture.h"
#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

namespace Utilities::Helper {
using Furniture::BaseClass::FurnitureBase;
using Furniture::BaseClass::FurnitureType;
using Tessarets::FurnitureData::FurnitureCategoryBase;

std::string GetName::GetFurnitureDataName(FurnitureCategoryBase furnitureCategoryBase) {
  switch (furnitureCategoryBase) {
    case FurnitureCategoryBase::Carpet: return "Carpet";
    case FurnitureCategoryBase::Chair: return "Chair";
    case FurnitureCategoryBase::CookingCounter: return "Cooking Counter";
    case FurnitureCategoryBase::DishDeliver: return "Dish Deliver";
    case FurnitureCategoryBase::Door: return "Door";
    case FurnitureCategoryBase::FloorDecoration: return "Floor Decoration";
    case FurnitureCategoryBase::FoodDeliver: return "Food Deliver";
    case FurnitureCategoryBase::Fridge: return "Fridge";
    case FurnitureCategoryBase::LobbyCounter: return "Lobby Counter";
    case FurnitureCategoryBase::PreparationCounter: return "Preparation Counter";
    case FurnitureCategoryBase::Table: return "Table";
    case FurnitureCategoryBase::WallDecoration: return "Wall Decoration";
    case FurnitureCategoryBase::Window: return "Window";
    // Nothing is logged here, so a caller that needs to notice a nameless category must test for
    // the empty string. Because of this default, compilers usually do not warn about an enum value
    // without a case: a new category yields "" until it gets one.
    default: return "";
  }
}

// The order of the cases has no effect, unlike the order of the tests in GetFurnitureBaseName.
std::string GetName::GetFurnitureName(FurnitureType furnitureDataType) {
  switch (furnitureDataType) {
    case FurnitureType::Carpet: return "Carpet";
    case FurnitureType::Chair: return "Chair";
    case FurnitureType::DishDeliver: return "Dish Deliver";
    case FurnitureType::Door: return "Door";
    case FurnitureType::FloorDecoration: return "Floor Decoration";
    case FurnitureType::FoodDeliver: return "Food Deliver";
    case FurnitureType::Fridge: return "Fridge";
    case FurnitureType::LobbyCounter: return "Lobby Counter";
    case FurnitureType::PreparationCounter: return "Preparation Counter";
    case FurnitureType::Table: return "Table";
    case FurnitureType::WallDecoration: return "Wall Decoration";
    case FurnitureType::Window: return "Window";
    case FurnitureType::CookingCounter: return "Cooking Counter";
    default:
      // The type is logged as its number, since there is no name to print. The caller still gets
      // an empty string and can carry on.
      zeve::Log::Error("GetFurnitureName: furnitureDataType " + std::to_string(static_cast<int>(furnitureDataType)) +
                       " has no English name; showing none");
      return "";
  }
}

// dynamic_cast also succeeds for classes derived from the one tested. A new class that derives
// from a listed one and needs its own name must therefore be tested before its base, or it gets
// the base's name.
std::string GetName::GetFurnitureBaseName(const FurnitureBase* furnitureBase) {
  // Checked in this order, so a kind deriving from another takes the first name that fits.
  using namespace Furniture;
  const FurnitureBase* f = furnitureBase;
  if (dynamic_cast<const MultiInteract::CookingCounterFurniture*>(f)) return "Cooking Counter";
  if (dynamic_cast<const MultiInteract::FridgeFurniture*>(f)) return "Fridge";
  if (dynamic_cast<const SingleInteract::DishDeliverFurniture*>(f)) return "Dish Deliver";
  if (dynamic_cast<const SingleInteract::FoodDeliverFurniture*>(f)) return "Food Deliver";
  if (dynamic_cast<const SingleInteract::PreparationCounterFurniture*>(f)) return "Preparation Counter";
  if (dynamic_cast<const SingleInteract::TableFurniture*>(f)) return "Table";
  if (dynamic_cast<const NotInteract::CarpetFurniture*>(f)) return "Carpet";
  if (dynamic_cast<const NotInteract::ChairFurniture*>(f)) return "Chair";
  if (dynamic_cast<const NotInteract::DoorFurniture*>(f)) return "Door";
  if (dynamic_cast<const NotInteract::FloorDecorationFurniture*>(f)) return "Floor Decoration";
  if (dynamic_cast<const NotInteract::LobbyCounterFurniture*>(f)) return "Lobby Counter";
  if (dynamic_cast<const NotInteract::WallDecorationFurniture*>(f)) return "Wall Decoration";
  if (dynamic_cast<const NotInteract::WindowFurniture*>(f)) return "Window";
  // Reached when no class fits and also for null, because dynamic_cast of a null pointer gives
  // null and every test above fails. Neither case is logged.
  return "";
}

}  // namespace Utilities::Helper
