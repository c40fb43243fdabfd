/*
 * Passes a click on a farm piece to the shared pop-up manager, unless the player is on a visit or
 * no manager exists.
 */
#include "Scripts/UI/FurniturePopupManager/ClickFarmPopup.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/FurniturePopupManager/FurniturePopupManager.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(ClickFarmPopup);

void ClickFarmPopup::OnClick() {
  if (UIPhone::IsVisitZeve()) return;
  if (FurniturePopupManager* popups = FurniturePopupManager::Instance) popups->OpenFarmPopup(farmInteractFurniture.get());
}
