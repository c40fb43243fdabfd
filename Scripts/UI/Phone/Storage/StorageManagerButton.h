#pragma once
// A button of the storage app's grid. Pointing at it shows its entry in the app's panel, clicking
// pins the entry there (its button then shows as selected); an empty button does nothing.
#include "Scripts/UI/Phone/Storage/StorageList.h"

class StorageManagerUI;

class StorageManagerButton : public StorageListButton<StorageManagerUI> {
 public:

  void ClickOpenDescription() override;
};
