#pragma once
// The farm popup. Only the piece it shows so far.
#include "Engine/Core/Object.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

struct FarmFurniturePopup {
  zeve::Ref<Furniture::BaseClass::FarmInteractFurniture> farmFurniture;  // the piece shown, if any
};
