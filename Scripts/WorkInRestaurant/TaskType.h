#pragma once
// The job an employee holds, and the farm-job kinds of the work board.
#include <string_view>

enum class TaskType {
  Free = 0,
  ServeFood = 1,
  CollectDish = 2,
  PrepareIngredient = 3,
  CookFood = 4,
  WaterPlant = 5,
  CollectPlant = 6,
  FeedAnimal = 7,
  CollectAnimal = 8,
};

// "ServeFood" for TaskType::ServeFood (the board's trace lines).
constexpr std::string_view ToString(TaskType type) {
  switch (type) {
    case TaskType::Free: return "Free";
    case TaskType::ServeFood: return "ServeFood";
    case TaskType::CollectDish: return "CollectDish";
    case TaskType::PrepareIngredient: return "PrepareIngredient";
    case TaskType::CookFood: return "CookFood";
    case TaskType::WaterPlant: return "WaterPlant";
    case TaskType::CollectPlant: return "CollectPlant";
    case TaskType::FeedAnimal: return "FeedAnimal";
    case TaskType::CollectAnimal: return "CollectAnimal";
  }
  return "Free";
}
