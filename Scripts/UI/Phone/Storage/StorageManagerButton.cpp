/*
 * Extends the grid button's click: a button without a usable entry ignores it, otherwise the list
 * is told afterwards.
 */
#include "Scripts/UI/Phone/Storage/StorageManagerButton.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/Storage/StorageManagerUI.h"

ZEVE_REGISTER_COMPONENT(StorageManagerButton);

void StorageManagerButton::ClickOpenDescription() {
  if (IsDataNotAvailable()) return;
  StorageListButton::ClickOpenDescription();
  if (StorageManagerUI* list = List()) list->SetButtonAfterClick();
}
