#pragma once
// English names of furniture categories and kinds, as the building and collection apps show them.
#include <string>

#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Furniture/BaseClass/FurnitureType.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureCategoryBase.h"

namespace Utilities::Helper {

class GetName {
 public:
  // "" for the farm categories (PlantCrop, LandAnimals, WaterAnimals) and unknown values.
  static std::string GetFurnitureDataName(Tessarets::FurnitureData::FurnitureCategoryBase furnitureCategoryBase);
  // "" and a logged error for a kind without a name (DishWasher, PlantCrop, unknown values).
  static std::string GetFurnitureName(Furniture::BaseClass::FurnitureType furnitureDataType);
  // The name of the piece's kind; "" for null or a kind without a name.
  static std::string GetFurnitureBaseName(const Furniture::BaseClass::FurnitureBase* furnitureBase);
};

}  // namespace Utilities::Helper
