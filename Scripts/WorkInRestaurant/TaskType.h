#pragma once
// The job an employee is doing.
#include <cstdint>

enum class TaskType : std::int32_t {
  Free = 0, ServeFood = 1, CollectDish = 2, PrepareIngredient = 3, CookFood = 4,
  WaterPlant = 5, CollectPlant = 6, FeedAnimal = 7, CollectAnimal = 8
};
