/*
 * Tracks which ingredient lines of a dish have reached the counter. Start fills the list from the
 * order's menu, SendIngredient ticks off at most one line per call, and CheckIsSentAllIngredient
 * tells when no line is open. A reused record must go through Start first, which drops the
 * previous order's lines.
 */
#include "Scripts/WorkInRestaurant/CookingOrder.h"

#include <algorithm>

#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"

bool CookingOrder::IsFetched(const BaseIngredientData* ingredient) {
  return dynamic_cast<const IngredientData*>(ingredient) || dynamic_cast<const ProcessedIngredientData*>(ingredient);
}

void CookingOrder::Start(int cookingOrderId, FoodOrderRef order, Furniture::MultiInteract::CookingCounterFurniture* counter) {
  id = cookingOrderId;
  foodOrder = order;
  cookingCounterFurniture = counter;
  ingredientList.clear();
  const FoodOrder* food = foodOrder.get();
  const MenuData* dish = food ? food->menu.get() : nullptr;
  if (!dish) return;
  for (const auto& line : dish->ingredients)
    if (IsFetched(line.get())) ingredientList.emplace_back(line.get());
}

void CookingOrder::SetCookingCounterFurniture(Furniture::MultiInteract::CookingCounterFurniture* counter) {
  cookingCounterFurniture = counter;
}

void CookingOrder::SendIngredient(const BaseIngredientData* ingredient) {
  auto line = std::find_if(ingredientList.begin(), ingredientList.end(), [ingredient](const DeliverIngredient& d) {
    // Delivered lines are skipped, so when a dish lists one ingredient twice, the second delivery
    // marks the second line.
    return !d.isDeliver && d.ingredientData == ingredient;
  });
  if (line != ingredientList.end()) line->SetDeliver();
}

bool CookingOrder::CheckIsSentAllIngredient() const {
  return std::all_of(ingredientList.begin(), ingredientList.end(), [](const DeliverIngredient& d) { return d.isDeliver; });
}
