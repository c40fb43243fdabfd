// Every widget that names another object keeps working (or quietly does less) once that object is
// destroyed: each case builds a widget, destroys one of the objects it refers to, and uses it.
// Under AddressSanitizer a stale pointer anywhere here is a test failure.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "UIFixture.h"

namespace zeve::test {
namespace {

// The using lines make protected fixture members public, because the case lambdas and
// ToggleWithCheck are not members of this class.
class WidgetLifecycleTest : public UIFixture {
 public:
  using UIFixture::Box;
  using UIFixture::Click;
  using UIFixture::feeder;
  using UIFixture::Frame;
  using UIFixture::Node;
  using UIFixture::root;

  // What a case built: the objects the widget refers to, by name, and how to use the widget.
  struct Built {
    // Plain pointers, good for one round only: Run destroys one of them and then the holder with
    // the rest. Each name goes into the failure trace.
    std::vector<std::pair<std::string, Object*>> parts;
    // Runs after a part is gone, so it may capture the widget but must not touch a part.
    std::function<void()> use;
  };
  struct Case {
    const char* widget;
    // Called afresh for each round, so it must build everything under the holder it is given and
    // keep nothing from the round before.
    std::function<Built(WidgetLifecycleTest&, GameObject& at)> build;
  };

  // Press, move and release go out in one feeder update, followed by a wheel turn at the release
  // point, so a scroll view gets both kinds of scrolling.
  void Drag(Vector2 from, Vector2 to) {
    feeder.MouseMove(from);
    feeder.MouseDown(MouseButton::Left);
    feeder.MouseMove(to);
    feeder.MouseUp(MouseButton::Left);
    feeder.MouseWheel({0, 1});
    feeder.Update();
  }

