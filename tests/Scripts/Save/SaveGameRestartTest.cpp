// The game started twice through its start-up scene: a full save in the first run is the slot
// loaded at the start of the second, and zsvdump reads that file back.
#include "BuildPaths.h"
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "Engine/Core/SceneManager.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

using namespace savetest;
using Save::SaveSystem;

namespace {

// Creates the folders on the way, since opening a stream does not. The temporary stream closes at
// the end of the statement, so the text is in the file before the function returns.
void Write(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

// Runs the start-up sequence to its end and returns the run's section.
CounterSection* StartGame(zeve::test::TestWorld& world) {
  // The loader's status is static and would still say finished from the first run. The loop below
  // would then stop before the second run had loaded anything.
  ScenesLoader::InitializationLoader::ResetStatus();
  zeve::SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
  // Steps at most 30 frames, so a start-up that hangs becomes a failed test and not an endless
  // one.
  for (int i = 0; i < 30 && !ScenesLoader::InitializationLoader::Finished(); ++i) world.Step();
  zeve::GameObject* go = zeve::GameObject::Find("Managers/Money");
  // Null when the main scene did not load or holds no section; the callers assert on it.
  return go ? go->GetComponent<CounterSection>() : nullptr;
}

// Returns what the command printed to standard output. The exit status is not looked at, and a
// command that cannot be started gives an empty string.
std::string Shell(const std::string& command) {
  std::string out;
  if (FILE* p = ::popen(command.c_str(), "r")) {
    char buf[256];
    while (size_t n = std::fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    ::pclose(p);
  }
  return out;
}

TEST(SaveGameRestartTest, AFullSaveIsTheSlotLoadedAtTheNextStart) {
  SaveWorld w;
  w.StartUpSaves(false);
  const auto root = w.dir / "game";
  // These small scenes stand in for the game's own. They fix the save version, the password and
  // the one section to be saved, listed under InventorySo.
  Write(root / "Data/Scenes/InitializationScene.json", R"({"objects":[{"name":"InitializationLoader",
    "components":[{"type":"InitializationLoader","fields":{"mainSceneReference":"Data/Scenes/MainScene.json",
    "uiSceneReference":"Data/Scenes/UIScene.json","isDebug":true,"saveVersion":"2.0"}}]}]})");
  Write(root / "Data/Scenes/MainScene.json", R"({"objects":[{"name":"Managers","children":[
    {"name":"Money","components":[{"type":"CounterSection","fields":{}}]},
    {"name":"SaveSystem","components":[{"type":"SaveSystem","fields":{"encryptionPassword":"custom-secret",
      "saveDic":[{"key":"InventorySo","object":"Managers/Money"}]}}]}]}]})");
  Write(root / "Data/Scenes/UIScene.json", R"({"objects":[{"name":"MainMenu",
    "components":[{"type":"MainMenuUI","fields":{"panel":"TitleScreen"}}],"children":[{"name":"TitleScreen","active":false}]}]})");
  // Has to come before the first start, since the scenes are named relative to this folder.
  zeve::Paths::SetResourceRoot(root);

  {
    // The inner scope ends the first world before the services are reset and the second one
    // starts, so the value 321 can only come back through the slot.
    zeve::test::TestWorld first;
    zeve::LogCapture log;
    CounterSection* money = StartGame(first);
    ASSERT_NE(money, nullptr);
    EXPECT_TRUE(log.Contains("[SaveSystem]Don't have back up file")) << "a first start has no save";
    money->value = 321;
    SaveSystem::Instance->Save(false);
    zeve::Application::Quit();
    EXPECT_TRUE(zeve::Application::ConfirmQuit());
    EXPECT_TRUE(log.Contains("Save and quit"));
  }
  // Both runs share one process, so state kept outside the world has to be reset by hand.
  zeve::test::TestWorld::ResetServices(zeve::test::TestWorld::Scope::NewRun);
  {
    zeve::test::TestWorld second;
    zeve::LogCapture log;
    CounterSection* money = StartGame(second);
    ASSERT_NE(money, nullptr);
    EXPECT_TRUE(log.Contains("[SaveSystem]2.0 and 2.0")) << log.Text();
    EXPECT_EQ(money->value, 321);
    EXPECT_TRUE(SaveSystem::Instance->HaveSaveFileAndSameVersion());
  }

  const std::string dump = std::string(ZEVE_BIN_DIR) + "/zsvdump";
  // Points the tool at the test's game folder. The two calls that use it name no password.
  const std::string env = "ZEVE_ROOT='" + root.string() + "' ";
  const std::string keys = Shell(env + dump + " --keys --data-dir '" + (w.dir / "saves").string() + "' 0");
  // Compares the whole output, so an extra key or another order fails too.
  EXPECT_EQ(keys, "Save.SaveSystem-saveVersion\nsavetest.CounterSection-value\n");
  const std::string json = Shell(env + dump + " --data-dir '" + (w.dir / "saves").string() + "' 0");
  EXPECT_NE(json.find("\"value\": 321"), std::string::npos) << json;
  // Error text goes to standard error and the pipe carries only standard output, hence the
  // redirection.
  const std::string wrong = Shell(dump + " --password nope --data-dir '" + (w.dir / "saves").string() + "' 0 2>&1");
  EXPECT_NE(wrong.find("wrong password or damaged file"), std::string::npos) << wrong;
}

}  // namespace
