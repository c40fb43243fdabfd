#include "Scripts/ScenesLoader/InitializationLoader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "Engine/Core/Paths.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/UIEvents.h"
#include "Engine/UI/Text.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/Base/UIBase.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/UI/Phone/HeaderUI/CurrencyUI.h"
#include "Scripts/UI/Phone/HeaderUI/OpenAndCloseRestaurantButtonUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

using namespace zeve;
using ScenesLoader::InitializationLoader;

namespace {

std::vector<std::string> SceneNames() {
  std::vector<std::string> names;
  for (Scene* s : SceneManager::LoadedScenes()) names.push_back(s->name());
  return names;
}

void RunStartUp(test::TestWorld& w) {
  InitializationLoader::ResetStatus();
  SceneManager::LoadSceneAsync(InitializationLoader::kSceneName);
  for (int i = 0; i < 20 && !InitializationLoader::Finished() && !InitializationLoader::Failed(); ++i) w.Step();
}

TEST(InitializationLoaderTest, StartUpLoadsBothScenesOpensTheTitleAndUnloadsItself) {
  test::TestWorld w;
  ComponentFactory::ParseOverride("InitializationLoader.isDebug=true");
  ComponentFactory::ParseOverride("InitializationLoader.saveVersion=\"9.9\"");
  LogCapture log;
  RunStartUp(w);
  ASSERT_TRUE(InitializationLoader::Finished());
  int start = log.IndexOf("Start loading main scene");
  int done = log.IndexOf("Complete loading main scene");
  ASSERT_GE(start, 0);
  EXPECT_GT(done, start);
  EXPECT_TRUE(Save::SaveSystem::IsLoad);
  EXPECT_TRUE(Save::SaveSystem::IsShowDebug);
  EXPECT_EQ(Save::SaveSystem::saveVersion, "9.9");
  auto names = SceneNames();
  std::sort(names.begin(), names.end());
  // The asset manager alone moves itself to the scene that outlives unloads.
  EXPECT_EQ(names, (std::vector<std::string>{"DontDestroyOnLoad", "MainScene", "Test", "UIScene"}));
  ASSERT_NE(MainMenuUI::Instance, nullptr);
  EXPECT_TRUE(MainMenuUI::Instance->isOpenMainMenu);
  // The Open button's click achievement needs its key, and the phone's header its label.
  ASSERT_NE(UIPhone::Instance, nullptr);
  zeve::RectTransform* openClose = UIPhone::Instance->openCloseButton.Get(*UIPhone::Instance);
  auto* openButton = openClose ? openClose->gameObject().GetComponent<OpenAndCloseRestaurantButtonUI>() : nullptr;
  ASSERT_NE(openButton, nullptr);
  EXPECT_FALSE(openButton->openZeve.empty());
  // The HUD carries the ingredient-group panel.
  GameObject* currency = GameObject::Find("PhoneCanvas/CafeHud/Currency");
  EXPECT_TRUE(currency && currency->GetComponent<CurrencyUI>());
  EXPECT_NE(UIPhone::Instance->restaurantNameText.Get(*UIPhone::Instance), nullptr);
  // The café's HUD waits behind the title and is shown again on continuing, so the Open and Close
  // button reads the day's state as the café comes into view.
  EXPECT_FALSE(openButton->gameObject().activeInHierarchy());
  MainMenuUI::Instance->Continue();
  EXPECT_TRUE(openButton->gameObject().activeInHierarchy());
  EXPECT_EQ(log.Count("error"), 0);
}

// Between a press and the other button, the widget shows the sign it turns into, swinging: the
// button never leaves an empty place in the HUD.
TEST(InitializationLoaderTest, TheOpenCloseSignShowsThroughoutItsTurn) {
  test::TestWorld w;
  ComponentFactory::ParseOverride("InitializationLoader.isDebug=true");
  RunStartUp(w);
  ASSERT_TRUE(InitializationLoader::Finished());
  zeve::RectTransform* openClose = UIPhone::Instance->openCloseButton.Get(*UIPhone::Instance);
  auto* ui = openClose ? openClose->gameObject().GetComponent<OpenAndCloseRestaurantButtonUI>() : nullptr;
  ASSERT_NE(ui, nullptr);
  MainMenuUI::Instance->Continue();
  GameObject& root = ui->gameObject();
  auto shown = [&](const char* path) {
    GameObject* go = GameObject::Find(root.Path() + "/" + path);
    return go && go->activeInHierarchy();
  };
  auto turn = [&](const char* sign, const char* other, const char* next) {
    int frames = 0;
    for (; frames < 600 && !shown(next); ++frames) {
      EXPECT_TRUE(shown(sign) && shown((std::string(sign) + "/Label").c_str()))
          << "frame " << frames << ": the place of the button is empty";
      EXPECT_FALSE(shown(other));
      w.Step();
    }
    EXPECT_GT(frames, 0) << "the press plays its turn";
    EXPECT_TRUE(shown(next));
    EXPECT_FALSE(shown("Animation"));
  };
  ui->DisableNextDayButton();  // as a running day shows it
  ui->ClickClose();
  turn("Animation/ToOpen", "Animation/ToClose", "OpenButton");
  // This café cannot open (it has no layout), so the opening's turn is played as a press plays it.
  ui->animationObject.Get(*ui)->SetActive(true);
  ClipPlayer* player = ui->clipPlayer.Get(*ui);
  player->Play(ui->openRestaurant.clips.at(0));
  for (int frame = 0; frame < 600 && player->isPlaying(); ++frame) {
    EXPECT_TRUE(shown("Animation/ToClose") && shown("Animation/ToClose/Label")) << "frame " << frame;
    EXPECT_FALSE(shown("Animation/ToOpen"));
    w.Step();
  }
}

TEST(InitializationLoaderTest, AMissingSceneFailsStartUpWithAnError) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "Data/Scenes");
  std::ofstream(dir / "Data/Scenes/InitializationScene.json")
      << R"({"objects":[{"name":"L","components":[{"type":"InitializationLoader",
            "fields":{"mainSceneReference":"Data/Scenes/Gone.json","uiSceneReference":"Data/Scenes/Ui.json"}}]}]})";
  std::ofstream(dir / "Data/Scenes/Ui.json") << R"({"objects":[]})";
  Paths::SetResourceRoot(dir.path());
  test::TestWorld w;
  LogCapture log;
  RunStartUp(w);
  EXPECT_TRUE(InitializationLoader::Failed());
  EXPECT_FALSE(InitializationLoader::Finished());
  EXPECT_TRUE(log.Contains("Scene 'Gone' not found"));
  EXPECT_EQ(log.IndexOf("Complete loading main scene"), -1);
}

