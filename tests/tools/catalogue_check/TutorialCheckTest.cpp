// catalogue_check on a copy of the shipped data whose interface scene holds a tutorial page with
// a misspelt hook, an argument of the wrong kind, an unknown phone event and arrow stage, and a
// line with no text.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempDir.h"

namespace fs = std::filesystem;

// Plants one page in a copy of the interface scene and runs the tool on it. The page mixes right
// and wrong values, so the test shows both that the wrong ones are named and that the right ones
// stay out of the report.
TEST(TutorialCheck, EveryBadNameOfAPageIsReported) {
  zeve::test::TempDir dir;
  fs::copy(fs::path(ZEVE_SOURCE_DIR) / "Data", dir / "Data", fs::copy_options::recursive);
  fs::create_directory_symlink(fs::path(ZEVE_SOURCE_DIR) / "Assets", dir / "Assets");
  const fs::path scenePath = dir / "Data/Scenes/UIScene.json";
  nlohmann::json scene = nlohmann::json::parse(std::ifstream(scenePath));
  // Right on purpose are UIPhone.OpenStationTutorial, SetCollect with true, and onClickOpen. Wrong
  // are the misspelt hook, the text "lots" where a number belongs, onClickClose, PlantingCoffee
  // and the unknown term.
  scene["objects"].push_back(nlohmann::json::parse(R"({"name": "BadTutorial", "children": [
    {"name": "Page", "components": [{"type": "UITutorialFarm", "fields": {
      "openHooks": ["UIPhone.OpenStationTutorial", "UIPhone.OpenStaionTutorial", {"hook": "UITutorial.AddMoney", "arg": "lots"}],
      "closeHooks": [{"hook": "UITutorial.SetCollect", "arg": true}],
      "nextOnPhoneEvents": ["onClickOpen", "onClickClose"],
      "tutorialStage": "PlantingCoffee",
      "tutorialTextTerms": ["Tutorial/NoSuchLine"]}}]}]})"));
  // The unnamed stream closes here, so the tool reads the finished scene.
  std::ofstream(scenePath) << scene.dump(1);
  std::string out;
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(ZEVE_BIN_DIR) + "/catalogue_check " +
                              (dir / "Data").string() + " 2>&1";
  // Stays -1 if the pipe cannot be opened; the expected lines are then missing from the empty
  // output.
  int status = -1;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    status = ::pclose(p);
  }
  EXPECT_NE(status, 0);
  for (const char* line : {"/BadTutorial/Page: unknown tutorial hook 'UIPhone.OpenStaionTutorial'",
                           "hook 'UITutorial.AddMoney' takes a whole number, not 'lots'",
                           "unknown phone event \"onClickClose\"", "unknown arrow stage \"PlantingCoffee\"",
                           "term Tutorial/NoSuchLine has no en text"})
    EXPECT_NE(out.find(line), std::string::npos) << line << "\n" << out;
  // The closing quote is part of the search because the report puts hook names in single quotes.
  // The misspelt name lacks a "t", so it cannot match here.
  EXPECT_EQ(out.find("UIPhone.OpenStationTutorial'"), std::string::npos);
  EXPECT_EQ(out.find("SetCollect"), std::string::npos);
}
