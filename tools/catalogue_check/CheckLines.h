#pragma once
// What the catalogue checks report: one line per problem, naming the file and the asset.
#include <string>
#include <vector>

#include "Engine/Data/AssetDatabase.h"

namespace catalogue {

class Lines {
 public:
  void Add(const zeve::DataAsset& asset, const std::string& what) {
    std::string source = zeve::AssetDatabase::SourceOf(asset);
    lines.push_back("Assets/" + (source.empty() ? std::string("?") : source) + ": " + asset.name() + ": " + what);
  }
  std::vector<std::string> lines;
};

inline std::string Q(const std::string& s) { return "\"" + s + "\""; }

}  // namespace catalogue
