#pragma once
// The farm popup: the piece it shows.
#include "Engine/Core/Object.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

struct FarmFurniturePopup {
  zeve::Ref<Furniture::BaseClass::FarmInteractFurniture> farmFurniture;  // the piece shown, if any
};
