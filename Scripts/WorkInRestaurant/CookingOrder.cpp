#include "Scripts/WorkInRestaurant/CookingOrder.h"

#include <algorithm>

#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"

bool CookingOrder::IsFetched(const BaseIngredientData* ingredient) {
  return dynamic_cast<const IngredientData*>(ingredient) || dynamic_cast<const ProcessedIngredientData*>(ingredient);
}

CookingOrder::CookingOrder(int cookingOrderId, FoodOrderPtr order,
                           Furniture::MultiInteract::CookingCounterFurniture* counter)
    : id(cookingOrderId), foodOrder(std::move(order)), cookingCounterFurniture(counter) {
  if (!foodOrder) return;
  const MenuData* dish = foodOrder->menu.get();
  if (!dish) return;
  // One buffer of the dish's length: the board keeps room for exactly those.
  ingredientList.reserve(static_cast<size_t>(
      std::count_if(dish->ingredients.begin(), dish->ingredients.end(), [](const auto& line) { return IsFetched(line.get()); })));
  for (const auto& line : dish->ingredients)
    if (IsFetched(line.get())) ingredientList.emplace_back(line.get());
}

void CookingOrder::SetCookingCounterFurniture(Furniture::MultiInteract::CookingCounterFurniture* counter) {
  cookingCounterFurniture = counter;
}

void CookingOrder::SendIngredient(const BaseIngredientData* ingredient) {
  auto line = std::find_if(ingredientList.begin(), ingredientList.end(), [ingredient](const DeliverIngredient& d) {
    return !d.isDeliver && d.ingredientData == ingredient;
  });
  if (line != ingredientList.end()) line->SetDeliver();
}

bool CookingOrder::CheckIsSentAllIngredient() const {
  return std::all_of(ingredientList.begin(), ingredientList.end(), [](const DeliverIngredient& d) { return d.isDeliver; });
}
