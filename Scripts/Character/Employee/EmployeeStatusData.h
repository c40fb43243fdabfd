#pragma once
// EmployeeStatusData: the employees' walking speed and how long each interaction at a piece
// takes, in seconds. It stands on the employee manager's object; pieces read it through Get,
// which falls back to these defaults when the café has none.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"

class EmployeeStatusData : public zeve::Behaviour {
 public:
  float movementSpeed = 1;
  float collectIngredientDuration = 0.5f;           // take an ingredient out of a fridge
  float sendIngredientDuration = 0.5f;              // hand an ingredient to a cooking counter
  float sendFoodToFoodDeliverDuration = 0.5f;       // put a dish on a kitchen-side pass
  float collectFoodFromFoodDeliverDuration = 0.5f;  // take a dish from a diner-side pass
  float serveFoodDuration = 1;
  float collectDishDuration = 1;
  float sendDishToDeliverDuration = 0.5f;  // hand dishes in at a dish return
  float feedAnimalDuration = 2;
  float collectAnimalDuration = 2;
  float waterPlantDuration = 2;
  float collectPlantDuration = 2;
  ZEVE_FIELDS(movementSpeed, collectIngredientDuration, sendIngredientDuration, sendFoodToFoodDeliverDuration,
              collectFoodFromFoodDeliverDuration, serveFoodDuration, collectDishDuration, sendDishToDeliverDuration,
              feedAnimalDuration, collectAnimalDuration, waterPlantDuration, collectPlantDuration)

  // The value on the employee manager's object: Get(&EmployeeStatusData::collectIngredientDuration).
  static float Get(float EmployeeStatusData::*value);
};
