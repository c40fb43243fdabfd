// catalogue_check on the shipped data, and on a copy with furniture and farm faults planted.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Runs the built tool through the shell and returns what it printed, standard error included.
// *status gets pclose's wait status, which is 0 only for a clean exit with code 0. When the pipe
// cannot be opened *status keeps the caller's value, which is why callers start it at -1.
std::string RunCheck(const fs::path& data, int* status) {
  std::string out;
  // Leak detection is off so that, in an AddressSanitizer build, a leak report cannot turn a
  // passing run into a non-zero exit.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(ZEVE_BIN_DIR) + "/catalogue_check " + data.string() + " 2>&1";
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    *status = ::pclose(p);
  }
  return out;
}

nlohmann::json Read(const fs::path& p) { return nlohmann::json::parse(std::ifstream(p)); }
void Write(const fs::path& p, const nlohmann::json& j) { std::ofstream(p) << j.dump(2); }

// The pointer leads into `file` itself, so an edit through it lands in the document that is
// written back. The tests dereference it at once, so the named assets must exist in the shipped
// data.
nlohmann::json* Named(nlohmann::json& file, const std::string& name) {
  for (auto& a : file["assets"])
    if (a["name"] == name) return &a;
  return nullptr;
}

TEST(FurnitureCheck, ShippedDataIsClean) {
  int status = -1;
  std::string out = RunCheck(fs::path(ZEVE_SOURCE_DIR) / "Data", &status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("catalogue_check: 0 problems"), std::string::npos) << out;
}

TEST(FurnitureCheck, PlantedFaultsAreEachReported) {
  zeve::test::TempDir dir;
  fs::copy(fs::path(ZEVE_SOURCE_DIR) / "Data", dir / "Data", fs::copy_options::recursive);
  // The tool takes the parent of its data folder as the resource root, so Assets has to stand
  // beside the copied Data. A link spares copying the pictures.
  fs::create_directory_symlink(fs::path(ZEVE_SOURCE_DIR) / "Assets", dir / "Assets");
  const fs::path furniture = dir / "Data/Assets/Furniture/Furniture.json";
  const fs::path farm = dir / "Data/Assets/Farm/Farm.json";
  const fs::path catalogue = dir / "Data/Assets/Furniture/FurnitureManageSo.json";

  nlohmann::json f = Read(furniture);
  (*Named(f, "101_Table_Round"))["fields"]["zoneCanPlace"] = {"Kitchen"};
  (*Named(f, "102_Table_Long"))["fields"]["furnitureID"] = 101;
  (*Named(f, "121_Door_Wood"))["fields"]["spriteLibraryList"] = {"Furniture/Door/missing.json"};
  Write(furniture, f);
  // With isTwoSprite off the tomato keeps its 8 stage sprites while only 4 are expected, which is
  // the count the report line names.
  nlohmann::json p = Read(farm);
  (*Named(p, "804_Plant_Tomato"))["fields"]["isTwoSprite"] = false;
  (*Named(p, "807_Animal_Hen"))["fields"]["spriteLibrary"] = "Farm/Animal/Oyster.json";
  (*Named(p, "809_Animal_Oyster"))["fields"]["productRewardList"] = nlohmann::json::array();
  Write(farm, p);
  nlohmann::json c = Read(catalogue);
  auto& fields = c["assets"][0]["fields"];
  // Index 0 takes out the first animal template, leaving StayStill with none. The push after it
  // gives the first dictionary entry a second template, reported as "Carpet has 2".
  fields["allFurnitureAnimalType"].erase(0);
  fields["allFurnitureDictionary"][0]["value"]["furnitureList"].push_back("Furniture/Chair");
  Write(catalogue, c);

  int status = -1;
  std::string out = RunCheck(dir / "Data", &status);
  EXPECT_NE(status, 0);
  const char* expected[] = {
      "101_Table_Round: zoneCanPlace differs from the zones its kind allows",
      "102_Table_Long: shares its number 101 with \"101_Table_Round\"",
      "121_Door_Wood: sprite library \"Furniture/Door/missing.json\" does not load",
      "804_Plant_Tomato: has 8 stage sprites, not 4",
      "807_Animal_Hen: sprite library lacks its preview Idle/Idle_0",
      "809_Animal_Oyster: draws a product but its rates add up to nothing",
      "StayStill has 0 stable templates (one expected)",
      "Carpet has 2 templates (one expected)",
  };
  // Lines are looked up one by one, so their order and any further lines in the output do not
  // matter.
  for (const char* line : expected) EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
}

}  // namespace
