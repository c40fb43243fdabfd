#include "Scripts/UI/Phone/Friend/FriendUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/Storage/PostalStorageManager/StorageManagerPostUI.h"

ZEVE_REGISTER_COMPONENT(FriendUI);

void FriendUI::SetSendItemData(IngredientDataGroup* data) {
  sendItemData = data;
  if (StorageManagerPostUI* list = storageManagerPostUI.empty() ? nullptr : storageManagerPostUI.Get(*this)) list->CloseUI();
}
