/*
 * Reads a LayerMask from JSON, as raw bits or as a list of layers.
 */
#include "Engine/Physics2D/LayerMask.h"

#include <nlohmann/json.hpp>

namespace zeve {

void from_json(const nlohmann::json& j, LayerMask& m) {
  if (j.is_number_integer()) {
    // Going through 64 bits lets -1 stand for all 32 layers.
    m.value = static_cast<std::uint32_t>(j.get<std::int64_t>());
    return;
  }
  if (!j.is_array()) throw nlohmann::json::type_error::create(302, "a layer set is a number or a list of layers", &j);
  // Collected apart, so a bad entry throws with m unchanged.
  LayerMask read;
  for (const auto& l : j) {
    int layer = l.get<int>();
    if (layer < 0 || layer > 31) throw nlohmann::json::out_of_range::create(401, "a layer is 0 to 31", &j);
    read.value |= LayerMask::Of(layer).value;
  }
  m = read;
}

}  // namespace zeve
