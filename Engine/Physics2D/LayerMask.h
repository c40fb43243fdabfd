#pragma once
// A set of collision layers (0..31) as bits. Designer data writes it as a number (the bits) or
// as a list of layer numbers: "interactableLayers": [11, 13].
#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>

namespace zeve {

struct LayerMask {
  std::uint32_t value = 0xFFFFFFFFu;  // every layer

  static constexpr LayerMask All() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask None() { return {0}; }
  static LayerMask Of(std::initializer_list<int> layers) {
    LayerMask m{0};
    for (int l : layers)
      if (l >= 0 && l < 32) m.value |= 1u << l;
    return m;
  }
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  constexpr bool operator==(const LayerMask&) const = default;
};

inline void from_json(const nlohmann::json& j, LayerMask& m) {
  if (j.is_number_integer()) {
    m.value = static_cast<std::uint32_t>(j.get<std::int64_t>());
    return;
  }
  if (!j.is_array()) throw nlohmann::json::type_error::create(302, "a layer set is a number or a list of layers", &j);
  m.value = 0;
  for (const auto& l : j) {
    int layer = l.get<int>();
    if (layer < 0 || layer > 31) throw nlohmann::json::out_of_range::create(401, "a layer is 0 to 31", &j);
    m.value |= 1u << layer;
  }
}

}  // namespace zeve
