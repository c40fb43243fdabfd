#pragma once
// The send list of the friends app's letter: the storage app's grid and categories, where a click
// hands the entry to the friends app as the gift's ingredient instead of showing it. It sells
// nothing and has no panel.
#include "Scripts/UI/Phone/Storage/PostalStorageManager/StorageManagerPostButton.h"
#include "Scripts/UI/Phone/Storage/StorageList.h"

class FriendUI;

class StorageManagerPostUI : public StorageList<StorageManagerPostButton> {
 public:
  zeve::SceneRef<FriendUI> friendUI;
  ZEVE_FIELDS_WITH_BASE(StorageList<StorageManagerPostButton>, friendUI)

  void OpenUI() override;
  void CloseUI() override;
  void SetSendItemData(IngredientDataGroup* data);
};
