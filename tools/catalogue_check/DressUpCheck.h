#pragma once
// The dress-up app's part of the catalogue checker: every colour a swatch shows can be read
// (interface materials carry their colour as the second "_" piece of their name, own colours as
// hex digits), the skin codes and hair colours cover the app's placed swatches, and every body
// (a skin, which is free) is bought. Run after the assets load.
#include <filesystem>
#include <string>
#include <vector>

namespace catalogue {

std::vector<std::string> CheckDressUp(const std::filesystem::path& dataDir);

}  // namespace catalogue
