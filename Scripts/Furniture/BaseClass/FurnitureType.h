/*
 * Fixes a number for each kind of placed piece and maps the kinds to text for JSON in both
 * directions. The conversion comes from nlohmann's enum macro, which falls back to the first pair
 * when nothing matches: an unknown text reads as Carpet, and a kind without a pair is written as
 * "Carpet", with no error in either case. A new kind therefore needs a pair as well as an
 * enumerator, and the first pair decides the fallback.
 */
#pragma once
#include "Engine/Core/JsonMacros.h"

namespace Furniture::BaseClass {

// A placed piece's kind. DishWasher has no kind class.
enum class FurnitureType {
  Carpet = 0,
  Chair = 1,
  DishDeliver = 2,
  DishWasher = 3,
  Door = 4,
  FloorDecoration = 5,
  FoodDeliver = 6,
  Fridge = 7,
  LobbyCounter = 8,
  PreparationCounter = 9,
  Table = 10,
  WallDecoration = 11,
  Window = 12,
  CookingCounter = 13,
  PlantCrop = 14,
};

// Designer data names the kinds.
NLOHMANN_JSON_SERIALIZE_ENUM(FurnitureType, {
                             {FurnitureType::Carpet, "Carpet"},
                             {FurnitureType::Chair, "Chair"},
                             {FurnitureType::DishDeliver, "DishDeliver"},
                             {FurnitureType::DishWasher, "DishWasher"},
                             {FurnitureType::Door, "Door"},
                             {FurnitureType::FloorDecoration, "FloorDecoration"},
                             {FurnitureType::FoodDeliver, "FoodDeliver"},
                             {FurnitureType::Fridge, "Fridge"},
                             {FurnitureType::LobbyCounter, "LobbyCounter"},
                             {FurnitureType::PreparationCounter, "PreparationCounter"},
                             {FurnitureType::Table, "Table"},
                             {FurnitureType::WallDecoration, "WallDecoration"},
                             {FurnitureType::Window, "Window"},
                             {FurnitureType::CookingCounter, "CookingCounter"},
                             {FurnitureType::PlantCrop, "PlantCrop"}})

}  // namespace Furniture::BaseClass
