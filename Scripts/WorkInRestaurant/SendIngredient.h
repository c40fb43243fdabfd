#pragma once
// A fetch entry: one ingredient a cook takes from a fridge for a cooking order.
#include <memory>

#include "Engine/Core/Object.h"
#include "Scripts/Tessarets/FoodData/BaseIngredientData.h"

class CharacterWorkBehavior;

class SendIngredient {
 public:
  BaseIngredientData* ingredientData = nullptr;
  bool isNeedProcess = false;  // a processed ingredient: it passes a preparation counter first
  int cookingCookingOrderId = 0;
  zeve::Ref<CharacterWorkBehavior> employee;

  SendIngredient(BaseIngredientData* ingredient, int cookingOrderId, bool needsProcess)
      : ingredientData(ingredient), isNeedProcess(needsProcess), cookingCookingOrderId(cookingOrderId) {}
  void SetEmployee(CharacterWorkBehavior* holder);
};

using SendIngredientPtr = std::shared_ptr<SendIngredient>;
