#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Save/SaveStateFarm.h"
#include "Scripts/UI/FurniturePopupManager/ClickWaterFeedFarm.h"

namespace Furniture::BaseClass {

bool FarmInteractFurniture::IsWaterFeedMarkerShowing() const {
  ClickWaterFeedFarm* marker = clickWaterFeedFarmObject.get();
  return marker && marker->gameObject().activeInHierarchy();
}

void FarmInteractFurniture::SetupStateFromSave(const Save::SaveStateFarm& s) {
  currentDuration = s.currentDuration;
  productIndex = s.productIndex;
  feedIngredient = s.feedIngredient.get();
}

bool FarmInteractFurniture::DeleteFurniture(bool isDontHaveSound) {
  if (IsWork()) return false;
  if (isDontHaveSound) isPlaySoundWhereRemove = false;
  worker.ResetValue();
  RemoveFurniture(true);
  return true;
}

}  // namespace Furniture::BaseClass