TEST(InitializationLoaderTest, SceneNameIsTheFileStem) {
  EXPECT_EQ(InitializationLoader::SceneName("Data/Scenes/MainScene.json"), "MainScene");
  EXPECT_EQ(InitializationLoader::SceneName("UIScene"), "UIScene");
}

}  // namespace
// More apps than the phone's screen shows: the grid scrolls until its last row is in view, and no
// further.
TEST(InitializationLoaderTest, ThePhoneGridScrollsToItsLastApp) {
  test::TestWorld w;
  RunStartUp(w);
  MainMenuUI::Instance->Continue();
  UIPhone::Instance->OpenUI(true);
  w.Step(30);
  GameObject* view = GameObject::Find("PhoneCanvas/Holder/Outer/Body/Screen/GridView");
  ASSERT_NE(view, nullptr);
  auto* scroll = view->GetComponent<ScrollRect>();
  ASSERT_TRUE(scroll && scroll->content());
  const float hidden = scroll->content()->rect().h - scroll->viewport()->rect().h;
  ASSERT_GT(hidden, 0) << "the shipped apps fill more than one screen";
  PointerEventData wheel;
  wheel.scrollDelta = {0, -1};
  for (int i = 0; i < 20; ++i) {
    EXPECT_TRUE(scroll->OnScroll(wheel));
    w.Step();
  }
  EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, hidden);
  // The wheel reached the end: the arrows turned as a press would. Each press moves one row,
  // snapped to the rows; both arrows show between the ends.
  UIPhone* phone = UIPhone::Instance;
  GameObject* up = phone->arrowUp.Get(*phone);
  GameObject* down = phone->arrowDown.Get(*phone);
  ASSERT_TRUE(up && down && up->GetComponent<CustomButton>() && down->GetComponent<CustomButton>());
  EXPECT_TRUE(up->activeSelf());
  EXPECT_FALSE(down->activeSelf());
  auto* grid = scroll->content()->gameObject().GetComponent<GridLayoutGroup>();
  ASSERT_NE(grid, nullptr);
  const float row = grid->cellSize.y + grid->spacing.y;
  ASSERT_GT(hidden, row) << "at least three rows";
  const float lastRowAtTop = std::floor(hidden / row - 0.01f) * row;
  up->GetComponent<CustomButton>()->onClick.Invoke();
  w.Step();
  EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, lastRowAtTop);
  EXPECT_TRUE(up->activeSelf());
  EXPECT_TRUE(down->activeSelf());
  for (int i = 0; i < 20 && up->activeSelf(); ++i) {
    up->GetComponent<CustomButton>()->onClick.Invoke();
    w.Step();
  }
  EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 0);
  EXPECT_FALSE(up->activeSelf());
  EXPECT_TRUE(down->activeSelf());
  down->GetComponent<CustomButton>()->onClick.Invoke();
  w.Step();
  EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, row);
  EXPECT_TRUE(up->activeSelf());
  // An app stands where the grid was: no arrows over it; back on the grid, they are as it stands.
  UI::UIApp* notes = nullptr;
  for (auto& ref : phone->allUI)
    if (UI::UIApp* app = ref.Get(*phone); app && app->gameObject().name() == "CafeInfo") notes = app;
  ASSERT_NE(notes, nullptr);
  phone->OpenUIApp(notes);
  w.Step(30);
  EXPECT_FALSE(up->activeSelf());
  EXPECT_FALSE(down->activeSelf());
  phone->CloseUIApp();
  w.Step(30);
  EXPECT_TRUE(up->activeSelf());
  EXPECT_TRUE(down->activeSelf());
}
