#include "Scripts/Utilities/Extension/LayerSetExtension.h"

#include <cstdint>

namespace Utilities::Extension {

bool LayerSetExtension::ContainLayer(zeve::LayerMask layerMask, int layer) {
  int bit = ((layer % 32) + 32) % 32;  // a shift by a negative count would be undefined
  return (layerMask.value >> bit) & std::uint32_t{1};
}

}  // namespace Utilities::Extension
