/*
 * Builds the storage app's page, opens and closes it, and decides which grid button counts as
 * pinned. Awake prepares the page and panel that the later calls rely on.
 */
#include "Scripts/UI/Phone/Storage/StorageManagerUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/UI/Phone/Storage/StorageDescription.h"

ZEVE_REGISTER_COMPONENT(StorageManagerUI);

void StorageManagerUI::Awake() {
  // The template is copied first because the panel and grid buttons looked up below may live in
  // it.
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[StorageManagerUI]The storage app's template " + panelTemplate + " is missing: the app has no page");
  // The panel stands beside the phone's screen, which clips what it shows: it moves out to the
  // screen's parent (so it still slides with the phone).
  if (StorageDescription* panel = Description())
    for (zeve::GameObject* p = gameObject().parent(); p && p->parent(); p = p->parent())
      if (p->GetComponent<zeve::RectMask>()) {
        panel->gameObject().SetParent(p->parent());
        break;
      }
  StorageList::Awake();
  // A button that already names a panel keeps it.
  for (auto& ref : buttonList)
    if (StorageManagerButton* b = Ref(ref); b && b->description.empty()) b->description = Description();
}

StorageDescription* StorageManagerUI::Description() { return Ref(description); }

void StorageManagerUI::OpenUI() {
  StorageList::OpenUI();
  OpenApp();
}

void StorageManagerUI::CloseUI() {
  StorageList::CloseUI();
  // The panel stands outside the app's own object, so it is closed explicitly.
  if (StorageDescription* panel = Description()) panel->CloseDescription();
  CloseApp();
}

bool StorageManagerUI::IsInteractable(StorageManagerButton* data) {
  const StorageDescription* panel = Description();
  // Entries are compared by address, so the pin follows the entry when sorting moves it to another
  // button.
  return !panel || !data || data->currentData != panel->clickedData;
}
