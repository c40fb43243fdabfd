/*
 * Gives the furniture categories fixed numbers and a JSON spelling for each. FurnitureManageSo
 * keys its catalogue by these values, and its lookup by category turns a value back into its word
 * for the error log.
 */
#pragma once
#include "Engine/Core/JsonMacros.h"

namespace Tessarets::FurnitureData {

// The category by which the catalogue groups furniture kinds and their templates.
enum class FurnitureCategoryBase {
  Carpet = 0,
  Chair = 1,
  CookingCounter = 2,
  DishDeliver = 3,
  Door = 4,
  FloorDecoration = 5,
  FoodDeliver = 6,
  Fridge = 7,
  LobbyCounter = 8,
  PreparationCounter = 9,
  Table = 10,
  WallDecoration = 11,
  Window = 12,
  PlantCrop = 13,
  LandAnimals = 14,
  WaterAnimals = 15,
};

// The conversion searches this table in both directions and falls back to the first pair when
// nothing matches. A word outside the table, say "Sofa", therefore reads as Carpet without an
// error, and a new enumerator without a row here would be written as "Carpet". The row that stands
// first decides the fallback.
NLOHMANN_JSON_SERIALIZE_ENUM(FurnitureCategoryBase,
                             {{FurnitureCategoryBase::Carpet, "Carpet"},
                              {FurnitureCategoryBase::Chair, "Chair"},
                              {FurnitureCategoryBase::CookingCounter, "CookingCounter"},
                              {FurnitureCategoryBase::DishDeliver, "DishDeliver"},
                              {FurnitureCategoryBase::Door, "Door"},
                              {FurnitureCategoryBase::FloorDecoration, "FloorDecoration"},
                              {FurnitureCategoryBase::FoodDeliver, "FoodDeliver"},
                              {FurnitureCategoryBase::Fridge, "Fridge"},
                              {FurnitureCategoryBase::LobbyCounter, "LobbyCounter"},
                              {FurnitureCategoryBase::PreparationCounter, "PreparationCounter"},
                              {FurnitureCategoryBase::Table, "Table"},
                              {FurnitureCategoryBase::WallDecoration, "WallDecoration"},
                              {FurnitureCategoryBase::Window, "Window"},
                              {FurnitureCategoryBase::PlantCrop, "PlantCrop"},
                              {FurnitureCategoryBase::LandAnimals, "LandAnimals"},
                              {FurnitureCategoryBase::WaterAnimals, "WaterAnimals"}})

}  // namespace Tessarets::FurnitureData
