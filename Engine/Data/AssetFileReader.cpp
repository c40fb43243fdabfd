#include "Engine/Data/AssetFileReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace fs = std::filesystem;

std::vector<std::pair<std::string, nlohmann::json>> AssetFileReader::Read(
    const fs::path& folder, int& problems, std::vector<std::pair<std::string, std::string>>* failures) {
  std::vector<std::pair<std::string, nlohmann::json>> documents;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Log::Warning("No asset folder at " + folder.string() + "; no data assets loaded");
    return documents;
  }
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    // Not only regular files: a planted FIFO or device must be reported, not passed over.
    if (it->path().extension() == ".json" && !it->is_directory(ec)) files.push_back(it->path());
  }
  if (ec) {
    Log::Error("Listing " + folder.string() + " failed: " + ec.message() + "; some assets may be missing");
    ++problems;
  }
  std::sort(files.begin(), files.end());

  for (const fs::path& file : files) {
    // Relative to the file's folder, not the file: a link is named as itself, not as its target.
    std::string source =
        (fs::relative(file.parent_path(), folder, ec) / file.filename()).lexically_normal().generic_string();
    if (source.empty()) source = file.string();
    std::string text, why;
    if (!ReadFileBytes(file, text, kMaxReadBytes, &why)) {
      why = why.substr(0, why.find(':'));  // the path is said already
      Log::Error("Data file " + source + " cannot be read (" + why + "); skipped");
      ++problems;
      if (failures) failures->emplace_back(source, "cannot be read (" + why + ")");
      continue;
    }
    nlohmann::json doc;
    if (!ParseJson(text, doc, &why)) {
      Log::Error("Data file " + source + " is not valid JSON (" + why + "); skipped");
      ++problems;
      if (failures) failures->emplace_back(source, "is not valid JSON (" + why + ")");
      continue;
    }
    documents.emplace_back(source, std::move(doc));
  }
  return documents;
}

}  // namespace zeve
