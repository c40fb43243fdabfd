/*
 * Passes a click on to the shared pop-up manager together with the preparation counter it belongs
 * to; without a manager the click does nothing.
 */
#include "Scripts/UI/FurniturePopupManager/ClickPreparationCounterPopup.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"

ZEVE_REGISTER_COMPONENT(ClickPreparationCounterPopup);

void ClickPreparationCounterPopup::Awake() {
  // Looks through the parents only when no counter was assigned, so an explicit assignment wins.
  if (!preparationCounterFurniture)
    preparationCounterFurniture = gameObject().GetComponentInParent<Furniture::SingleInteract::PreparationCounterFurniture>();
}

void ClickPreparationCounterPopup::OnClick() {
  if (FurniturePopupManager* popups = FurniturePopupManager::Instance)
    popups->OpenPreparationCounterPopup(preparationCounterFurniture.get());
}
