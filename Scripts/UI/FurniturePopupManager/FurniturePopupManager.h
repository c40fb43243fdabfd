#pragma once
// The station and farm pop-ups (hidden in the scenes until opened): at most one click pop-up (cooking counter, preparation counter,
// dish) is open at a time, and opening one hides the others; a second click on the same target
// closes it with the deny sound. The farm pop-up follows the hover on its own. A pop-up never
// outlives what it shows: every frame a pop-up whose piece was deleted, or whose counter's work
// ended, closes, and building mode closes them all (pieces move and go only there).
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/UI/FurniturePopupManager/CookingCounterPopup.h"
#include "Scripts/UI/FurniturePopupManager/FarmFurniturePopup.h"
#include "Scripts/UI/FurniturePopupManager/PopupMenu.h"
#include "Scripts/UI/FurniturePopupManager/PopupMode.h"
#include "Scripts/UI/FurniturePopupManager/PreparationCounterPopup.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class MenuData;
class DishOnTable;
namespace Furniture::MultiInteract {
class CookingCounterFurniture;
}
namespace Furniture::SingleInteract {
class PreparationCounterFurniture;
}

class FurniturePopupManager : public Singleton<FurniturePopupManager> {
 public:
  zeve::SceneRef<FarmFurniturePopup> farmFurniturePopup;
  zeve::SceneRef<CookingCounterPopup> cookingCounterPopup;
  zeve::SceneRef<PreparationCounterPopup> preparationCounterPopup;
  ZEVE_FIELDS(farmFurniturePopup, cookingCounterPopup, preparationCounterPopup)
  zeve::Ref<PopupMenu> popupMenu;  // the dish pop-up names itself here
  PopupMode currentMode = PopupMode::Farm;
  bool isOpen = false;       // a click pop-up is open
  bool isOpenHover = false;  // the farm pop-up is open

  // The close checks: building mode, and pop-ups whose piece or work is gone.
  void Update() override;

  void OpenCookingCounterPopup(Furniture::MultiInteract::CookingCounterFurniture* counter);
  void OpenPreparationCounterPopup(Furniture::SingleInteract::PreparationCounterFurniture* counter);
  void OpenMenuPopup(MenuData* menu);
  // A dish on a table opens its dish's pop-up.
  void OpenMenuPopup(DishOnTable* dish);
  void OpenFarmPopup(Furniture::BaseClass::FarmInteractFurniture* piece);
  // Hides the cooking-counter, preparation-counter and dish pop-ups when one is open.
  void CloseAllClickPopup();
  // Hides the farm pop-up the hover opened and forgets its piece.
  void CloseAllHoldPopup();
  // The counter's work ended: its pop-up closes when it is the one open; another counter's stays.
  void CheckToCloseCookingCounterPopup(const Furniture::MultiInteract::CookingCounterFurniture* counter);
  void CheckToClosePreparationCounterPopup(const Furniture::SingleInteract::PreparationCounterFurniture* counter);
  void CheckToCloseFarmPopup(const Furniture::BaseClass::FarmInteractFurniture* item);
  void CheckToCloseMenuPopup(const MenuData* menu);
  // A delivery finished at the counter: its pop-up shows the new pictures (before the cook starts).
  void SetSendIngredientCookingCounter(const Furniture::MultiInteract::CookingCounterFurniture* counter);
  // A cook started at the counter: its pop-up starts counting down.
  void SetCookCookingCounter(const Furniture::MultiInteract::CookingCounterFurniture* counter);

  // What the pop-ups show now (null when closed).
  Furniture::BaseClass::FarmInteractFurniture* GetHoverFurniture() const { return hoverFurniture_.get(); }
  const Furniture::MultiInteract::CookingCounterFurniture* GetCookingCounterShown();
  const Furniture::SingleInteract::PreparationCounterFurniture* GetPreparationCounterShown();
  const MenuData* GetMenuShown();

 private:
  // Hides every pop-up but the one about to open, and forgets what they showed.
  void HideOthers(PopupMode keep);
  // Plays the toggle's sound; true when the same target was open (it is then closed).
  bool Toggle(bool sameTarget);
  bool CookingShows(const Furniture::MultiInteract::CookingCounterFurniture* counter);
  zeve::Ref<Furniture::BaseClass::FarmInteractFurniture> hoverFurniture_;
};
