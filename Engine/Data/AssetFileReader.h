#pragma once
// Finds and parses the asset files of a folder: every *.json below it, in path order.
// A file that cannot be read or parsed is reported and left out; so is a *.json that is not a
// regular file (a FIFO, a device, a link to one, a broken link), which the game cannot read.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace zeve {

class AssetFileReader {
 public:
  // Documents with the file's path relative to the folder; `problems` counts what was reported,
  // and `failures`, when given, gets each file left out with the reason.
  static std::vector<std::pair<std::string, nlohmann::json>> Read(
      const std::filesystem::path& folder, int& problems,
      std::vector<std::pair<std::string, std::string>>* failures = nullptr);
};

}  // namespace zeve
