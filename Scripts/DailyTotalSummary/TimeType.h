/*
 * Fixes the numbers and the JSON names of the phases.
 */
#pragma once
// The café's day phase.
#include <cstdint>
#include "Engine/Core/JsonMacros.h"

enum class TimeType : std::int32_t { Preparation = 0, Open = 1, Close = 2 };

// Text that matches no entry reads back as the first, Preparation.
NLOHMANN_JSON_SERIALIZE_ENUM(TimeType, {{TimeType::Preparation, "Preparation"},
                                        {TimeType::Open, "Open"},
                                        {TimeType::Close, "Close"}})
