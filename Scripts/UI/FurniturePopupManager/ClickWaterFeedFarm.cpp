/*
 * Hands a click on the marker straight to its farm piece, except during a visit or when the piece
 * is gone.
 */
#include "Scripts/UI/FurniturePopupManager/ClickWaterFeedFarm.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(ClickWaterFeedFarm);

void ClickWaterFeedFarm::OnClick() {
  if (UIPhone::IsVisitZeve()) return;
  if (Furniture::BaseClass::FarmInteractFurniture* piece = farmInteractFurniture.get()) piece->OnClickWaterFeedFarm();
}
