// The game started through its start-up scene with short days, continued from the title screen
// as `zeve --headless --set ... --continue --seconds 60` does, and run for a minute of game time.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "tests/Scripts/DailyTotalSummary/StoredDay.h"
#include "support/TestWorld.h"

using namespace zeve;
using nlohmann::json;

namespace {

// Throws on a missing or malformed file, which fails the test at once.
json ReadJson(const std::filesystem::path& p) {
  std::ifstream in(p);
  return json::parse(in);
}

// Searches the objects and their children at any depth; an object without "components" or
// "children" counts as having none.
bool HasComponent(const json& objects, const std::string& type) {
  for (const json& o : objects) {
    for (const json& c : o.value("components", json::array()))
      if (c.value("type", "") == type) return true;
    if (HasComponent(o.value("children", json::array()), type)) return true;
  }
  return false;
}

// A scene object with a single component. json::array keeps that component inside a list, where
// bare braces around string-keyed pairs would be read as an object.
json Object(const std::string& name, const std::string& type, json fields = json::object()) {
  return {{"name", name}, {"components", json::array({{{"type", type}, {"fields", fields}}})}};
}

// The game's own scenes, with the day cycle's entries added where they are not there yet.
void WriteScenes(const std::filesystem::path& root) {
  // Must run while the resource root is still the game's own; the test points it at the new folder
  // only afterwards.
  const std::filesystem::path repo = Paths::ResourceRoot();
  std::filesystem::create_directories(root / "Data/Scenes");
  // Everything but the scenes is the game's own.
  for (const auto& entry : std::filesystem::directory_iterator(repo / "Data"))
    if (entry.is_directory() && entry.path().filename() != "Scenes")
      std::filesystem::create_directory_symlink(entry.path(), root / "Data" / entry.path().filename());
  if (std::filesystem::exists(repo / "Assets")) std::filesystem::create_directory_symlink(repo / "Assets", root / "Assets");
  std::filesystem::copy_file(repo / "Data/Scenes/InitializationScene.json", root / "Data/Scenes/InitializationScene.json");

  // Read from the game's folder, completed in memory and written under root, so the game's own
  // scene is never changed.
  json world = ReadJson(repo / "Data/Scenes/MainScene.json");
  json& w = world["objects"];
  // Adds an object named after its type unless the component exists somewhere in the scene; an
  // existing one keeps its own settings and the fields given here are ignored.
  auto addWorld = [&](const std::string& type, json fields = json::object()) {
    if (!HasComponent(w, type)) w.push_back(Object(type, type, std::move(fields)));
  };
  // saveDic refers to its target by object name, which matches because addWorld names the
  // manager's object after its type.
  addWorld("SaveSystem", {{"saveDic", json::array({{{"key", "DailyTotalSummaryManager"}, {"object", "DailyTotalSummaryManager"}}})}});
  addWorld("TimeCircleManager", {{"preparationDuration", 30}, {"openDuration", 600}, {"opening_streak_limit", 7}});
  addWorld("DailyTotalSummaryManager");
  addWorld("BackgroundManager", {{"timePeriodList", {"Dawn", "Day", "Dusk", "Night"}}});
  for (const char* type : {"MenuManager", "InventoryManager", "QuestManager", "ImpressionRecordManager", "BuildingSystem",
                           "FurnitureDataManager", "CustomerManager", "EmployeeManager", "WorkManager"})
    addWorld(type);
  std::ofstream(root / "Data/Scenes/MainScene.json") << world.dump(1);

  json ui = ReadJson(repo / "Data/Scenes/UIScene.json");
  json& u = ui["objects"];
  if (!HasComponent(u, "TransitionUI"))
    u.push_back(Object("TransitionUI", "TransitionUI", {{"inAnimationDuration", 0.5}, {"outAnimationDuration", 0.5}}));
  // The day circle and the daily summary are added only together with the phone that holds them.
  if (!HasComponent(u, "UIPhone")) {
    json phone = Object("UIPhone", "UIPhone");
    phone["children"] = {Object("DayCircle", "DayCircleUI"), Object("DailyTotalSummary", "DailyTotalSummaryUI")};
    u.push_back(phone);
  }
  std::ofstream(root / "Data/Scenes/UIScene.json") << ui.dump(1);
}

}  // namespace

