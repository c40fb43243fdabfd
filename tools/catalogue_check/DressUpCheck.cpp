/*
 * Collects problems as text lines from two sources: the loaded asset database and the dress-up
 * page template on disk. CheckDressUp tests each material asset on its own first, then counts the
 * swatches in the template, because those counts set the shortest lengths allowed for the skin and
 * hair lists. A last pass pairs every new-game asset with every animation part and works out how
 * that part would be sold. The database must be filled before the call, since the loops simply
 * find nothing in an empty one.
 */
#include "tools/catalogue_check/DressUpCheck.h"

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/SetNewGame.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeOutfitMaterialSO.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"

namespace catalogue {

using namespace Tessarets::EmployeeData;

namespace {

// How many skin and hair swatches the app's page places.
void PlacedSwatches(const std::filesystem::path& dataDir, size_t& skins, size_t& hairs) {
  // A missing or malformed file parses to a discarded value instead of throwing, and both counts
  // then keep the caller's 0. The hair length test cannot fail in that case, while the skin test
  // still asks for one code.
  std::ifstream in(dataDir / "Templates/UI/DressUpEmployee.json");
  const nlohmann::json page = nlohmann::json::parse(in, nullptr, false);
  if (page.is_discarded()) return;  // templates are checked where they build
  // Held in a std::function so that the lambda can call itself. The app is matched by type at any
  // depth; if two nodes match, the one visited later sets the counts.
  std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
    if (node.is_object()) {
      if (node.value("type", "") == "DescriptionInDressUpEmployee" && node.contains("fields")) {
        const nlohmann::json& f = node["fields"];
        if (f.contains("bodyColorButtonList")) skins = f["bodyColorButtonList"].size();
        if (f.contains("hairColorButtonList")) hairs = f["hairColorButtonList"].size();
      }
      for (const auto& [key, value] : node.items()) walk(value);
    } else if (node.is_array()) {
      for (const auto& value : node) walk(value);
    }
  };
  walk(page);
}

void CheckColours(const EmployeeOutfitMaterialSO& colours, std::vector<std::string>& out) {
  auto check = [&](const char* kind, const zeve::OrderedMap<int, OutfitMaterial>& map) {
    for (const auto& entry : map) {
      const std::string where = colours.name() + ": " + kind + " " + std::to_string(entry.key);
      zeve::Color c;
      // The code is stored bare and gets its "#" here, so E6C14A is parsed as #E6C14A. Only
      // success matters; the parsed colour in c is scratch and is never read.
      if (!ParseHtmlColor("#" + entry.value.defaultColorCode, c))
        out.push_back(where + " has the own colour '" + entry.value.defaultColorCode +
                      "', which is not hex digits without \"#\" (its first swatch would keep the template colour)");
      for (const auto& ref : entry.value.uiMaterialList)
        if (const RecolorMaterial* m = ref.get(); m && !SwatchColorOf(m->name(), c))
          out.push_back(where + " offers " + m->name() +
                        ", whose name carries no colour as its second piece (name it like Cloth0_E6C14A_Mustard)");
    }
  };
  check("outfit", colours.outfitMaterials);
  check("hat", colours.hatMaterials);
  check("eye", colours.eyeMaterials);
}

}  // namespace

std::vector<std::string> CheckDressUp(const std::filesystem::path& dataDir) {
  std::vector<std::string> out;
  for (const EmployeeOutfitMaterialSO* colours : zeve::AssetDatabase::All<EmployeeOutfitMaterialSO>()) CheckColours(*colours, out);
  size_t skins = 0, hairs = 0;
  PlacedSwatches(dataDir, skins, hairs);
  for (const EmployeeAppearanceSO* looks : zeve::AssetDatabase::All<EmployeeAppearanceSO>()) {
    const std::string where = looks->name() + ": ";
    zeve::Color c;
    // Skin swatch k stands for body k + 1; code 0 is never shown.
    if (looks->bodyColorCodeList.size() < skins + 1)
      out.push_back(where + "bodyColorCodeList has " + std::to_string(looks->bodyColorCodeList.size()) +
                    " codes; the dress-up app places " + std::to_string(skins) + " skin swatches, which need " +
                    std::to_string(skins + 1));
    // With 3 swatches, codes 1 to 3 are parsed. If the list holds only 3 entries, the length line
    // above is reported and this loop ends after code 2.
    for (size_t i = 1; i < looks->bodyColorCodeList.size() && i <= skins; ++i)
      if (!ParseHtmlColor(looks->bodyColorCodeList[i], c))
        out.push_back(where + "skin code " + std::to_string(i) + " '" + looks->bodyColorCodeList[i] + "' is no colour code");
    if (looks->hairMaterialUIList.size() < hairs || looks->hairMaterialList.size() < hairs)
      out.push_back(where + "the hair colour lists are shorter than the " + std::to_string(hairs) +
                    " hair swatches the dress-up app places");
    // Runs to the end of the list, past the placed swatches too, but leaves out entry 0. Empty
    // references are passed over.
    for (size_t i = 1; i < looks->hairMaterialUIList.size(); ++i)
      if (const RecolorMaterial* m = looks->hairMaterialUIList[i].get(); m && !SwatchColorOf(m->name(), c))
        out.push_back(where + "hair colour " + m->name() + " carries no colour as its second piece");
    if (const PartList* bodies = looks->appearanceList.Find(BodyPart::Body))
      for (const auto& ref : *bodies)
        if (const EmployeeAnimationPartData* body = ref.get(); body && !body->isUnlock)
          out.push_back(where + body->name() + " is not bought: skins are free in the dress-up app");
  }
  // A new game locks every part but those it lists as owned, and keeps the listed quest rewards
  // off sale: a part it leaves on sale needs a price, and a quest reward must be kept back.
  for (const SetNewGame* start : zeve::AssetDatabase::All<SetNewGame>()) {
    // Compares addresses, so two parts that share a name stay distinct. The generic parameter lets
    // both lists of the new-game asset use it.
    auto listed = [](const auto& refs, const EmployeeAnimationPartData* part) {
      return std::any_of(refs.begin(), refs.end(), [part](const auto& r) { return r.get() == part; });
    };
    for (const EmployeeAnimationPartData* part : zeve::AssetDatabase::All<EmployeeAnimationPartData>()) {
      const bool owned = listed(start->unlockPartDataList, part);
      const bool keptBack = listed(start->setIsCanUnlockPartDataList, part);
      // Either currency is enough: price 0 with starPrice 5 passes, while 0 and 0 is reported. An
      // unlisted quest reward without a price gets this line and the next one.
      if (!owned && !keptBack && part->price <= 0 && part->starPrice <= 0)
        out.push_back(start->name() + ": " + part->name() +
                      " is locked at a new game and sold for nothing: list it in unlockPartDataList or give it a price");
      if (part->isQuest && !owned && !keptBack)
        out.push_back(start->name() + ": the quest reward " + part->name() +
                      " is on sale from a new game: list it in setIsCanUnlockPartDataList");
    }
  }
  return out;
}

}  // namespace catalogue
