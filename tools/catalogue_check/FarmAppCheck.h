#pragma once
// The farm app's part of the catalogue checker: the interface scene's farm app has a tab button
// for each of its tab records, and each record lists a farm category. Run after the assets load.
#include <filesystem>
#include <string>
#include <vector>

namespace catalogue {

std::vector<std::string> CheckFarmApp(const std::filesystem::path& dataDir);

}  // namespace catalogue
