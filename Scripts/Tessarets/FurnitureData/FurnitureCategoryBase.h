#pragma once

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

}  // namespace Tessarets::FurnitureData
