// The shipped new-game page keeps its rows evenly spaced whether or not it offers the tutorial
// toggle: a hidden toggle leaves no hole between the name field and the start button.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/MainMenu/NewGamePageInMainMenu.h"
#include "support/TestWorld.h"

namespace {

using namespace zeve;

struct Form {
  float name, toggle, start, startHalf, paperTop, paperBottom;
};

Form Read(GameObject& form) {
  auto rect = [&](const char* child) { return form.FindChild(child)->GetComponent<RectTransform>(); };
  RectTransform* paper = rect("Paper");
  return {rect("NameField")->anchoredPosition().y,
          rect("SkipTutorial")->anchoredPosition().y,
          rect("StartButton")->anchoredPosition().y,
          rect("StartButton")->sizeDelta().y * 0.5f,
          paper->anchoredPosition().y + paper->sizeDelta().y * 0.5f,
          paper->anchoredPosition().y - paper->sizeDelta().y * 0.5f};
}

TEST(NewGameFormLayoutTest, AHiddenToggleLeavesNoGap) {
  for (bool offered : {false, true}) {
    SCOPED_TRACE(offered ? "toggle offered" : "toggle hidden");
    test::TestWorld world;
    world.Screen();
    const nlohmann::json* templ = SceneManager::Template("UI/TitleScreen");
    ASSERT_NE(templ, nullptr);
    GameObject* panel = SceneManager::Instantiate(*templ, &world.Create("Canvas"));
    ASSERT_NE(panel, nullptr);
    GameObject* pageGo = panel->FindChild("NewGamePage");
    ASSERT_NE(pageGo, nullptr);
    auto* page = pageGo->GetComponent<NewGamePageInMainMenu>();
    ASSERT_NE(page, nullptr);
    GameObject& form = *pageGo->FindChild("Form");
    const Form designed = Read(form);
    page->isTutorialOffered = offered;
    page->OpenPage();
    world.Step();
    page->OpenPage();  // a second showing moves nothing again
    const Form shown = Read(form);
    const float beforeButton = designed.toggle - designed.start;  // the gap above the button
    const float margin = (designed.start - designed.startHalf) - designed.paperBottom;
    EXPECT_FLOAT_EQ(shown.name, designed.name);
    EXPECT_FLOAT_EQ(shown.paperTop, designed.paperTop);
    EXPECT_FLOAT_EQ((offered ? shown.toggle : shown.name) - shown.start, beforeButton);
    EXPECT_FLOAT_EQ((shown.start - shown.startHalf) - shown.paperBottom, margin);
  }
}

}  // namespace
