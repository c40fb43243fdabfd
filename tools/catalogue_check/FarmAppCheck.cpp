/*
 * Walks the interface scene's JSON for UIBuildingFarm nodes and compares their tab lists, working
 * on the raw file text rather than on loaded objects.
 */
#include "tools/catalogue_check/FarmAppCheck.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

namespace catalogue {

std::vector<std::string> CheckFarmApp(const std::filesystem::path& dataDir) {
  std::vector<std::string> out;
  std::ifstream in(dataDir / "Scenes/UIScene.json");
  const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  if (scene.is_discarded()) return out;  // the scene itself is checked where it loads
  // Recursion goes on below a matching node, so an app nested anywhere in the scene is found.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    if (node.is_object()) {
      if (node.value("type", "") == "UIBuildingFarm" && node.contains("fields")) {
        const nlohmann::json& f = node["fields"];
        const size_t records = f.contains("furnitureTypeGroupList") ? f["furnitureTypeGroupList"].size() : 0;
        const size_t buttons = f.contains("typeSlotSlotList") ? f["typeSlotSlotList"].size() : 0;
        // A missing list counts as 0. Spare buttons are accepted: 3 records with 4 buttons pass, 3
        // records with 2 buttons are reported.
        if (buttons < records)
          out.push_back("Scenes/UIScene.json: UIBuildingFarm has " + std::to_string(records) + " tab records but " +
                        std::to_string(buttons) + " tab buttons");
        if (f.contains("furnitureTypeGroupList"))
          for (const nlohmann::json& record : f["furnitureTypeGroupList"]) {
            // A record without a subGroup reads as the empty string and is reported too. The names
            // are matched exactly, including upper and lower case.
            const std::string category = record.value("subGroup", "");
            if (category != "PlantCrop" && category != "LandAnimals" && category != "WaterAnimals")
              out.push_back("Scenes/UIScene.json: UIBuildingFarm tab " + record.value("name", "") + " lists no farm category (" +
                            category + ")");
          }
      }
      for (const auto& [key, value] : node.items()) walk(value);
    } else if (node.is_array()) {
      for (const auto& value : node) walk(value);
    }
  };
  walk(scene);
  return out;
}

}  // namespace catalogue
