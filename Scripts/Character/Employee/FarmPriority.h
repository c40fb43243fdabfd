/*
 * Defines the kinds of farm work a farmer can put first, with matching names for JSON and a 0 to 7
 * range for ZSV.
 */
#pragma once
#include "Engine/Core/JsonMacros.h"

#include "Engine/Save/ZsvEnum.h"

// Which farm work a farmer takes first.
enum class FarmPriority { None = 0, LandAnimal = 1, WaterAnimal = 2, Grain = 3, Root = 4, Vegetable = 5, Fruit = 6, Flower = 7 };

// JSON text matching no name reads as the first pair, so None stays first; an added value needs a
// pair and a wider range below.
NLOHMANN_JSON_SERIALIZE_ENUM(FarmPriority, {{FarmPriority::None, "None"},
                                            {FarmPriority::LandAnimal, "LandAnimal"},
                                            {FarmPriority::WaterAnimal, "WaterAnimal"},
                                            {FarmPriority::Grain, "Grain"},
                                            {FarmPriority::Root, "Root"},
                                            {FarmPriority::Vegetable, "Vegetable"},
                                            {FarmPriority::Fruit, "Fruit"},
                                            {FarmPriority::Flower, "Flower"}})
ZSV_ENUM(FarmPriority, 0, 7)
