/*
 * Keeps the money label equal to the inventory's total and passes gains to the pool of floating
 * amounts. While enabled it listens to two inventory events, one that redraws the total and one
 * that carries the gained amount; disabling drops both.
 */
#include "Scripts/UI/Phone/HeaderUI/MoneyUI.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/Phone/HeaderUI/GetMoneyUIEffectManager.h"

ZEVE_REGISTER_COMPONENT(MoneyUI);

void MoneyUI::OnEnable() {
  // Drawn before subscribing, because changes made while this was disabled did not reach it.
  UpdateCurrency();
  InventoryManager* inventory = InventoryManager::Instance;
  if (!inventory) return;
  currencyChanged_ = inventory->updateCurrency.Subscribe([this] { UpdateCurrency(); });
  gained_ = inventory->getMoney.Subscribe([this](int amount) { UseEffect(amount); });
}

void MoneyUI::OnDisable() {
  currencyChanged_.Reset();
  gained_.Reset();
}

void MoneyUI::UpdateCurrency() {
  const InventorySO* inventory = inventorySO.get();
  if (!inventory && InventoryManager::Instance) inventory = InventoryManager::Instance->inventorySO.get();
  zeve::Text* label = moneyText.empty() ? nullptr : moneyText.Get(*this);
  if (inventory && label) label->SetText(std::to_string(inventory->money));
}

void MoneyUI::UseEffect(int money) {
  // 50 floats as "+50"; 0 and -20 stop here.
  if (money < 1) return;
  if (GetMoneyUIEffectManager* pool = effectManager.empty() ? nullptr : effectManager.Get(*this))
    pool->UseEffect("+" + std::to_string(money));  // a gain, never a new total
}
