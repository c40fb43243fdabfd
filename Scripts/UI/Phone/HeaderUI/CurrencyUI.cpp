#include "Scripts/UI/Phone/HeaderUI/CurrencyUI.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Inventory/InventoryManager.h"

ZEVE_REGISTER_COMPONENT(CurrencyUI);

void CurrencyUI::OnEnable() {
  InventoryManager* inventory = InventoryManager::Instance;
  if (!inventory) return;
  manager_ = inventory;
  updateToken_ = inventory->updateCurrency.Add([this] { UpdateCurrency(); });
}

void CurrencyUI::OnDisable() {
  if (auto* inventory = static_cast<InventoryManager*>(manager_.get())) inventory->updateCurrency.Remove(updateToken_);
  manager_ = nullptr;
}
