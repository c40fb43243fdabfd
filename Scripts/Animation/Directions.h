#pragma once
#include "Engine/Core/Math.h"

// The four directions a character faces or a chair turns to.
enum class Directions { Up = 0, Down = 1, Left = 2, Right = 3 };

namespace DirectionsExpand {
// The unit vector of a direction; any other value gives Down.
inline zeve::Vector2 GetDirections(Directions d) {
  switch (d) {
    case Directions::Up: return {0, 1};
    case Directions::Left: return {-1, 0};
    case Directions::Right: return {1, 0};
    default: return {0, -1};
  }
}
}  // namespace DirectionsExpand
