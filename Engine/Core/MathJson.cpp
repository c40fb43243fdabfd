/*
 * Reads and writes the engine's vectors, rotations and colours as JSON. The library finds these
 * functions by argument-dependent lookup, which is why they sit in the same namespace as the
 * types. Reading accepts an array and, depending on the type, an object or a hex string; writing
 * gives an array. A wrong shape or a non-number throws through Bad before the target is assigned,
 * so a failed read leaves it unchanged.
 */
#include "Engine/Core/MathJson.h"

#include <nlohmann/json.hpp>

namespace zeve {
using nlohmann::json;

namespace {
// 302 is the id the library gives its own wrong-type errors, so callers can handle both alike.
[[noreturn]] void Bad(const json& j, const char* what) {
  throw json::type_error::create(302, std::string("expected ") + what + ", got " + j.dump(), &j);
}
float Num(const json& j, const char* what) {
  if (!j.is_number()) Bad(j, what);
  return j.get<float>();
}
// Only a missing key takes the fallback; a key that is present but not a number, null included,
// throws with the key's name in the message.
float Member(const json& j, const char* key, float fallback) {
  auto it = j.find(key);
  return it == j.end() ? fallback : Num(*it, key);
}
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

bool ParseHexColor(const std::string& text, Color32& out) {
  std::string_view s = text;
  if (!s.empty() && s[0] == '#') s.remove_prefix(1);
  if (s.size() != 6 && s.size() != 8) return false;
  // Alpha starts at 255 for the six-digit form. "#FF8000" gives 15*16+15 = 255, 8*16+0 = 128 and
  // 0, with alpha left at 255.
  std::uint8_t ch[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < s.size(); i += 2) {
    int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
    if (hi < 0 || lo < 0) return false;
    ch[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  out = {ch[0], ch[1], ch[2], ch[3]};
  return true;
}

void from_json(const json& j, Vector2& v) {
  // Elements past the second are ignored, so a three-number position can be read as a Vector2.
  if (j.is_array() && j.size() >= 2) {
    v = {Num(j[0], "a number"), Num(j[1], "a number")};
  } else if (j.is_object()) {
    v = {Member(j, "x", 0), Member(j, "y", 0)};
  } else {
    Bad(j, "[x, y]");
  }
}

void from_json(const json& j, Vector3& v) {
  if (j.is_array() && j.size() >= 2) {
    v = {Num(j[0], "a number"), Num(j[1], "a number"), j.size() > 2 ? Num(j[2], "a number") : 0.0f};
  } else if (j.is_object()) {
    v = {Member(j, "x", 0), Member(j, "y", 0), Member(j, "z", 0)};
  } else {
    Bad(j, "[x, y, z]");
  }
}

void from_json(const json& j, Color& c) {
  if (j.is_string()) {
    Color32 c32;
    if (!ParseHexColor(j.get<std::string>(), c32)) Bad(j, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    c = c32.ToColor();
  } else if (j.is_array() && j.size() >= 3) {
    // Channels are taken as they stand, without clamping; three numbers mean alpha 1.
    c = {Num(j[0], "a number"), Num(j[1], "a number"), Num(j[2], "a number"), j.size() > 3 ? Num(j[3], "a number") : 1.0f};
  } else if (j.is_object()) {
    c = {Member(j, "r", 1), Member(j, "g", 1), Member(j, "b", 1), Member(j, "a", 1)};
  } else {
    Bad(j, "a colour [r, g, b, a]");
  }
}

void from_json(const json& j, Color32& c) {
  if (j.is_string()) {
    if (!ParseHexColor(j.get<std::string>(), c)) Bad(j, "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return;
  }
  if (!j.is_array() || j.size() < 3) Bad(j, "a colour [r, g, b, a] in 0..255");
  // Clamps and then drops the fraction: -3 gives 0, 127.9 gives 127, 300 gives 255.
  auto q = [&](size_t i) {
    float v = Num(j[i], "a number");
    return static_cast<std::uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
  };
  c = {q(0), q(1), q(2), j.size() > 3 ? q(3) : std::uint8_t{255}};
}

void from_json(const json& j, Quaternion& q) {
  if (j.is_array() && j.size() == 4) {
    q = {Num(j[0], "a number"), Num(j[1], "a number"), Num(j[2], "a number"), Num(j[3], "a number")};
  } else if (j.is_object() && j.size() == 1 && j.contains("z")) {
    // A lone z is an angle in degrees. With any other member beside it, z is the raw quaternion
    // component, so {"z": 1, "w": 0} is a half turn and not one degree.
    q = Quaternion::EulerZ(Num(j["z"], "degrees"));
  } else if (j.is_object()) {
    q = {Member(j, "x", 0), Member(j, "y", 0), Member(j, "z", 0), Member(j, "w", 1)};
  } else {
    Bad(j, "a rotation [x, y, z, w]");
  }
}

void to_json(json& j, const Vector2& v) { j = json::array({v.x, v.y}); }
void to_json(json& j, const Vector3& v) { j = json::array({v.x, v.y, v.z}); }
void to_json(json& j, const Color& c) { j = json::array({c.r, c.g, c.b, c.a}); }
// Writes whole numbers in 0..255, the range the Color32 reader expects of an array.
void to_json(json& j, const Color32& c) { j = json::array({c.r, c.g, c.b, c.a}); }
void to_json(json& j, const Quaternion& q) { j = json::array({q.x, q.y, q.z, q.w}); }

}  // namespace zeve
