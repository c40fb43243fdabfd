#include "Engine/Audio/AudioJson.h"

#include "Engine/Core/Log.h"

namespace zeve {

bool AudioJson::ParseObject(const std::string& text, const std::string& what, nlohmann::json& out) {
  try {
    out = nlohmann::json::parse(text);
  } catch (const std::exception& e) {
    Log::Error("Audio: cannot read " + what + ": " + e.what());
    return false;
  }
  if (!out.is_object()) {
    Log::Error("Audio: cannot read " + what + ": it must hold a JSON object");
    return false;
  }
  return true;
}

}  // namespace zeve
