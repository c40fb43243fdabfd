/*
 * Converts body parts to and from their names and JSON, all through one name table whose positions
 * are the enum values.
 */
#include "Scripts/Tessarets/EmployeeData/BodyPart.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Tessarets::EmployeeData {
namespace {
// The order must match BodyPart's numbers: Hair is 3, so "Hair" is entry 3.
constexpr std::string_view kNames[] = {"Body", "Cloth", "Face", "Hair", "Hat"};
}

std::string_view ToString(BodyPart part) {
  // A negative value becomes a huge size_t, so the single upper bound check catches it too.
  auto i = static_cast<size_t>(part);
  return i < std::size(kNames) ? kNames[i] : std::string_view("?");
}

// The match is exact, including case; out keeps its old value on failure.
bool BodyPartFromString(std::string_view text, BodyPart& out) {
  for (size_t i = 0; i < std::size(kNames); ++i)
    if (kNames[i] == text) {
      out = static_cast<BodyPart>(i);
      return true;
    }
  return false;
}

void from_json(const nlohmann::json& j, BodyPart& part) {
  if (j.is_number_integer()) {
    int v = j.get<int>();
    if (v < 0 || v >= static_cast<int>(std::size(kNames)))
      throw nlohmann::json::type_error::create(302, "no body part numbered " + std::to_string(v), &j);
    part = static_cast<BodyPart>(v);
    return;
  }
  if (!j.is_string() || !BodyPartFromString(j.get_ref<const std::string&>(), part))
    throw nlohmann::json::type_error::create(302, "not a body part (Body, Cloth, Face, Hair, Hat): " + j.dump(), &j);
}

// Writes the name, never the number, though from_json reads both.
void to_json(nlohmann::json& j, const BodyPart& part) { j = std::string(ToString(part)); }

}  // namespace Tessarets::EmployeeData