  // Runs `c` once per part: a fresh widget, that part destroyed, then the widget used.
  void Run(const Case& c) {
    // Known only once the first widget is built, as the case lists its parts while building.
    size_t parts = 0;
    // Builds one widget more than there are parts. With four parts, rounds 0 to 3 each lose one,
    // and round 4 finds no part left, destroys the whole widget intact and ends the loop.
    for (size_t i = 0;; ++i) {
      // The holder fills the canvas around its centre, so positions in a case are also offsets
      // from the screen centre and can go straight into Screen.
      GameObject& at = Node(std::string(c.widget) + " holder", nullptr, {0, 0}, {1920, 1080});
      Built b = c.build(*this, at);
      if (i == 0) parts = b.parts.size();
      if (i >= parts) {
        Object::Destroy(&at);
        Frame();
        break;
      }
      SCOPED_TRACE(std::string(c.widget) + " without its " + b.parts[i].first);
      // One frame with everything in place lets the widget take hold of its parts before one is
      // destroyed. The frame after that makes it pass a layout without the part, even before it is
      // used.
      Frame();
      Object::Destroy(b.parts[i].second);
      Frame();
      b.use();
      Frame();
      // Clears the round away, so the next widget, built at the same spot, gets the clicks meant
      // for it.
      Object::Destroy(&at);
      Frame();
    }
    // A case that lists no parts would leave the loop at once without testing anything; this makes
    // it fail.
    EXPECT_GT(parts, 0u) << c.widget;
  }
};

// Toggles stand 250 apart, at x -250, 0 and 250 for i from 0 to 2. The group path names the
// parent, so the ToggleGroup has to be on the object passed in.
GameObject& ToggleWithCheck(WidgetLifecycleTest& t, GameObject& parent, int i) {
  GameObject& go = t.Box("T" + std::to_string(i), &parent, {i * 250.0f - 250, 0});
  t.Box("Check", &go, {0, 0}, {40, 40});
  Toggle& tg = go.AddComponent<Toggle>();
  tg.graphicPath = "Check";
  tg.groupPath = "..";
  return go;
}

TEST_F(WidgetLifecycleTest, WidgetsOutliveWhatTheyReferTo) {
  const Case cases[] = {
      {"toggle group",
       [](WidgetLifecycleTest& t, GameObject& at) {
         GameObject& groupGo = t.Node("Group", &at, {0, 0}, {1000, 200});
         ToggleGroup& group = groupGo.AddComponent<ToggleGroup>();
         GameObject* toggles[3];
         for (int i = 0; i < 3; ++i) toggles[i] = &ToggleWithCheck(t, groupGo, i);
         Toggle* first = toggles[0]->GetComponent<Toggle>();
         Toggle* last = toggles[2]->GetComponent<Toggle>();
         Built b;
         // Neither part is a toggle that the use step touches: it works with the first and the
         // last, while the second goes in one round and the first loses only its check mark in the
         // other.
         b.parts = {{"second toggle", toggles[1]}, {"first toggle's check mark", toggles[0]->FindChild("Check")}};
         b.use = [&t, &group, first, last] {
           first->SetIsOn(true);
           last->SetIsOn(true);
           EXPECT_EQ(group.ActiveToggle(), last);
           EXPECT_FALSE(first->isOn());
           // The last toggle is on at this point, so the click has to move the choice back to the
           // first through the group.
           t.Click(Screen({-250, 0}));
           EXPECT_EQ(group.ActiveToggle(), first);
         };
         return b;
       }},
      {"toggle",
       [](WidgetLifecycleTest& t, GameObject& at) {
         GameObject& groupGo = t.Node("Group", &at, {0, 0}, {1000, 200});
         groupGo.AddComponent<ToggleGroup>();
         Toggle* first = ToggleWithCheck(t, groupGo, 0).GetComponent<Toggle>();
         ToggleWithCheck(t, groupGo, 1);
         Built b;
         // Destroys only the group component. Its object stays, so the toggles under it live on
         // and their path still leads to an object, now without a group.
         b.parts = {{"group", groupGo.GetComponent<ToggleGroup>()}};
         b.use = [first] {
           first->SetIsOn(true);
           first->SetIsOn(false);
           EXPECT_FALSE(first->isOn()) << "with its group gone it switches off freely";
           EXPECT_EQ(first->group(), nullptr);
         };
         return b;
       }},
      {"button",
       [](WidgetLifecycleTest& t, GameObject& at) {
         GameObject& go = t.Node("Button", &at, {0, 0}, {200, 100});
         GameObject& face = t.Box("Face", &go, {0, 0}, {200, 100});
         Button& button = go.AddComponent<Button>();
         button.targetGraphicPath = "Face";
         // Shared, because the build function has returned by the time the click handler and the
         // use step need the count.
         auto clicks = std::make_shared<int>(0);
         button.onClick.Add([clicks] { ++*clicks; });
         Built b;
         b.parts = {{"target graphic", &face}};
         b.use = [&t, &button, clicks] {
           EXPECT_EQ(button.targetGraphic(), nullptr);
           // Off and on again drives the button through its state changes with no graphic left to
           // tint.
           button.SetInteractable(false);
           button.SetInteractable(true);
           button.Select();
           // Submitting needs no pointer, so it works although the face was the only image the
           // button had.
           EXPECT_TRUE(button.OnSubmit());
           EXPECT_EQ(*clicks, 1);
           t.feeder.MouseMove(Screen({0, 0}));
           t.feeder.Update();
         };
         return b;
       }},
      {"slider",
       [](WidgetLifecycleTest& t, GameObject& at) {
         GameObject& go = t.Box("Slider", &at, {0, 0}, {1000, 40});
         GameObject& fill = t.Box("Fill", &go, {0, 0}, {0, 0});
         GameObject& handle = t.Box("Handle", &go, {0, 0}, {20, 40});
         Slider& s = go.AddComponent<Slider>();
         s.fillRectPath = "Fill";
         s.handleRectPath = "Handle";
         Built b;
         b.parts = {{"fill", &fill}, {"handle", &handle}};
         b.use = [&t, &s] {
           s.SetValue(0.7f);
           // The slider is 1000 wide around the centre, so x 250 is (250 + 500) / 1000 = 0.75 of
           // the way. The 0.7 set before is far enough off to show that the click did the work.
           t.Click(Screen({250, 0}));
           EXPECT_NEAR(s.value(), 0.75f, 0.01f);
         };
         return b;
       }},
      {"scroll view",
       [](WidgetLifecycleTest& t, GameObject& at) {
         GameObject& go = t.Box("Scroll", &at, {0, 0}, {400, 400});
         GameObject& viewport = t.Box("Viewport", &go, {0, 0}, {400, 400});
         GameObject& content = t.Box("Content", &viewport, {0, 0}, {400, 1200});
         ScrollRect& s = go.AddComponent<ScrollRect>();
         s.viewportPath = "Viewport";
         s.contentPath = "Viewport/Content";
         Built b;
         // The content is a child of the viewport, so either round leaves the view with nothing to
         // scroll.
         b.parts = {{"content", &content}, {"viewport", &viewport}};
         b.use = [&t, &s] {
           t.Drag(Screen({0, 0}), Screen({0, -150}));
           s.SetNormalizedPosition({0, 0.5f});
           // Half way was just asked for, yet zero comes back: without content there is no
           // distance to measure.
           EXPECT_EQ(s.normalizedPosition(), (Vector2{0, 0}));
         };
         return b;
       }},
      {"input field",
       [](WidgetLifecycleTest& t, GameObject& at) {
         GameObject& go = t.Box("Field", &at, {0, 0}, {600, 80});
         GameObject& label = t.Node("Label", &go, {0, 0}, {580, 70});
         label.AddComponent<Text>();
         GameObject& hint = t.Node("Hint", &go, {0, 0}, {580, 70});
         hint.AddComponent<Text>();
         InputField& f = go.AddComponent<InputField>();
         f.textComponentPath = "Label";
         f.placeholderPath = "Hint";
         t.Frame();  // the field makes its caret and selection under the label
         Built b;
         b.parts = {{"text component", &label}, {"placeholder", &hint}, {"caret", label.FindChild("Caret")},
                    {"selection", label.FindChild("Selection")}};
         // The same typing has to work in all four rounds, even with no label to draw in. After
         // five letters the caret is at 5; Shift+Home moves the caret and leaves the anchor there.
         b.use = [&t, &f] {
           t.Click(Screen({0, 0}));
           t.feeder.TextInput("latte");
           t.feeder.KeyDown(Key::LeftShift);
           t.feeder.KeyDown(Key::Home);
           t.feeder.KeyUp(Key::Home);
           t.feeder.KeyUp(Key::LeftShift);
           t.feeder.Update();
           t.Frame();
           EXPECT_EQ(f.text(), "latte");
           EXPECT_EQ(f.selectionAnchor(), 5);
         };
         return b;
       }},
      {"dropdown",
       [](WidgetLifecycleTest& t, GameObject& at) {
         GameObject& go = t.Box("Dropdown", &at, {0, 200}, {400, 60});
         GameObject& caption = t.Node("Caption", &go, {0, 0}, {380, 60});
         caption.AddComponent<Text>();
         Dropdown& d = go.AddComponent<Dropdown>();
         d.options = {{"", "Tea"}, {"", "Coffee"}, {"", "Cocoa"}};
         d.captionTextPath = "Caption";
         t.Frame();
         d.Show();
         Built b;
         // The list hangs under the dropdown but the blocker under the canvas root, so they are
         // looked up in different places. Both exist only because Show ran above.
         b.parts = {{"caption", &caption}, {"open list", go.FindChild("Dropdown List")},
                    {"blocker", t.root->FindChild("Blocker")}};
         b.use = [&t, &d] {
           // In two of the rounds the list or its blocker is already destroyed, so choosing and
           // hiding must cope with a half-missing popup. Opening it again afterwards shows that
           // the dropdown did not get stuck.
           d.SetValue(2);
           EXPECT_EQ(d.value(), 2);
           d.Hide();
           EXPECT_FALSE(d.isExpanded());
           t.Click(Screen({0, 200}));
           EXPECT_TRUE(d.isExpanded());
           t.Frame();  // the new blocker is hit from the next layout on
           t.Click(Screen({700, -400}));
           EXPECT_FALSE(d.isExpanded());
         };
         return b;
       }},
      {"dropdown's blocker",
       [](WidgetLifecycleTest& t, GameObject& at) {
         GameObject& go = t.Box("Dropdown", &at, {0, 200}, {400, 60});
         Dropdown& d = go.AddComponent<Dropdown>();
         d.options = {{"", "Tea"}};
         t.Frame();
         d.Show();
         Built b;
         // The dropdown goes while its list is open. The click then lands where the blocker was
         // put, and the use step captures only the test because no widget is left to ask.
         b.parts = {{"dropdown", &go}};
         b.use = [&t] { t.Click(Screen({700, -400})); };
         return b;
       }},
  };
  for (const Case& c : cases) Run(c);
}

}  // namespace
}  // namespace zeve::test
