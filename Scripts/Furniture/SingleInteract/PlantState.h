#pragma once
#include "Engine/Core/JsonMacros.h"

namespace Furniture::SingleInteract {

// A plot's stage: waiting for water, growing, product ready.
enum class PlantState { Water = 0, Growing = 1, Ready = 2 };
NLOHMANN_JSON_SERIALIZE_ENUM(PlantState, {{PlantState::Water, "Water"}, {PlantState::Growing, "Growing"}, {PlantState::Ready, "Ready"}})

// A stable's stage: waiting for food, growing, product ready.
enum class AnimalState { Hungry = 0, Growing = 1, Ready = 2 };
NLOHMANN_JSON_SERIALIZE_ENUM(AnimalState, {{AnimalState::Hungry, "Hungry"}, {AnimalState::Growing, "Growing"}, {AnimalState::Ready, "Ready"}})

}  // namespace Furniture::SingleInteract
