#pragma once
// Designer values for the small math types: [x, y] or {"x": .., "y": ..} (and z for 3D).
#include <nlohmann/json.hpp>

#include "Engine/Core/Math.h"

namespace zeve {

namespace detail {
inline float JsonComponent(const nlohmann::json& j, size_t index, const char* key) {
  if (j.is_array()) return index < j.size() ? j[index].get<float>() : 0.0f;
  auto it = j.find(key);
  return it == j.end() ? 0.0f : it->get<float>();
}
}  // namespace detail

inline void from_json(const nlohmann::json& j, Vector2& v) {
  if (!j.is_array() && !j.is_object()) throw nlohmann::json::type_error::create(302, "a 2D vector is [x, y]", &j);
  v = {detail::JsonComponent(j, 0, "x"), detail::JsonComponent(j, 1, "y")};
}
inline void to_json(nlohmann::json& j, const Vector2& v) { j = nlohmann::json::array({v.x, v.y}); }

inline void from_json(const nlohmann::json& j, Vector3& v) {
  if (!j.is_array() && !j.is_object()) throw nlohmann::json::type_error::create(302, "a 3D vector is [x, y, z]", &j);
  v = {detail::JsonComponent(j, 0, "x"), detail::JsonComponent(j, 1, "y"), detail::JsonComponent(j, 2, "z")};
}
inline void to_json(nlohmann::json& j, const Vector3& v) { j = nlohmann::json::array({v.x, v.y, v.z}); }

}  // namespace zeve
