/*
 * Passes a click on to the shared pop-up manager together with the cooking counter it belongs to;
 * without a manager the click does nothing.
 */
#include "Scripts/UI/FurniturePopupManager/ClickCookingCounterPopup.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"

ZEVE_REGISTER_COMPONENT(ClickCookingCounterPopup);

void ClickCookingCounterPopup::Awake() {
  // A counter assigned beforehand is kept; the search through the parents only fills a gap.
  if (!cookingCounterFurniture)
    cookingCounterFurniture = gameObject().GetComponentInParent<Furniture::MultiInteract::CookingCounterFurniture>();
}

void ClickCookingCounterPopup::OnClick() {
  if (FurniturePopupManager* popups = FurniturePopupManager::Instance)
    popups->OpenCookingCounterPopup(cookingCounterFurniture.get());
}
