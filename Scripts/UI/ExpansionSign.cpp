#include "Scripts/UI/ExpansionSign.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(ExpansionSign);

void ExpansionSign::CheckToClose() {
  InventoryManager* inventory = InventoryManager::Instance;
  const InventorySO* levels = inventory ? inventory->inventorySO.get() : nullptr;
  if (levels && levels->CheckIsMaxExpansion()) gameObject().SetActive(false);
}

void ExpansionSign::OnClick() {
  UIPhone* phone = UIPhone::Instance;
  if (!phone || phone->isVisitZeve) return;
  phone->OpenExpansionUIFromSign();
}
