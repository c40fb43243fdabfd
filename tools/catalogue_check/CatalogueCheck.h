#pragma once
// The catalogue checker behind tools/catalogue_check: loads a Data/ folder (its art from the
// Assets/ folder beside it) and lists every problem as "<file>: <record>: <what is wrong>".
#include <filesystem>
#include <string>
#include <vector>

namespace catalogue {

// The languages every term must exist in.
inline const std::vector<std::string> kRequiredLanguages = {"en", "ja", "zh-CN", "zh-TW", "ru"};

std::vector<std::string> CheckCatalogue(const std::filesystem::path& dataDir);

}  // namespace catalogue
