// The HUD's counters as the interface scene lays them out: a gain floating up from one counter
// never covers that counter's digits or the counter below it, at any moment of its clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>

#include "Engine/Core/Paths.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/UIFixture.h"
#include "Engine/UI/Text.h"
#include "Scripts/UI/Phone/HeaderUI/DescriptionHoverButtonUI.h"
#include "Scripts/UI/Phone/HeaderUI/GetMoneyUIEffect.h"
#include "Scripts/UI/Phone/HeaderUI/GetMoneyUIEffectManager.h"

namespace zeve::test {

namespace {

// A child of the interface canvas, or of its HUD group when `group` is given.
nlohmann::json CanvasChild(const std::string& name, const std::string& group = "") {
  std::ifstream in(Paths::DataPath("Scenes/UIScene.json"));
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  for (const nlohmann::json& root : doc["objects"])
    if (root.value("name", "") == "PhoneCanvas")
      for (const nlohmann::json& top : root["children"]) {
        if (group.empty() && top.value("name", "") == name) return top;
        if (!group.empty() && top.value("name", "") == group)
          for (const nlohmann::json& child : top["children"])
            if (child.value("name", "") == name) return child;
      }
  ADD_FAILURE() << "the interface has no " << name;
  return {};
}

nlohmann::json HudChild(const std::string& name) { return CanvasChild(name, "CafeHud"); }

struct ScreenArea {
  float left, top, right, bottom;  // screen pixels, y down
  bool Overlaps(const ScreenArea& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

ScreenArea ScreenBox(const RectTransform& rt) {
  Vector2 c[4];
  rt.GetScreenCorners(c);
  ScreenArea b{c[0].x, c[0].y, c[0].x, c[0].y};
  for (const Vector2& p : c) {
    b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
    b.top = std::min(b.top, p.y), b.bottom = std::max(b.bottom, p.y);
  }
  return b;
}

}  // namespace

class HudLayoutTest : public UIFixture {
 protected:
  // The counter's figures: its label's rectangle.
  static ScreenArea Digits(GameObject& counter) { return ScreenBox(*RectTransform::Of(*counter.FindChild("Label"))); }
};

TEST_F(HudLayoutTest, AFloatingGainStaysClearOfItsOwnDigitsAndOfTheCounterBelow) {
  RectTransform::Of(*root)->SetSizeDelta({1920, 1080});
  GameObject* money = SceneManager::Instantiate(HudChild("Money"), root);
  GameObject* stars = SceneManager::Instantiate(HudChild("Stars"), root);
  ASSERT_TRUE(money && stars);
  Frame();
  struct Case {
    GameObject* from;
    GameObject* below;  // null: nothing under it but the band
  };
  for (const Case& c : {Case{money, stars}, Case{stars, nullptr}}) {
    SCOPED_TRACE(c.from->name());
    GameObject* floats = c.from->FindChild("Floats");
    ASSERT_NE(floats, nullptr);
    auto* pool = floats->GetComponent<GetMoneyUIEffectManager>();
    pool->UseEffect("+12345");
    ASSERT_EQ(pool->InFlight(), 1);
    const RectTransform* effect = RectTransform::Of(*floats->children().front());
    int frames = 0;
    while (pool->InFlight() > 0 && frames < 200) {
      Frame();
      ++frames;
      if (!effect->gameObject().activeSelf()) break;
      const ScreenArea rising = ScreenBox(*effect);
      EXPECT_FALSE(rising.Overlaps(Digits(*c.from))) << "frame " << frames << ": over its own counter's figures";
      if (c.below) {
        EXPECT_FALSE(rising.Overlaps(ScreenBox(*RectTransform::Of(*c.below)))) << "frame " << frames;
      }
    }
    EXPECT_GT(frames, 10) << "the clip played";
  }
}

// The "Saving…" note shows over the café while a save runs: never over the money, the stars or
// the rest of the HUD the player is reading.
TEST_F(HudLayoutTest, TheSavingNoteCoversNoCounter) {
  RectTransform::Of(*root)->SetSizeDelta({1920, 1080});
  GameObject* saving = SceneManager::Instantiate(CanvasChild("SavingPanel"), root);
  ASSERT_NE(saving, nullptr);
  saving->SetActive(true);
  std::ifstream in(Paths::DataPath("Scenes/UIScene.json"));
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  std::vector<std::string> names;
  for (const nlohmann::json& root : doc["objects"])
    if (root.value("name", "") == "PhoneCanvas")
      for (const nlohmann::json& top : root["children"])
        if (top.value("name", "") == "CafeHud")
          for (const nlohmann::json& child : top["children"]) names.push_back(child.value("name", ""));
  ASSERT_GE(names.size(), 3u);
  std::vector<GameObject*> hud;
  for (const std::string& name : names) hud.push_back(SceneManager::Instantiate(HudChild(name), root));
  Frame();
  const ScreenArea note = ScreenBox(*RectTransform::Of(*saving));
  for (GameObject* part : hud) {
    ASSERT_NE(part, nullptr);
    EXPECT_FALSE(note.Overlaps(ScreenBox(*RectTransform::Of(*part)))) << "over " << part->name();
  }
}

// A HUD button's hover text stands on its paper box: the box is as tall as the box the designers
// drew and wide enough for the words, however long.
TEST_F(HudLayoutTest, AHoverTextStandsOnItsBox) {
  RectTransform::Of(*root)->SetSizeDelta({1920, 1080});
  GameObject* hover = SceneManager::Instantiate(CanvasChild("DescriptionHover"), root);
  ASSERT_NE(hover, nullptr);
  GameObject& target = Node("Button", nullptr, {600, -400}, {100, 100});
  auto* tooltip = hover->GetComponent<DescriptionHoverButtonUI>();
  ASSERT_NE(tooltip, nullptr);
  Text* label = hover->FindChild("Label")->GetComponent<Text>();
  for (const char* words : {"Settings", "Walls and scenery, and everything around the café"}) {
    SCOPED_TRACE(words);
    tooltip->SetStation(words, RectTransform::Of(target), 0, 70);
    Frame();
    const ScreenArea box = ScreenBox(*RectTransform::Of(*hover));
    const ScreenArea text = ScreenBox(*RectTransform::Of(label->gameObject()));
    EXPECT_GE(box.bottom - box.top, 40) << "the box has a height to show";
    EXPECT_GE(box.right - box.left, label->PreferredSize(0, 0)) << "and holds the words";
    EXPECT_TRUE(box.left <= text.left && text.right <= box.right && box.top <= text.top && text.bottom <= box.bottom)
        << "the words stand inside it";
  }
}

}  // namespace zeve::test
