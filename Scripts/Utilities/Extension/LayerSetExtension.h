#pragma once
#include "Engine/Physics2D/LayerMask.h"

namespace Utilities::Extension {

class LayerSetExtension {
 public:
  // Whether the set holds `layer`, taken mod 32 with a non-negative remainder (-1 is layer 31).
  static bool ContainLayer(zeve::LayerMask layerMask, int layer);
};

}  // namespace Utilities::Extension
