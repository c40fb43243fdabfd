#pragma once
#include "Engine/Core/JsonMacros.h"

#include "Engine/Save/ZsvEnum.h"

namespace Zone {

// The café's three zones, side by side: the diner, the kitchen and the farm.
enum class ShopZone { Diner = 0, Kitchen = 1, Farm = 2 };

NLOHMANN_JSON_SERIALIZE_ENUM(ShopZone, {{ShopZone::Diner, "Diner"}, {ShopZone::Kitchen, "Kitchen"}, {ShopZone::Farm, "Farm"}})
ZSV_ENUM(ShopZone, 0, 2)

}  // namespace Zone
