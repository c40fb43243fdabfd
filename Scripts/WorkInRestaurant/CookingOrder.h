#pragma once
// CookingOrder: a food order bound to one cooking counter, with the delivery state of each of
// the dish's ingredient lines.
#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/PooledAllocator.h"
#include "Scripts/WorkInRestaurant/DeliverIngredient.h"
#include "Scripts/WorkInRestaurant/FoodOrder.h"

namespace Furniture::MultiInteract {
class CookingCounterFurniture;
}

class CookingOrder {
 public:
  int id = 0;
  FoodOrderPtr foodOrder;
  // One per line of the dish, repeats included. Only raw and processed ingredients are fetched
  // from a fridge, so a line without one is left out: it could never arrive.
  zeve::PooledVector<DeliverIngredient> ingredientList;
  zeve::Ref<Furniture::MultiInteract::CookingCounterFurniture> cookingCounterFurniture;

  CookingOrder(int cookingOrderId, FoodOrderPtr order, Furniture::MultiInteract::CookingCounterFurniture* counter);

  void SetCookingCounterFurniture(Furniture::MultiInteract::CookingCounterFurniture* counter);
  // Marks the first undelivered line of that ingredient; an ingredient not missing changes nothing.
  void SendIngredient(const BaseIngredientData* ingredient);
  // A raw or a processed ingredient: the kinds a cook fetches.
  static bool IsFetched(const BaseIngredientData* ingredient);
  // Every line delivered (true for a dish without lines).
  bool CheckIsSentAllIngredient() const;
};

using CookingOrderPtr = std::shared_ptr<CookingOrder>;
