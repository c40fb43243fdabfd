#pragma once
// A set of object layers (0 to 31) as a bit mask; bit n set means layer n is in the set.
// Designer data writes it as a number (the bits) or as a list of layers: [11, 13].
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>

namespace zeve {

struct LayerMask {
  std::uint32_t value = 0;
  constexpr bool operator==(const LayerMask&) const = default;
  static constexpr LayerMask Of(int layer) { return {std::uint32_t{1} << (layer & 31)}; }
  static constexpr LayerMask Of(std::initializer_list<int> layers) {
    LayerMask m;
    for (int l : layers) m.value |= Of(l).value;
    return m;
  }
  static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
  constexpr bool Contains(int layer) const { return (value >> (layer & 31)) & 1u; }
};

void from_json(const nlohmann::json& j, LayerMask& m);

}  // namespace zeve
