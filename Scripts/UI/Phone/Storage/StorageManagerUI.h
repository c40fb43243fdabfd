#pragma once
// The storage app: the café's stock entries as a paged grid, narrowed by category and ordered by
// amount. Pointing at an entry shows it in the panel, clicking pins it; the panel sells from it.
// Every opening starts at the category of every ingredient on page 0; the order stays as last
// chosen. The app saves nothing: money, stars and stock are the inventory's.
//
// Its page is the interface template `panelTemplate`, copied under the app when it wakes.
#include <string>

#include "Scripts/UI/Phone/Storage/StorageList.h"
#include "Scripts/UI/Phone/Storage/StorageManagerButton.h"

class StorageDescription;

class StorageManagerUI : public StorageList<StorageManagerButton> {
 public:
  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the page is in the scene
  zeve::SceneRef<StorageDescription> description;
  ZEVE_FIELDS_WITH_BASE(StorageList<StorageManagerButton>, panelTemplate, description)

  void Awake() override;
  void OpenUI() override;
  void CloseUI() override;
  // The pinned entry's button shows as selected.
  bool IsInteractable(StorageManagerButton* data) override;

  StorageDescription* Description();
};
