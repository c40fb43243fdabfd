#pragma once
// The friends app. So far it only keeps the ingredient chosen for a gift in its letter's send list.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Inventory/IngredientDataGroup.h"
#include "Scripts/UI/Base/UIBase.h"

class StorageManagerPostUI;

class FriendUI : public UI::UIApp {
 public:
  zeve::SceneRef<StorageManagerPostUI> storageManagerPostUI;  // the letter's send list
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, storageManagerPostUI)

  IngredientDataGroup* sendItemData = nullptr;  // the gift's stock entry, chosen in the send list

  void OpenUI() override { OpenApp(); }
  void CloseUI() override { CloseApp(); }
  // Keeps the entry as the gift's ingredient and closes the send list.
  void SetSendItemData(IngredientDataGroup* data);
};
