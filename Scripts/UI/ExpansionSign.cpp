/*
 * Ties the sign to its button while enabled and passes clicks on to the phone. Start and OnEnable
 * both call Listen, which subscribes once per button; Start also hides the sign if nothing is left
 * to expand.
 */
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
  clicked_ = target->onClick.Subscribe([this] { OnClick(); });
}

void ExpansionSign::OnDisable() {
  clicked_.Reset();
  // Forgotten along with the subscription, or Listen would take the button as already heard and
  // not subscribe on the next enable.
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
