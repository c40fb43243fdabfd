/*
 * A click passes the button's current entry to its list, and does nothing when the entry is
 * unavailable or no list is found.
 */
#include "Scripts/UI/Phone/Storage/PostalStorageManager/StorageManagerPostButton.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/Storage/PostalStorageManager/StorageManagerPostUI.h"

ZEVE_REGISTER_COMPONENT(StorageManagerPostButton);

void StorageManagerPostButton::ClickOpenDescription() {
  if (IsDataNotAvailable()) return;
  if (StorageManagerPostUI* list = List()) list->SetSendItemData(currentData);
}
