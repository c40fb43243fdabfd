#pragma once
// A button of the send list: a click hands its entry to the friends app; pointing shows nothing.
#include "Scripts/UI/Phone/Storage/StorageList.h"

class StorageManagerPostUI;

class StorageManagerPostButton : public StorageListButton<StorageManagerPostUI> {
 public:
  void OpenDescription() override { isPointerEnter = true; }
  void CloseDescription() override { isPointerEnter = false; }
  void ClickOpenDescription() override;
};
