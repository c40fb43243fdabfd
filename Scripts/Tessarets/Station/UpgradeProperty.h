#pragma once
// One level of a cooking or processing station.
#include "Engine/Core/JsonMacros.h"

struct UpgradeProperty {
  int upgradePrice = 0;         // money to go from this level to the next
  float interactDuration = 0;   // seconds of station work at this level, before the dish's own time
  bool operator==(const UpgradeProperty&) const = default;
};
ZEVE_JSON_TYPE_WITH_DEFAULT(UpgradeProperty, upgradePrice, interactDuration)
