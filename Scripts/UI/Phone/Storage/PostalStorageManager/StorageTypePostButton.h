#pragma once
// A category button of the send list.
#include "Scripts/UI/Phone/Storage/StorageList.h"

class StorageManagerPostUI;

class StorageTypePostButton : public StorageListTypeButton<StorageManagerPostUI> {};
