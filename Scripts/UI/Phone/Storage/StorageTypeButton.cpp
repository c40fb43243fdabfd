/*
 * Registers the category button; its behaviour comes entirely from StorageListTypeButton.
 */
#include "Scripts/UI/Phone/Storage/StorageTypeButton.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/Storage/StorageManagerUI.h"

ZEVE_REGISTER_COMPONENT(StorageTypeButton);
