/*
 * Tells the manager's checks which click pop-up they concern; JSON stores the names, and an
 * unknown name reads as the first pair, Farm.
 */
#pragma once
// Which click pop-up the manager opened last.
#include "Engine/Core/JsonMacros.h"

enum class PopupMode { Farm = 0, CookingCounter = 1, ProcessedCounter = 2, Dish = 3 };
NLOHMANN_JSON_SERIALIZE_ENUM(PopupMode, {{PopupMode::Farm, "Farm"},
                                         {PopupMode::CookingCounter, "CookingCounter"},
                                         {PopupMode::ProcessedCounter, "ProcessedCounter"},
                                         {PopupMode::Dish, "Dish"}})
