#pragma once
// A preparation counter: processes ingredients for its processing station.
#include "Engine/Data/AssetRef.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

namespace Furniture::SingleInteract {

class PreparationCounterFurniture : public BaseClass::SingleInteractFurniture {
 public:
  zeve::AssetRef<ProcessedStationDataSO> processedStationData;  // the station it belongs to

  // Shows the station's look for a level: look index 0 is the first look.
  void UpgradeFurniture(int index) override { colorIndex = index; }
};

}  // namespace Furniture::SingleInteract
