#pragma once
#include "Engine/Core/JsonMacros.h"

namespace Furniture::SingleInteract {

// How an animal moves in its stable; the catalogue keeps one stable template per type.
enum class AnimalType { StayStill = 0, Walk4 = 1, Walk2 = 2, Water = 3 };
NLOHMANN_JSON_SERIALIZE_ENUM(AnimalType, {{AnimalType::StayStill, "StayStill"},
                                          {AnimalType::Walk4, "Walk4"},
                                          {AnimalType::Walk2, "Walk2"},
                                          {AnimalType::Water, "Water"}})

}  // namespace Furniture::SingleInteract
