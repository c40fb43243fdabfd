/*
 * Passes the fridge's click to the shared café shortcut helper, along with the phone's
 * storage-opening method.
 */
#include "Scripts/Furniture/SingleInteract/FridgeOpenStorage.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/CafeShortcutClick.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(FridgeOpenStorage);

void FridgeOpenStorage::OnClickFridge() { AnswerCafeShortcutClick(*this, &UIPhone::OpenStorageUIFromFridge, FridgeSO); }
