#pragma once
// The farm popup. Only the piece it shows so far.
#include "Engine/Core/Object.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

struct FarmFurniturePopup {
  zeve::Ref<Furniture::FarmInteractFurniture> farmFurniture;  // the piece shown, if any
};
