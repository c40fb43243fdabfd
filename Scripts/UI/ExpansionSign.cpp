#include "Scripts/UI/ExpansionSign.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(ExpansionSign);

void ExpansionSign::Start() {
  Listen();
  CheckToClose();
}

void ExpansionSign::OnEnable() { Listen(); }

void ExpansionSign::Listen() {
  CustomButton* target = button.Get(*this);
  if (!target || listened_.get() == target) return;
  listened_ = target;
  token_ = target->onClick.Add([this] { OnClick(); });
}

void ExpansionSign::OnDisable() {
  if (CustomButton* target = listened_.get()) target->onClick.Remove(token_);
  listened_.reset();
}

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
