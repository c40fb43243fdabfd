#pragma once
// Reading the audio data's JSON files: a parse failure or a document that is not an object is
// logged as "Audio: cannot read <what>: ..." and answered with false.
#include <nlohmann/json.hpp>
#include <string>

namespace zeve {

class AudioJson {
 public:
  static bool ParseObject(const std::string& text, const std::string& what, nlohmann::json& out);
};

}  // namespace zeve
