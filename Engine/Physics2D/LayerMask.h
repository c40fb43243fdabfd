#pragma once
// A set of object layers (0 to 31) as a bit mask; bit n set means layer n is in the set.
#include <cstdint>

namespace zeve {

struct LayerMask {
  std::uint32_t value = 0;
  constexpr bool operator==(const LayerMask&) const = default;
  static constexpr LayerMask Of(int layer) { return {std::uint32_t{1} << (layer & 31)}; }
};

}  // namespace zeve
