/*
 * Builds a small set of linked assets as JSON and loads it before each test, so that looks can be
 * tested without the shipped data. Part and Colour make the single assets, CatalogueAssets joins
 * them by name into the outfit colours and the catalogue, and the fixture loads the result and
 * looks up the catalogue asset. The tests rely on exact positions, numbers and owned flags here,
 * so a change to the lists also changes what they expect. Fixtures that need further assets have
 * to add them before the base SetUp runs.
 */
#pragma once
// A small look catalogue in memory: three bodies, cloths with colours (one not owned, one empty
// entry), two faces (one owned), one hair, hats from index 1 with an empty entry 0.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "support/TestWorld.h"

namespace looktest {

// A quest part starts with isCanUnlock false, and other parts start with it true. Hat_5 is the one
// quest part in the catalogue.
inline nlohmann::json Part(const std::string& name, const std::string& id, bool owned, bool quest = false) {
  return {{"type", "EmployeeAnimationPartData"},
          {"name", name},
          {"fields", {{"id", id}, {"isUnlock", owned}, {"isCanUnlock", !quest}, {"isQuest", quest}, {"price", 100}}}};
}
// Each colour replaces the same source colour. "Own" maps it to itself, so it works as a material
// that changes nothing.
inline nlohmann::json Colour(const std::string& name, const std::string& to) {
  return {{"type", "RecolorMaterial"},
          {"name", name},
          {"fields", {{"palette", {{{"from", "#c8553d"}, {"to", to}}}}}}};
}

inline nlohmann::json CatalogueAssets() {
  nlohmann::json assets = nlohmann::json::array(
      {Part("Body_0", "Body+0", true), Part("Body_1", "Body+1", true), Part("Body_2", "Body+2", true),
       Part("Cloth_0", "Cloth+0", true), Part("Cloth_3", "Cloth+3", true), Part("Cloth_7", "Cloth+7", false),
       Part("Face_0", "Face+0", false), Part("Face_1", "Face+1", true), Part("Hair_0", "Hair+0", true),
       Part("Hat_12", "Hat+12", true), Part("Hat_4", "Hat+4", true), Part("Hat_5", "Hat+5", false, true),
       Colour("Red", "#d04040"), Colour("Blue", "#4060d0"), Colour("Own", "#c8553d"), Colour("Brown", "#6b4a2f"),
       Colour("Black", "#222222")});
  // The keys 3 and 12 are the numbers in the ids of Cloth_3 and Hat_12, not list positions.
  // Cloth_0 and Hat_4 have no entry and serve as parts without colours.
  assets.push_back(nlohmann::json::parse(R"({"type": "EmployeeOutfitMaterialSO", "name": "Colours", "fields": {
    "outfitMaterials": [{"key": 3, "value": {"worldSpaceMaterialList": ["Red", "Blue"], "defaultColorCode": "#c8553d",
                                             "uiMaterialList": ["Red", "Blue"]}}],
    "hatMaterials": [{"key": 12, "value": {"worldSpaceMaterialList": ["Blue"], "defaultColorCode": "#aa8844",
                                           "uiMaterialList": ["Blue"]}}],
    "eyeMaterials": [],
    "defaultWorldSpaceMaterial": "Own"}})"));
  // Assets refer to each other by name. The id numbers differ from the positions on purpose, with
  // Hat_12 at 1 and Cloth_7 at 2, so a mix-up of the two shows in the tests.
  assets.push_back(nlohmann::json::parse(R"({"type": "EmployeeAppearanceSO", "name": "Looks", "fields": {
    "appearanceList": [
      {"key": "Body", "value": ["Body_0", "Body_1", "Body_2"]},
      {"key": "Cloth", "value": ["Cloth_0", "Cloth_3", "Cloth_7", null]},
      {"key": "Face", "value": ["Face_0", "Face_1"]},
      {"key": "Hair", "value": ["Hair_0"]},
      {"key": "Hat", "value": [null, "Hat_12", "Hat_4", "Hat_5"]}],
    "hairMaterialList": ["Brown", "Black"],
    "hairMaterialUIList": ["Brown", "Black"],
    "bodyColorCodeList": ["#f2c9a0", "#d9a47a", "#8d5a3b"],
    "employeeOutfitMaterialSo": "Colours"}})"));
  return {{"assets", assets}};
}

class LookCatalogueTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    nlohmann::json all = CatalogueAssets();
    // The additions go into the same document because a second load would replace the catalogue.
    for (const auto& a : extraAssets) all["assets"].push_back(a);
    Catalogue("looks", std::move(all));
    looks = zeve::AssetDatabase::Get<Tessarets::EmployeeData::EmployeeAppearanceSO>("Looks");
    ASSERT_NE(looks, nullptr);
  }
  // Returns the loaded asset that the catalogue itself refers to, so a flag changed through this
  // pointer also changes what the pickers see.
  Tessarets::EmployeeData::EmployeeAnimationPartData* PartNamed(const std::string& name) {
    return zeve::AssetDatabase::Get<Tessarets::EmployeeData::EmployeeAnimationPartData>(name);
  }

  // Loading replaces every asset, so fixtures that need more add theirs here before SetUp.
  nlohmann::json extraAssets = nlohmann::json::array();
  Tessarets::EmployeeData::EmployeeAppearanceSO* looks = nullptr;
};

}  // namespace looktest
