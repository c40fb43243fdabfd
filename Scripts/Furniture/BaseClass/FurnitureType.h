#pragma once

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

}  // namespace Furniture::BaseClass
