#pragma once
// A category button of the storage app (designer data: its descriptor and whether it lists the
// valuables).
#include "Scripts/UI/Phone/Storage/StorageList.h"

class StorageManagerUI;

class StorageTypeButton : public StorageListTypeButton<StorageManagerUI> {};