// Records the day counter and the saved file at each day's end, and counts closings and restarts
// through the circle's actions. The expected restarts are derived from the number of days that
// were counted, so the test does not depend on the exact frame at which a day ends.
TEST(DayCycleRunTest, AMinuteOfShortDaysCountsEachDaySavesItAndRestartsAfterEachSeventh) {
  test::TestWorld world(1.0f / 60.0f);
  world.DataFolder().StartUpSaves();
  WriteScenes(world.folder() / "game");
  Paths::SetResourceRoot(world.folder() / "game");
  world.ShippedCatalogue();  // as the app does before the start-up scene

  std::vector<int> counted, stored;
  int restarts = 0, closes = 0;
  {
    LogCapture log;
    // Given before the scene loads. The check for an openDuration of 4 further down shows that the
    // override wins over the scene's value, which is 600 where WriteScenes added the entry.
    for (const char* set : {"InitializationLoader.isDebug=true", "TimeCircleManager.preparationDuration=1",
                            "TimeCircleManager.openDuration=4",
                            R"(BuildingDebug.placeOnStart=["121_Door_Wood@2,3","101_Table_Round@5,1","111_Chair_Wood@6,1","141_DishDeliver@8,1"])"})
      ASSERT_TRUE(ComponentFactory::ParseOverride(set));
    // Finished() is static, so it is reset first; otherwise the wait below could end on an earlier
    // start-up.
    ScenesLoader::InitializationLoader::ResetStatus();
    SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
    // Waits at most 60 frames, one second of game time, so a stuck start-up fails with the log
    // instead of hanging.
    for (int i = 0; i < 60 && !ScenesLoader::InitializationLoader::Finished(); ++i) world.Step();
    ASSERT_TRUE(ScenesLoader::InitializationLoader::Finished()) << log.Text();
    TimeCircleManager* circle = TimeCircleManager::Instance;
    auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance;
    ASSERT_NE(circle, nullptr);
    ASSERT_NE(summary, nullptr);
    EXPECT_EQ(circle->openDuration, 4);
    // Counter and file are read at the same moment, so their equality below proves that the day
    // was already saved when this action fired.
    circle->endDayTimeAction.Add([&] {
      counted.push_back(summary->currentDay);
      stored.push_back(test::StoredDay(world.folder() / "saves"));
    });
    circle->closeRestaurantButtonAction.Add([&] { closes++; });
    // A day that follows an Open phase starts in Open again, so only a start in Preparation is
    // counted, adding 1 for true.
    circle->nextDayTimeAction.Add([&] { restarts += circle->timeType == TimeType::Preparation; });

    ASSERT_NE(MainMenuUI::Instance, nullptr);
    MainMenuUI::Instance->Continue();  // what --continue does once start-up has finished
    EXPECT_EQ(circle->timeType, TimeType::Preparation);
    // Continue has itself begun a day in Preparation; clearing the count leaves only the restarts
    // that follow an automatic closing.
    restarts = 0;
    while (Time::time < 60) world.Step();

    // The log line and the action count the same restarts independently.
    EXPECT_EQ(log.Count("Restart Zeve"), restarts);
    int errors = 0;
    for (const LogLine& line : log.Lines()) errors += line.level == LogLevel::Error;
    EXPECT_EQ(errors, 0) << log.Text();
  }

  // More than seven days are needed for at least one automatic closing to be covered.
  ASSERT_GT(counted.size(), 7u);
  for (size_t i = 0; i < counted.size(); ++i) {
    // The counter has already moved on when the day's end is announced, so the first entry is 1.
    EXPECT_EQ(counted[i], static_cast<int>(i) + 1);
    EXPECT_EQ(stored[i], counted[i]) << "the file written at the end of day " << counted[i];
  }
  // Days of 4 s after a 1 s Preparation: the café closes itself after days 7 and 14 (about
  // 29.5 s and 58.5 s in) and starts again with Preparation each time.
  EXPECT_EQ(restarts, static_cast<int>(counted.size()) / 7);
  // Every closing is followed by a restart within the minute: 14 days give 14 / 7 = 2 of each.
  EXPECT_EQ(closes, restarts);
  EXPECT_GE(restarts, 1);
}
