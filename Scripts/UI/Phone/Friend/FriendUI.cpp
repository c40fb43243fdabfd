/*
 * Stores the gift picked in the send list and opens or closes the dress-up app. ShowDressUpUI
 * hands the phone's inner back button to HideDressUpUI, which clears it again, so the two work as
 * a pair.
 */
#include "Scripts/UI/Phone/Friend/FriendUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeePostUI.h"
#include "Scripts/UI/Phone/Storage/PostalStorageManager/StorageManagerPostUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(FriendUI);

void FriendUI::SetSendItemData(IngredientDataGroup* data) {
  sendItemData = data;
  if (StorageManagerPostUI* list = storageManagerPostUI.empty() ? nullptr : storageManagerPostUI.Get(*this)) list->CloseUI();
}

void FriendUI::ShowDressUpUI() {
  DressUpEmployeePostUI* dressUp = dressUpEmployeePostUI.empty() ? nullptr : dressUpEmployeePostUI.Get(*this);
  // Leaves before the phone is touched, so no inner back button appears without an app behind it.
  if (!dressUp) return;
  if (UIPhone* phone = UIPhone::Instance) {
    phone->SetInnerBackButtonEvent([this] { HideDressUpUI(); });
    phone->OpenInnerBackButton();
  }
  // The design is tried on as a copy: leaving without confirming drops what was tried.
  dressUp->SetEmployeeData(dressUp->design);
  dressUp->OpenUI();
}

void FriendUI::HideDressUpUI() {
  DressUpEmployeePostUI* dressUp = dressUpEmployeePostUI.empty() ? nullptr : dressUpEmployeePostUI.Get(*this);
  if (UIPhone* phone = UIPhone::Instance) {
    phone->SetInnerBackButtonEvent(nullptr);
    phone->CloseInnerBackButton();
  }
  // The back button is released above even if the app is missing or already closed; only an open
  // app is closed here.
  if (dressUp && !dressUp->IsClose()) dressUp->CloseUI();
}
