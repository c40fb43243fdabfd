#pragma once
// One ingredient line of a cooking order and whether it has reached the cooking counter.
#include "Scripts/Tessarets/FoodData/BaseIngredientData.h"

class DeliverIngredient {
 public:
  BaseIngredientData* ingredientData = nullptr;
  bool isDeliver = false;

  explicit DeliverIngredient(BaseIngredientData* ingredient) : ingredientData(ingredient) {}
  void SetDeliver() { isDeliver = true; }
  void Reset() { isDeliver = false; }
};
