#pragma once
// The water/feed marker over a farm piece: a click waters or feeds the piece.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

class ClickWaterFeedFarm : public zeve::Behaviour {
 public:
  zeve::Ref<Furniture::BaseClass::FarmInteractFurniture> farmInteractFurniture;

  // Outside a visit: the piece's OnClickWaterFeedFarm.
  void OnClick();
};
