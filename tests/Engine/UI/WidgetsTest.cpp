/*
 * Drives sliders, toggles, input fields, dropdowns and pooled templates the way a player would,
 * through the fed mouse, keys and text, and checks both their values and what they show. Each test
 * builds its widget from boxes and nodes, names the helper objects by path and runs a frame, so
 * that paths are found and layout is done before the first event. Events reach the widgets when
 * the feeder updates. Handlers collect what was reported, so missing or doubled reports show up
 * too.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "UIFixture.h"

namespace zeve::test {
namespace {

class WidgetsTest : public UIFixture {};

TEST_F(WidgetsTest, SliderSnapsToWholeNumbersFromPointerAndKeys) {
  GameObject& go = Box("Slider", nullptr, {0, 0}, {1000, 40});
  GameObject& fill = Box("Fill", &go);
  // With no size of its own, the fill can only get the width checked below from the slider.
  RectTransform::Of(fill)->SetSizeDelta({0, 0});
  Slider& s = go.AddComponent<Slider>();
  s.minValue = 0;
  s.maxValue = 4;
  s.wholeNumbers = true;
  s.fillRectPath = "Fill";
  std::vector<float> seen;
  s.onValueChanged.Add([&](float v) { seen.push_back(v); });
  Frame();
  struct {
    float x;  // canvas units from the slider's centre
    float expect;
  } presses[] = {{-500, 0}, {-260, 1}, {-240, 1}, {-120, 2}, {130, 3}, {380, 4}, {700, 4}};
  // The value is (x + 500) / 1000 * 4, rounded. So -260 gives 0.96 and -240 gives 1.04, both 1;
  // -120 gives 1.52 and becomes 2; 700 gives 4.8 and is held at 4.
  for (auto& p : presses) {
    feeder.MouseMove(Screen({p.x, 0}));
    feeder.MouseDown(MouseButton::Left);
    feeder.MouseUp(MouseButton::Left);
    feeder.Update();
    EXPECT_EQ(s.value(), p.expect) << p.x;
  }
  // Seven presses make four reports: the first leaves the value at 0, and the second press on 1
  // and on 4 changes nothing.
  EXPECT_EQ(seen, (std::vector<float>{1, 2, 3, 4})) << "one report per change";
  Frame();
  EXPECT_NEAR(RectTransform::Of(fill)->rect().w, 1000, 0.01f) << "the fill follows the value";
  s.SetValue(2.6f);
  EXPECT_EQ(s.value(), 3);
  s.Select();
  // With whole numbers an arrow key moves one full step, from 3 to 2.
  feeder.KeyDown(Key::LeftArrow);
  feeder.Update();
  EXPECT_EQ(s.value(), 2);
  // Dragging past the end keeps the value in range.
  feeder.MouseMove(Screen({0, 0}));
  feeder.MouseDown(MouseButton::Left);
  feeder.MouseMove(Screen({2000, 0}));
  feeder.Update();
  EXPECT_EQ(s.value(), 4);
  feeder.MouseUp(MouseButton::Left);
  feeder.Update();
}

TEST_F(WidgetsTest, ToggleGroupKeepsOneOn) {
  GameObject& groupGo = Node("Group");
  ToggleGroup& group = groupGo.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    GameObject& t = Box("T" + std::to_string(i), &groupGo, {i * 250.0f - 250, 0});
    Box("Check", &t, {0, 0}, {40, 40});
    Toggle& tg = t.AddComponent<Toggle>();
    tg.graphicPath = "Check";
    tg.groupPath = "..";
    toggles.push_back(&tg);
  }
  Frame();
  Click(Screen({-250, 0}));
  EXPECT_EQ(group.ActiveToggle(), toggles[0]);
  Click(Screen({250, 0}));
  EXPECT_EQ(group.ActiveToggle(), toggles[2]);
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_FALSE(toggles[0]->checkGraphic()->enabled()) << "the check mark hides";
  // Pressing the toggle that is on would leave none on, so the group refuses until allowSwitchOff
  // is set below.
  Click(Screen({250, 0}));
  EXPECT_TRUE(toggles[2]->isOn()) << "the only one on stays on";
  group.allowSwitchOff = true;
  Click(Screen({250, 0}));
  EXPECT_EQ(group.ActiveToggle(), nullptr);
}

class InputFieldTest : public WidgetsTest {
 protected:
  // The tests pass 0 for a field that does not cut its text. The frame at the end comes after the
  // paths are set, so the field is ready for a click when it is returned.
  InputField& Make(int limit) {
    GameObject& go = Box("Field", nullptr, {0, 0}, {600, 80});
    GameObject& label = Node("Label", &go, {0, 0}, {580, 70});
    label.AddComponent<Text>();
    InputField& f = go.AddComponent<InputField>();
    f.characterLimit = limit;
    f.textComponentPath = "Label";
    Frame();
    return f;
  }
};

TEST_F(InputFieldTest, LimitCountsCharactersAndNeverCutsOne) {
  InputField& f = Make(5);
  std::vector<std::string> submitted;
  f.onSubmit.Add([&](const std::string& t) { submitted.push_back(t); });
  // Typed text goes to the focused field, so the click has to come first.
  Click(Screen({0, 0}));
  ASSERT_TRUE(f.isFocused());
  feeder.TextInput("カフェ");
  feeder.TextInput("ラテ♥");  // three more, room for two
  feeder.Update();
  EXPECT_EQ(f.text(), "カフェラテ");
  // Takes off the last kana, three bytes in UTF-8, which makes room for exactly one more character
  // under the limit of five.
  feeder.KeyDown(Key::Backspace);
  feeder.KeyUp(Key::Backspace);
  feeder.TextInput("é");
  feeder.Update();
  EXPECT_EQ(f.text(), "カフェラé") << "backspace removes one whole character";
  EXPECT_EQ(f.caret(), 5);
  // The limit holds for text set from code too: eleven characters are cut to the first five, ten
  // bytes, with no letter split.
  f.SetText("Привет, мир");
  EXPECT_EQ(f.text(), "Приве");
  feeder.KeyDown(Key::Enter);
  feeder.Update();
  EXPECT_EQ(submitted, (std::vector<std::string>{"Приве"}));
  EXPECT_FALSE(f.isFocused());
}

TEST_F(InputFieldTest, CompositionShowsAtTheCaretUntilCommitted) {
  InputField& f = Make(0);
  f.SetText("ab");
  Click(Screen({0, 0}));
  f.SetCaret(1);
  // While composing, the two kana appear only in the label, between a and b. The field's own text
  // stays as it was until TextInput commits and replaces them.
  feeder.TextEditing("にほ", 2);
  feeder.Update();
  EXPECT_EQ(f.text(), "ab");
  EXPECT_EQ(f.textComponent()->shownText(), "aにほb");
  feeder.TextInput("日本");
  feeder.Update();
  EXPECT_EQ(f.text(), "a日本b");
  EXPECT_EQ(f.textComponent()->shownText(), "a日本b");
  // Shift+Home selects back to the start; typing replaces the selection.
  feeder.KeyDown(Key::LeftShift);
  // The caret stands after the committed text, at 3, so the selection covers everything but the b.
  // Shift has to go down before Home, or the caret would move without selecting.
  feeder.KeyDown(Key::Home);
  feeder.KeyUp(Key::Home);
  feeder.KeyUp(Key::LeftShift);
  feeder.TextInput("x");
  feeder.Update();
  EXPECT_EQ(f.text(), "xb");
}

TEST_F(WidgetsTest, DropdownOpensChoosesAndCloses) {
  GameObject& go = Box("Dropdown", nullptr, {0, 200}, {400, 60});
  GameObject& caption = Node("Caption", &go, {0, 0}, {380, 60});
  Text& captionText = caption.AddComponent<Text>();
  Dropdown& d = go.AddComponent<Dropdown>();
  d.options = {{"", "Tea"}, {"", "Coffee"}, {"", "Cocoa"}};
  d.captionTextPath = "Caption";
  d.itemHeight = 50;
  std::vector<int> chosen;
  d.onValueChanged.Add([&](int v) { chosen.push_back(v); });
  Frame();
  EXPECT_EQ(captionText.shownText(), "Tea");
  Click(Screen({0, 200}));
  ASSERT_TRUE(d.isExpanded());
  ASSERT_EQ(d.items().size(), 3u);
  // The list was made by the click; this frame lays it out, so that the next click can hit an
  // item.
  Frame();
  // The list hangs below: items 50 high after 4 of padding, from 4 below the dropdown's bottom.
  float itemCentre = 200 - 30 - 4 - 4 - 50 - 25;  // the second item
  // The sum comes to 87: the dropdown's bottom is at 170, the list starts at 166, the first item
  // spans 162 to 112, and the second is centred 25 below that.
  Click(Screen({0, itemCentre}));
  EXPECT_EQ(chosen, (std::vector<int>{1}));
  EXPECT_FALSE(d.isExpanded());
  Frame();
  EXPECT_EQ(captionText.shownText(), "Coffee");
  // Open again and press outside: the blocker closes it without choosing.
  Click(Screen({0, 200}));
  ASSERT_TRUE(d.isExpanded());
  Frame();
  int behind = 0;
  // Well clear of the dropdown and its list but still on the canvas, at screen point 1660, 940.
  Click(Screen({700, -400}));
  EXPECT_FALSE(d.isExpanded());
  EXPECT_EQ(chosen.size(), 1u);
  EXPECT_EQ(behind, 0);
}

TEST_F(WidgetsTest, TemplateCopiesResolvePathsAndPoolReusesThem) {
  nlohmann::json templ = nlohmann::json::parse(R"({
    "name": "Row",
    "components": [
      {"type": "RectTransform", "fields": {"sizeDelta": [300, 60]}},
      {"type": "Image"},
      {"type": "Slider", "fields": {"maxValue": 10, "wholeNumbers": true, "fillRect": "Fill", "value": 5}}
    ],
    "children": [
      {"name": "Fill", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [0, 0]}}, {"type": "Image"}]}
    ]
  })");
  UIPool pool(templ);
  GameObject* a = pool.Get(root);
  ASSERT_NE(a, nullptr);
  // The slider's fill gets its width in this frame; the check below needs it.
  Frame();
  GameObject* fill = UITemplate::Find(*a, "Fill");
  ASSERT_NE(fill, nullptr);
  // Value 5 of 10 on a row 300 wide gives a fill of 150.
  EXPECT_NEAR(RectTransform::Of(*fill)->rect().w, 150, 0.01f) << "the slider found its fill by path";
  pool.Release(a);
  EXPECT_FALSE(a->activeSelf());
  // Release only switched the row off and kept it, so the pool hands back the same object and the
  // created count stays at one.
  GameObject* b = pool.Get(root);
  EXPECT_EQ(a, b);
  EXPECT_EQ(pool.createdCount(), 1u);
}

}  // namespace
}  // namespace zeve::test
