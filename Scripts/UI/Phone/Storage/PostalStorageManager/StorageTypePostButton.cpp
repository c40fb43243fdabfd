/*
 * Registers the category button, whose behaviour comes entirely from its StorageListTypeButton
 * base.
 */
#include "Scripts/UI/Phone/Storage/PostalStorageManager/StorageTypePostButton.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/Storage/PostalStorageManager/StorageManagerPostUI.h"

ZEVE_REGISTER_COMPONENT(StorageTypePostButton);
