#pragma once
// A fetch entry: one ingredient a cook takes from a fridge for a cooking order. Kept in the
// work board's store until the ingredient reaches its counter.
#include "Engine/Core/Object.h"
#include "Engine/Core/SlotMap.h"
#include "Scripts/Tessarets/FoodData/BaseIngredientData.h"

class CharacterWorkBehavior;

class SendIngredient {
 public:
  BaseIngredientData* ingredientData = nullptr;
  bool isNeedProcess = false;  // a processed ingredient: it passes a preparation counter first
  int cookingCookingOrderId = 0;
  zeve::Ref<CharacterWorkBehavior> employee;

  SendIngredient() = default;
  SendIngredient(BaseIngredientData* ingredient, int cookingOrderId, bool needsProcess)
      : ingredientData(ingredient), isNeedProcess(needsProcess), cookingCookingOrderId(cookingOrderId) {}
  void SetEmployee(CharacterWorkBehavior* holder);
};

// The work board's store of fetch entries; none while there is no board.
zeve::SlotMap<SendIngredient>* SendIngredientStore();
using SendIngredientRef = zeve::SlotRef<SendIngredient, &SendIngredientStore>;
