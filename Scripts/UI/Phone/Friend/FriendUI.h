#pragma once
// The friends app. So far it keeps the ingredient chosen for a gift in its letter's send list,
// shows the part-timer to send (portrait and name) and opens that part-timer's dress-up app
// behind the phone's inner back button.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Inventory/IngredientDataGroup.h"
#include "Scripts/UI/Base/UIBase.h"

class DressUpEmployeePostUI;
class EmployeeImageUI;
class StorageManagerPostUI;
namespace zeve {
class Text;
}

class FriendUI : public UI::UIApp {
 public:
  zeve::SceneRef<StorageManagerPostUI> storageManagerPostUI;  // the letter's send list
  zeve::SceneRef<EmployeeImageUI> employeeDisplayUI;          // the part-timer to send
  zeve::SceneRef<zeve::Text> employeeDisplayNameTxt;
  zeve::SceneRef<DressUpEmployeePostUI> dressUpEmployeePostUI;
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, storageManagerPostUI, employeeDisplayUI, employeeDisplayNameTxt, dressUpEmployeePostUI)

  IngredientDataGroup* sendItemData = nullptr;  // the gift's stock entry, chosen in the send list

  void OpenUI() override { OpenApp(); }
  void CloseUI() override { CloseApp(); }
  // Keeps the entry as the gift's ingredient and closes the send list.
  void SetSendItemData(IngredientDataGroup* data);
  // The part-timer's dress-up app opens on its design; the inner back button leaves it.
  void ShowDressUpUI();
  // Back from it (the inner back button or a confirmed design): the app closes.
  void HideDressUpUI();
};
