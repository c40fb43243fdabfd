/*
 * Walks the object tree of the UI scene's JSON and checks the tutorial pages in it: hook calls,
 * phone events, arrow stages and text terms. Each finding starts with the object's path, built up
 * from the names of its parents on the way down. The language tables must be loaded before the
 * call, since terms are looked up in them.
 */
#include "tools/catalogue_check/TutorialCheck.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "Engine/Localization/Localization.h"
#include "Scripts/UI/Phone/Tutorial/PointArrowUI.h"
#include "Scripts/UI/Phone/Tutorial/TutorialHooks.h"
#include "tools/catalogue_check/CatalogueCheck.h"

namespace catalogue {

namespace {
bool IsPageType(const std::string& type) {
  return type == "UITutorialPage" || type == "UITutorialBuliding" || type == "UITutorialDrag" ||
         type == "UITutorialFarm" || type == "UITutorialKitchen";
}

// Compares the name with each stage from 0 up to PlacingChairs, so that value has to stay the last
// one. A stage added after it would be reported as unknown until the bound is moved.
bool IsStage(const std::string& name) {
  for (int i = 0; i <= static_cast<int>(PointArrowTutorial::PlacingChairs); ++i)
    if (ToString(static_cast<PointArrowTutorial>(i)) == name) return true;
  return false;
}
}  // namespace

std::vector<std::string> CheckTutorial(const std::filesystem::path& dataDir) {
  std::vector<std::string> out;
  std::ifstream in(dataDir / "Scenes/UIScene.json");
  const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
  // A file that cannot be read or parsed yields an empty list.
  if (scene.is_discarded()) return out;
  auto term = [&](const std::string& where, const std::string& t) {
    // An empty term is accepted. Any other needs non-empty text in every required language, with
    // one finding for each language that lacks it.
    if (t.empty()) return;
    for (const std::string& lang : kRequiredLanguages) {
      std::string text;
      if (!zeve::Localization::TryGet(t, lang, text) || text.empty())
        out.push_back(where + ": term " + t + " has no " + lang + " text");
    }
  };
  std::function<void(const nlohmann::json&, const std::string&)> walk = [&](const nlohmann::json& node, const std::string& path) {
    if (node.is_array()) {
      for (const auto& value : node) walk(value, path);
      return;
    }
    if (!node.is_object()) return;
    // An object "Page" inside "Canvas" gets the path "/Canvas/Page".
    const std::string name = path + "/" + node.value("name", "");
    if (node.contains("components"))
      for (const nlohmann::json& c : node["components"]) {
        if (!IsPageType(c.value("type", "")) || !c.contains("fields")) continue;
        const nlohmann::json& f = c["fields"];
        const std::string where = "Scenes/UIScene.json: " + name;
        for (const char* list : {"openHooks", "closeHooks"})
          if (f.contains(list))
            for (const nlohmann::json& j : f[list]) {
              UI::TutorialHookCall call;
              from_json(j, call);
              // Check answers with a description of the problem, and an empty string means the
              // call is valid.
              if (std::string problem = UI::TutorialHooks::Check(call); !problem.empty()) out.push_back(where + ": " + problem);
            }
        if (f.contains("nextOnPhoneEvents"))
          for (const nlohmann::json& e : f["nextOnPhoneEvents"])
            if (!e.is_string() || !UI::TutorialHooks::IsPhoneEvent(e.get<std::string>()))
              out.push_back(where + ": unknown phone event " + e.dump());
        if (f.contains("tutorialStage")) {
          const nlohmann::json& s = f["tutorialStage"];
          // Testing the type first keeps get from throwing, and dump can print a value of any type
          // in the finding.
          if (!s.is_string() || !IsStage(s.get<std::string>())) out.push_back(where + ": unknown arrow stage " + s.dump());
        }
        if (f.contains("tutorialTextTerms"))
          for (const nlohmann::json& t : f["tutorialTextTerms"])
            if (t.is_string()) term(where, t.get<std::string>());
        if (f.contains("highlightTextTerm") && f["highlightTextTerm"].is_string())
          term(where, f["highlightTextTerm"].get<std::string>());
      }
    // Children are visited whether or not their parent holds a page, so pages are found at any
    // depth.
    if (node.contains("children")) walk(node["children"], name);
  };
  if (scene.contains("objects")) walk(scene["objects"], "");
  return out;
}

}  // namespace catalogue
