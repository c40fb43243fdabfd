#pragma once
// The station and farm popups: the opening and closing that world clicks use. The popups have
// no panels of their own.
#include "Engine/Core/Object.h"
#include "Scripts/UI/FurniturePopupManager/FarmFurniturePopup.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class DishOnTable;
namespace Furniture::MultiInteract {
class CookingCounterFurniture;
}
namespace Furniture::SingleInteract {
class PreparationCounterFurniture;
}

class FurniturePopupManager : public Singleton<FurniturePopupManager> {
 public:
  FarmFurniturePopup farmFurniturePopup;
  zeve::Ref<DishOnTable> menuPopupDish;  // the dish whose popup is open
  // The counters whose popups are open; none when closed.
  zeve::Ref<Furniture::MultiInteract::CookingCounterFurniture> cookingCounterPopupPiece;
  zeve::Ref<Furniture::SingleInteract::PreparationCounterFurniture> preparationCounterPopupPiece;

  // Hides the cooking-counter, preparation-counter and menu popups.
  virtual void CloseAllClickPopup() {}
  // Hides the farm popup the hover opened and forgets its piece.
  virtual void CloseAllHoldPopup();
  virtual void OpenFarmPopup(Furniture::BaseClass::FarmInteractFurniture* piece);
  // Opens the dish popup for the dish, or closes it when it is open for that dish already. The
  // panel comes with the furniture interface; the open dish is kept here.
  void OpenMenuPopup(DishOnTable* dish);
  // The counter's work ended: its popup closes when it is the one open; another counter's stays.
  void CheckToCloseCookingCounterPopup(const Furniture::MultiInteract::CookingCounterFurniture* counter);
  void CheckToClosePreparationCounterPopup(const Furniture::SingleInteract::PreparationCounterFurniture* counter);
};
