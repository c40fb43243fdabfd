#include "Engine/Data/AssetFileReader.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace fs = std::filesystem;

std::vector<std::pair<std::string, nlohmann::json>> AssetFileReader::Read(const fs::path& folder, int& problems) {
  std::vector<std::pair<std::string, nlohmann::json>> documents;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    Log::Warning("No asset folder at " + folder.string() + "; no data assets loaded");
    return documents;
  }
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
  }
  if (ec) {
    Log::Error("Listing " + folder.string() + " failed: " + ec.message() + "; some assets may be missing");
    ++problems;
  }
  std::sort(files.begin(), files.end());

  for (const fs::path& file : files) {
    std::string source = fs::relative(file, folder, ec).generic_string();
    if (source.empty()) source = file.string();
    std::string text;
    if (!ReadFileBytes(file, text)) {
      Log::Error("Data file " + source + " cannot be read; skipped");
      ++problems;
      continue;
    }
    nlohmann::json doc;
    std::string why;
    if (!ParseJson(text, doc, &why)) {
      Log::Error("Data file " + source + " is not valid JSON (" + why + "); skipped");
      ++problems;
      continue;
    }
    documents.emplace_back(source, std::move(doc));
  }
  return documents;
}

}  // namespace zeve
