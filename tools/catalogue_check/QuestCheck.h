#pragma once
// The quest and achievement part of the catalogue checker: what the quest draws, the claim and
// the load repair take for granted, and the achievements' texts and identifiers. Run after the
// assets and tables are loaded.
#include <string>
#include <vector>

namespace catalogue {

std::vector<std::string> CheckQuests();

}  // namespace catalogue
