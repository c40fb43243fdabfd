#pragma once
// The new café's part of the catalogue checker: every dish a new café starts with must be one it
// can serve, from its starting layout (the preset the save system places when the tutorial is
// skipped) and its infinite ingredients. Run after the assets are loaded.
#include <filesystem>
#include <string>
#include <vector>

namespace catalogue {

std::vector<std::string> CheckNewCafe(const std::filesystem::path& dataDir);

}  // namespace catalogue
