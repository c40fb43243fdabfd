#pragma once
// The hover area of a farm piece: opens the farm popup for it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

class ClickFarmPopup : public zeve::Behaviour {
 public:
  zeve::Ref<Furniture::BaseClass::FarmInteractFurniture> farmInteractFurniture;

  // Outside a visit: opens the farm popup for the piece.
  void OnClick();
};
