#pragma once
// The farm building app: the picks the farm copy tool hands over.
#include "Engine/Core/Component.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace UI {

class UIBuildingFarm : public zeve::Behaviour {
 public:
  // The copy tool picked a placed farm item: its kind is picked again when the app lists it
  // (a crop whose product is known, an animal whose product is known or drawn at random).
  void SelectFurnitureButtonByCopy(Furniture::BaseClass::FurnitureBase* furnitureBase);
  // Crops and land animals are laid out by rectangle, water animals placed one at a time.
  void SelectFurniture(Furniture::BaseClass::FurnitureBase* furnitureBase,
                       Tessarets::FurnitureData::FurnitureBaseSO* furnitureBaseSo);
};

}  // namespace UI
