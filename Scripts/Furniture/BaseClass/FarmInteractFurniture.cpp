#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/UI/FurniturePopupManager/ClickWaterFeedFarm.h"

namespace Furniture::BaseClass {

bool FarmInteractFurniture::IsWaterFeedMarkerShowing() const {
  ClickWaterFeedFarm* marker = clickWaterFeedFarmObject.get();
  return marker && marker->gameObject().activeInHierarchy();
}

}  // namespace Furniture::BaseClass
