#pragma once
// JSON forms of the math types, so designer fields can hold them (ZEVE_FIELDS finds these by ADL).
//   Vector2 [x, y] or {"x":..,"y":..}      Vector3 [x, y, z] (z optional) or an object
//   Color   [r, g, b, a] in 0..1 (a optional), {"r":..}, or "#RRGGBB" / "#RRGGBBAA"
//   Color32 [r, g, b, a] in 0..255 or a "#RRGGBB[AA]" string
//   Quaternion [x, y, z, w] or {"z": degrees} for a turn about z
// A malformed value throws nlohmann's type error, which ReadField logs and skips.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Engine/Core/Math.h"

namespace zeve {

void from_json(const nlohmann::json& j, Vector2& v);
void from_json(const nlohmann::json& j, Vector3& v);
void from_json(const nlohmann::json& j, Color& c);
void from_json(const nlohmann::json& j, Color32& c);
void from_json(const nlohmann::json& j, Quaternion& q);
void to_json(nlohmann::json& j, const Vector2& v);
void to_json(nlohmann::json& j, const Vector3& v);
void to_json(nlohmann::json& j, const Color& c);
void to_json(nlohmann::json& j, const Color32& c);
void to_json(nlohmann::json& j, const Quaternion& q);

// "#RRGGBB" or "#RRGGBBAA" (the '#' may be left out); false when it is not one.
bool ParseHexColor(const std::string& text, Color32& out);

}  // namespace zeve
