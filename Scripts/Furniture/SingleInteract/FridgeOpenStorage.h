#pragma once
// The click on a fridge: opens the storage app through the phone, with a sound, a squash and a
// click achievement; nothing while the tutorial runs or a friend's café is visited.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

class FridgeOpenStorage : public zeve::Behaviour {
 public:
  // The fridge's asset for the achievement; the fridge's own asset when unset.
  Tessarets::FurnitureData::FurnitureBaseSO* FridgeSO = nullptr;

  void OnClickFridge();
};
