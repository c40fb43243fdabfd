#pragma once
// The station and farm popups: the opening and closing that world clicks use. The popups have
// no panels of their own.
#include "Scripts/UI/FurniturePopupManager/FarmFurniturePopup.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class FurniturePopupManager : public Singleton<FurniturePopupManager> {
 public:
  FarmFurniturePopup farmFurniturePopup;

  // Hides the cooking-counter, preparation-counter and menu popups.
  virtual void CloseAllClickPopup() {}
  // Hides the farm popup the hover opened and forgets its piece.
  virtual void CloseAllHoldPopup();
  virtual void OpenFarmPopup(Furniture::BaseClass::FarmInteractFurniture* piece);
};
