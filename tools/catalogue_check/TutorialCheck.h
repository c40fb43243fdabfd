#pragma once
// The tutorial's part of the catalogue checker: every page of the interface scene names known hooks
// with arguments they take, known phone events and arrow stages, and terms present in every language.
// Run after the terms load.
#include <filesystem>
#include <string>
#include <vector>

namespace catalogue {

std::vector<std::string> CheckTutorial(const std::filesystem::path& dataDir);

}  // namespace catalogue
