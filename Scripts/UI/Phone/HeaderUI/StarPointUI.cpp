/*
 * Keeps the star label equal to the inventory's star points and passes changes to the pool of
 * floating amounts. Both event subscriptions last from OnEnable to OnDisable, and the label is
 * redrawn from the inventory, not from the amount in the event.
 */
#include "Scripts/UI/Phone/HeaderUI/StarPointUI.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/Phone/HeaderUI/GetMoneyUIEffectManager.h"

ZEVE_REGISTER_COMPONENT(StarPointUI);

void StarPointUI::OnEnable() {
  // Catches up with changes made while this was disabled.
  UpdateCurrency();
  InventoryManager* inventory = InventoryManager::Instance;
  if (!inventory) return;
  currencyChanged_ = inventory->updateCurrency.Subscribe([this] { UpdateCurrency(); });
  gained_ = inventory->getStar.Subscribe([this](int amount) { UseEffect(amount); });
}

void StarPointUI::OnDisable() {
  currencyChanged_.Reset();
  gained_.Reset();
}

void StarPointUI::UpdateCurrency() {
  const InventorySO* inventory = inventorySO.get();
  if (!inventory && InventoryManager::Instance) inventory = InventoryManager::Instance->inventorySO.get();
  zeve::Text* label = starText.empty() ? nullptr : starText.Get(*this);
  if (inventory && label) label->SetText(std::to_string(inventory->starPoint));
}

void StarPointUI::UseEffect(int star) {
  // 3 gives "+3", 0 gives "0" and -2 gives "-2", since to_string writes the minus itself.
  if (GetMoneyUIEffectManager* pool = effectManager.empty() ? nullptr : effectManager.Get(*this))
    pool->UseEffect((star > 0 ? "+" : "") + std::to_string(star));  // a change, never a new total
}
