/*
 * Listens to the inventory's currency updates while enabled; if no inventory exists on enabling,
 * it stays unsubscribed until enabled again.
 */
#include "Scripts/UI/Phone/HeaderUI/CurrencyUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Inventory/InventoryManager.h"

ZEVE_REGISTER_COMPONENT(CurrencyUI);

void CurrencyUI::OnEnable() {
  InventoryManager* inventory = InventoryManager::Instance;
  if (!inventory) return;
  currencyChanged_ = inventory->updateCurrency.Subscribe([this] { UpdateCurrency(); });
}

void CurrencyUI::OnDisable() {
  currencyChanged_.Reset();
}
