// catalogue_check on copies of the shipped data whose new café lacks what a starting dish needs.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Returns the tool's output and error text together. *status is written only when the pipe opened,
// so the -1 set by the caller marks a run that never started; the empty text then fails the search
// for the expected line.
std::string RunCheck(const fs::path& data, int* status) {
  std::string out;
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(ZEVE_BIN_DIR) + "/catalogue_check " + data.string() + " 2>&1";
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[512];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    *status = ::pclose(p);
  }
  return out;
}

nlohmann::json Read(const fs::path& p) { return nlohmann::json::parse(std::ifstream(p)); }
// The temporary stream closes at the end of the statement, so the file is complete on disk before
// the tool starts.
void Write(const fs::path& p, const nlohmann::json& j) { std::ofstream(p) << j.dump(2); }

// The starting layout with every piece of the named kind taken out.
void TakeOut(const fs::path& data, const std::string& kind) {
  const fs::path presets = data / "Assets/Furniture/FurniturePresets.json";
  nlohmann::json file = Read(presets);
  for (auto& asset : file["assets"]) {
    // Other presets keep their pieces, so the report can only come from the café that the expected
    // lines name.
    if (asset["name"] != "FurniturePresetSkipTutorial") continue;
    auto& pieces = asset["fields"]["furnitureSaveData"];
    // Runs from the last index down, because erasing moves later pieces forward: with 3 pieces i
    // takes 2, 1, 0 and none is skipped. An empty list ends at the first test, before i is used as
    // an index.
    for (size_t i = pieces.size(); i-- > 0;)
      if (pieces[i]["furnitureBaseSo"] == kind) pieces.erase(i);
  }
  Write(presets, file);
}

// `what` labels a failed expectation, `damage` edits the copied Data folder it is handed, and
// `line` is text the report must then contain.
struct Case {
  const char* what;
  std::function<void(const fs::path&)> damage;
  const char* line;
};

// Takes away one thing at a time and expects the line that names the dish and what it lacks. The
// wording depends on shipped data: renaming Pancake, FriedEgg or the preset means changing the
// cases too.
TEST(NewCafeCheck, EachStartingDishNeedsItsCountersAndASourceForEveryRawIngredient) {
  const fs::path source = fs::path(ZEVE_SOURCE_DIR) / "Data";
  const Case cases[] = {
      {"no cow", [](const fs::path& d) { TakeOut(d, "808_Animal_Cow"); },
       "starts with \"Pancake\" but the new café (FurniturePresetSkipTutorial) has no plot or stable that yields "
       "\"Milk\", and it is not infinite"},
      {"no mill", [](const fs::path& d) { TakeOut(d, "251_Preparation_Mill"); },
       "starts with \"Pancake\" but the new café (FurniturePresetSkipTutorial) has no counter that makes \"Flour\""},
      {"no stove", [](const fs::path& d) { TakeOut(d, "201_Cooking_Stove"); },
       "starts with \"FriedEgg\" but the new café (FurniturePresetSkipTutorial) has no counter of its station"},
      {"salt not infinite",
       [](const fs::path& d) {
         const fs::path start = d / "Assets/NewGame/SetNewGame.json";
         nlohmann::json file = Read(start);
         // Salt loses its infinite mark in two places: it is left out of the new game's list here,
         // and its own flag is cleared in the ingredient file below.
         file["assets"][0]["fields"]["infiniteIngredientList"] = {"Water", "Sugar"};
         Write(start, file);
         const fs::path raw = d / "Assets/Food/Ingredients.json";
         nlohmann::json ingredients = Read(raw);
         for (auto& a : ingredients["assets"])
           if (a["name"] == "Salt") a["fields"]["isInfiniteIngredient"] = false;
         Write(raw, ingredients);
       },
       "starts with \"FriedEgg\" but the new café (FurniturePresetSkipTutorial) has no plot or stable that yields "
       "\"Salt\", and it is not infinite"},
  };
  for (const Case& c : cases) {
    // A new copy for each case keeps one case's damage out of the next.
    zeve::test::TempDir dir;
    fs::copy(source, dir / "Data", fs::copy_options::recursive);
    fs::create_directory_symlink(fs::path(ZEVE_SOURCE_DIR) / "Assets", dir / "Assets");
    c.damage(dir / "Data");
    int status = -1;
    const std::string out = RunCheck(dir / "Data", &status);
    // A non-zero status alone would also pass for a tool that failed to start, so the text is
    // checked as well.
    EXPECT_NE(status, 0) << c.what;
    EXPECT_NE(out.find(c.line), std::string::npos) << c.what << "\n" << out;
  }
}

}  // namespace
