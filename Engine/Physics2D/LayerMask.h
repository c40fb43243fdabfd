#pragma once
// A set of object layers (0 to 31) as a bit mask; bit n set means layer n is in the set.
// Designer data writes it as a number (the bits) or as a list of layers: [11, 13].
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>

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

inline void from_json(const nlohmann::json& j, LayerMask& m) {
  if (j.is_number_integer()) {
    m.value = static_cast<std::uint32_t>(j.get<std::int64_t>());
    return;
  }
  if (!j.is_array()) throw nlohmann::json::type_error::create(302, "a layer set is a number or a list of layers", &j);
  LayerMask read;
  for (const auto& l : j) {
    int layer = l.get<int>();
    if (layer < 0 || layer > 31) throw nlohmann::json::out_of_range::create(401, "a layer is 0 to 31", &j);
    read.value |= LayerMask::Of(layer).value;
  }
  m = read;
}

}  // namespace zeve
