#pragma once
// CookingOrder: a food order bound to one cooking counter, with the delivery state of each of
// the dish's ingredient lines. Kept in the work board's store; its food order is the board's
// own copy, freed with it.
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/SlotMap.h"
#include "Scripts/WorkInRestaurant/DeliverIngredient.h"
#include "Scripts/WorkInRestaurant/FoodOrder.h"

namespace Furniture::MultiInteract {
class CookingCounterFurniture;
}

class CookingOrder {
 public:
  int id = 0;
  FoodOrderRef foodOrder;
  // One per line of the dish, repeats included. Only raw and processed ingredients are fetched
  // from a fridge, so a line without one is left out: it could never arrive.
  std::vector<DeliverIngredient> ingredientList;
  zeve::Ref<Furniture::MultiInteract::CookingCounterFurniture> cookingCounterFurniture;

  CookingOrder() = default;
  // Writes over every field; the line list keeps its room (the store reuses records).
  void Start(int cookingOrderId, FoodOrderRef order, Furniture::MultiInteract::CookingCounterFurniture* counter);

  void SetCookingCounterFurniture(Furniture::MultiInteract::CookingCounterFurniture* counter);
  // Marks the first undelivered line of that ingredient; an ingredient not missing changes nothing.
  void SendIngredient(const BaseIngredientData* ingredient);
  // A raw or a processed ingredient: the kinds a cook fetches.
  static bool IsFetched(const BaseIngredientData* ingredient);
  // Every line delivered (true for a dish without lines).
  bool CheckIsSentAllIngredient() const;
};

// The work board's store of cooking orders; none while there is no board.
zeve::SlotMap<CookingOrder>* CookingOrderStore();
using CookingOrderRef = zeve::SlotRef<CookingOrder, &CookingOrderStore>;
