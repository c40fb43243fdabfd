#pragma once
// Sorting layers: the drawing order of named layers, read from Data/Settings/SortingLayers.json:
//
//   { "layers": ["BackgroundSky", ..., "Default", ..., "UI"], "unlitFrom": "Effect" }
//
// Earlier layers draw first. The 2D light map is laid over the layers before `unlitFrom`; that
// layer and the ones after it are drawn unlit on top (effects, world text, interface).
// An unknown layer name is logged once and draws in "Default".
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zeve {

class SortingLayers {
 public:
  static int IndexOf(std::string_view name);
  static bool Has(std::string_view name);
  static const std::vector<std::string>& Names();
  // Index of the first layer drawn after the light map (Names().size() when all are lit).
  static int FirstUnlitIndex();

  // Reads the file; on failure logs and keeps the built-in order. Called on first use.
  static bool Load(const std::filesystem::path& file);
  static void Set(std::vector<std::string> names, const std::string& unlitFrom);
};

}  // namespace zeve
