#pragma once
// EmployeeStatusData: the employees' walking speed and interaction durations (seconds), set by
// the designers on the employee manager's object.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"

class EmployeeStatusData : public zeve::Behaviour {
 public:
  float movementSpeed = 1;
  float collectIngredientDuration = 0.5f;
  float sendIngredientDuration = 0.5f;
  float sendFoodToFoodDeliverDuration = 0.5f;
  float collectFoodFromFoodDeliverDuration = 0.5f;
  float serveFoodDuration = 1;
  float collectDishDuration = 1;
  float sendDishToDeliverDuration = 0.5f;
  float feedAnimalDuration = 2;
  float collectAnimalDuration = 2;
  float waterPlantDuration = 2;
  float collectPlantDuration = 2;
  ZEVE_FIELDS(movementSpeed, collectIngredientDuration, sendIngredientDuration, sendFoodToFoodDeliverDuration,
              collectFoodFromFoodDeliverDuration, serveFoodDuration, collectDishDuration, sendDishToDeliverDuration,
              feedAnimalDuration, collectAnimalDuration, waterPlantDuration, collectPlantDuration)
};
