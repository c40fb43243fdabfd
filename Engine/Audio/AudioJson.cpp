/*
 * Parses text with ParseJson and accepts it only when the top level is an object, so callers can
 * look up keys in the result straight away.
 */
#include "Engine/Audio/AudioJson.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"

namespace zeve {

bool AudioJson::ParseObject(const std::string& text, const std::string& what, nlohmann::json& out) {
  std::string why;
  if (!ParseJson(text, out, &why)) {
    Log::Error("Audio: cannot read " + what + ": " + why);
    return false;
  }
  if (!out.is_object()) {
    Log::Error("Audio: cannot read " + what + ": it must hold a JSON object");
    return false;
  }
  return true;
}

}  // namespace zeve
