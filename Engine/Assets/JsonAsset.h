#pragma once
// JsonAsset: a parsed JSON file (templates, tables). A file that does not parse fails its load.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace zeve {

class JsonAsset {
 public:
  nlohmann::json json;

  // Worker-safe decoder: null and `error` set when the file is missing or not valid JSON.
  static std::unique_ptr<JsonAsset> Decode(const std::filesystem::path& file, std::string& error);
};

}  // namespace zeve
