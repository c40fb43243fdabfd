#pragma once
// The furniture and farm part of the catalogue checker: kinds, the furniture catalogue, sprite
// libraries, farm products and expansion prices. Run after the assets and tables are loaded.
#include <string>
#include <vector>

namespace catalogue {

std::vector<std::string> CheckFurniture();

}  // namespace catalogue
