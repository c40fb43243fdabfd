#include "Scripts/Inventory/InventoryManager.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(InventoryManager);

bool InventoryManager::CheckAvailable(const IngredientData* ingredient, int amount) {
  InventorySO* inventory = inventorySO.get();
  const IngredientDataGroup* entry = inventory ? inventory->GetIngredientDataGroup(ingredient) : nullptr;
  return entry && entry->availableAmount >= amount;
}

IngredientDataGroup* InventoryManager::GetIngredientDataGroup(BaseIngredientData* ingredient) {
  InventorySO* inventory = inventorySO.get();
  return inventory ? inventory->GetIngredientDataGroup(BaseIngredientData::RootOf(ingredient)) : nullptr;
}

int InventoryManager::GetAvailableIngredientAmount(BaseIngredientData* ingredient) {
  const IngredientDataGroup* entry = GetIngredientDataGroup(ingredient);
  return entry ? entry->GetAvailableAmount() : -1;
}

void InventoryManager::ReserveIngredient(MenuData* dish) {
  if (!dish) return;
  for (const auto& ref : dish->ingredients) {
    IngredientDataGroup* entry = GetIngredientDataGroup(ref.get());
    if (!entry || entry->availableAmount <= 0) continue;
    ++entry->reserveAmount;
    const IngredientData* ingredient = entry->ingredientDataSO.get();
    if (!ingredient || !ingredient->isInfiniteIngredient) --entry->availableAmount;
  }
  updateAvailableMenu.Invoke();
}

void InventoryManager::UseReserveIngredient(MenuData* dish) {
  if (!dish) return;
  for (const auto& ref : dish->ingredients)
    if (IngredientDataGroup* entry = GetIngredientDataGroup(ref.get()); entry && entry->reserveAmount > 0)
      --entry->reserveAmount;
}

void InventoryManager::RefundReserveIngredient() {
  if (InventorySO* inventory = inventorySO.get())
    for (IngredientDataGroup& entry : inventory->allIngredientData)
      if (entry.reserveAmount != 0) {
        entry.availableAmount = std::clamp(entry.availableAmount + entry.reserveAmount, 0, kMaxStock);
        entry.reserveAmount = 0;
      }
  updateAvailableMenu.Invoke();
}

void InventoryManager::SetDailySummary() {
  if (UIPhone* phone = UIPhone::Instance)
    if (DailyTotalSummaryUI* page = phone->dailyTotalSummaryUI.get()) page->ShowSummary();
}
