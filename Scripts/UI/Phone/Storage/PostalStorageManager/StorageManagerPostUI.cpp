/*
 * Opening and closing run the shared list's step before the app's own, and a chosen entry goes on
 * to the friends app if one is referenced.
 */
#include "Scripts/UI/Phone/Storage/PostalStorageManager/StorageManagerPostUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/Friend/FriendUI.h"

ZEVE_REGISTER_COMPONENT(StorageManagerPostUI);

void StorageManagerPostUI::OpenUI() {
  StorageList::OpenUI();
  OpenApp();
}

void StorageManagerPostUI::CloseUI() {
  StorageList::CloseUI();
  CloseApp();
}

void StorageManagerPostUI::SetSendItemData(IngredientDataGroup* data) {
  if (FriendUI* friends = Ref(friendUI)) friends->SetSendItemData(data);
}
