// The warning pop-up, the yes/no window, the help pages and the pointing hand, driven headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/UI/Text.h"
#include "Engine/UI/UIFixture.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/HelpDescriptionUI.h"
#include "Scripts/UI/Phone/Tutorial/PointArrowUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Phone/WarningPopupUI.h"

namespace zeve::test {

class OverlaysTest : public UIFixture {
 protected:
  // Steps frames of 0.05 s up to `seconds` after the start of the test.
  void RunTo(float seconds) {
    // The half-frame margin absorbs rounding in the summed clock. From 0, a target of 0.1 runs
    // exactly two frames: 0 and 0.05 lie below 0.075, 0.1 does not. A target already reached runs
    // none.
    while (clock_ + 0.025f < seconds) {
      world.StepSeconds(0.05f, 0.05f);
      UISystem::Update();
      clock_ += 0.05f;
    }
  }
  WarningPopupUI& MakeWarning() {
    world.Create("Input").AddComponent<Controller::PlayerInputManager>();
    GameObject& host = Node("Warning");
    GameObject& panel = Box("Panel", &host, {0, 0}, {600, 120});
    // The panel is hidden before the pop-up component is added, so the pop-up starts closed.
    panel.SetActive(false);
    Text& label = Node("Label", &panel).AddComponent<Text>();
    auto& popup = host.AddComponent<WarningPopupUI>();
    popup.panel = RectTransform::Of(panel);
    popup.warningText = &label;
    // This frame is not counted in clock_, which only RunTo advances.
    Frame();
    return popup;
  }
  // Tests click at the same coordinates through Screen, so moving a button here means moving its
  // clicks too.
  CustomButton& ButtonAt(const std::string& name, GameObject* parent, Vector2 pos) {
    return Box(name, parent, pos, {160, 60}).AddComponent<CustomButton>();
  }
  float clock_ = 0;
};

// A second warning during the wait starts a new full wait: B at 1 begins to shrink at 4.2 and is
// gone by 4.4. During the pop-in it changes only the text, so the end stays at 3.4. During the
// shrink it pops in again: from 3.3 it is full at 3.5, waits until 6.5 and is gone by 6.7. The
// check times lie on either side of these limits.
TEST_F(OverlaysTest, WarningsReplaceEachOtherAndEachStaysItsFullTime) {
  struct Step {
    float at;
    char what;  // 'A'/'B' a warning, 's' shown, 'h' hidden
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    const char* text;
  };
  // A lone warning pops in by 0.2, waits until 3.2 and has shrunk away by 3.4.
  const Case cases[] = {
      {"one warning", {{0, 'A'}, {3.3f, 's'}, {3.5f, 'h'}}, "NeedDoor"},
      {"two warnings 1 s apart", {{0, 'A'}, {1, 'B'}, {3.5f, 's'}, {4.3f, 's'}, {4.5f, 'h'}}, "NotEnoughMoney"},
      {"two within the pop-in", {{0, 'A'}, {0.1f, 'B'}, {3.3f, 's'}, {3.5f, 'h'}}, "NotEnoughMoney"},
      {"the second while the first shrinks", {{0, 'A'}, {3.3f, 'B'}, {3.6f, 's'}, {6.6f, 's'}, {6.9f, 'h'}}, "NotEnoughMoney"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WarningPopupUI& popup = MakeWarning();
    // The times in the table count from the pop-up's creation, so the clock starts again with each
    // case.
    clock_ = 0;
    for (const Step& s : c.steps) {
      RunTo(s.at);
      if (s.what == 'A') popup.OpenWarningPopup(WarningText::NeedDoor);
      if (s.what == 'B') popup.OpenWarningPopup(WarningText::NotEnoughMoney);
      if (s.what == 's' || s.what == 'h') {
        EXPECT_EQ(popup.IsShown(), s.what == 's') << "at " << s.at;
      }
      if (s.what == 'B') {
        EXPECT_EQ(popup.warningText.Get(popup)->text(), c.text) << "the newest text shows at once";
      }
    }
    // The frame after Destroy lets the old pop-up go before the next case builds its own under the
    // same name.
    Object::Destroy(&popup.gameObject());
    Frame();
  }
}

// Left alone, the warning would stay until 3.2, so being hidden at 1.5 can only come from the
// click at 1.2, which starts a shrink that ends at 1.4.
TEST_F(OverlaysTest, OnlyAClickOnTheCafeClosesAWarningEarly) {
  WarningPopupUI& popup = MakeWarning();
  ButtonAt("PhoneButton", nullptr, {700, -400});
  popup.OpenWarningPopup(WarningText::CantDoNow);
  RunTo(0.1f);
  Click(Screen({-700, 400}));  // the café, during the pop-in
  RunTo(0.6f);
  EXPECT_TRUE(popup.IsShown()) << "clicks are ignored while it pops in";
  Click(Screen({700, -400}));  // a phone button
  RunTo(1.2f);
  EXPECT_TRUE(popup.IsShown()) << "a click on the interface keeps it";
  Click(Screen({-700, 400}));
  RunTo(1.3f);
  EXPECT_TRUE(popup.IsShown()) << "it shrinks for 0.2 s";
  RunTo(1.5f);
  EXPECT_FALSE(popup.IsShown());
}

// Adds a yes/no window whose two buttons lie at fixed places, so that a test presses them with
// real pointer clicks.
class ConfirmTest : public OverlaysTest {
 protected:
  void SetUp() override {
    OverlaysTest::SetUp();
    GameObject& host = Node("Confirm");
    GameObject& panel = Box("Panel", &host, {0, 0}, {600, 300});
    panel.SetActive(false);
    question = &Node("Question", &panel).AddComponent<Text>();
    yes = &ButtonAt("Yes", &panel, {-150, -80});
    no = &ButtonAt("No", &panel, {150, -80});
    window = &host.AddComponent<ConfirmWindowUI>();
    window->panel = &panel;
    window->confirmText = question;
    window->confirmButton = yes;
    window->cancelButton = no;
    Frame();
  }
  // The listener keeps the raw pointer, so the counter must live until the window has dropped or
  // run the action. Text and action are set before the window opens, because an open window
  // ignores both.
  void Ask(const std::string& q, int* counter) {
    window->SetConfirmText(q);
    window->AddListenerToOnClickConfirmButton([counter] { ++*counter; });
    window->OpenWindow();
  }
  void ClickYes() { Click(Screen({-150, -80})); }
  ConfirmWindowUI* window = nullptr;
  Text* question = nullptr;
  CustomButton* yes = nullptr;
  CustomButton* no = nullptr;
};

// The first accepted click starts the close, and the clicks after it land on a closing window,
// which is why the action counts 1. The second question's action was refused while the window was
// open, so its counter stays 0.
TEST_F(ConfirmTest, ADoubleConfirmRunsTheActionOnceAndTheWindowStaysFixedWhileOpen) {
  int runs = 0;
  Ask("Close the café?", &runs);
  ClickYes();  // dead while it pops in
  RunTo(0.4f);
  EXPECT_EQ(runs, 0);
  int other = 0;
  Ask("Something else?", &other);  // open: nothing changes
  EXPECT_EQ(question->text(), "Close the café?");
  ClickYes();
  ClickYes();
  RunTo(0.5f);
  ClickYes();
  RunTo(1.0f);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(other, 0);
  EXPECT_FALSE(window->IsOpen());
}

// The second question is kept until the close has ended. Each counter ends at 1, which shows that
// the first action is not carried over into the second question.
TEST_F(ConfirmTest, AQuestionAskedWhileClosingOpensAfterTheClose) {
  int first = 0, second = 0;
  Ask("First?", &first);
  RunTo(0.4f);
  ClickYes();
  EXPECT_TRUE(window->IsClosing());
  Ask("Second?", &second);
  RunTo(1.0f);
  EXPECT_TRUE(window->IsOpen());
  EXPECT_FALSE(window->IsClosing());
  EXPECT_EQ(question->text(), "Second?");
  ClickYes();
  RunTo(1.5f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

// A notice sets its text directly and adds no action, so the only listener on the yes button is
// the window's own close. If each opening added another, the count would be 2 on the second pass.
TEST_F(ConfirmTest, ANoticeKeepsOneCloseHoweverOftenItOpens) {
  for (int i = 0; i < 3; ++i) {
    question->SetText("That name is taken");
    window->OpenWindow();
    // The times are relative to clock_ because it keeps running across the three passes.
    RunTo(clock_ + 0.4f);
    EXPECT_EQ(yes->onClick.Count(), 1u) << "open " << i;
    ClickYes();
    RunTo(clock_ + 0.4f);
    EXPECT_FALSE(window->IsOpen());
  }
}

TEST_F(OverlaysTest, HelpPagesCountAndPage) {
  struct Case {
    int pages;
    bool counter;
  };
  // A single page hides the page counter, while three pages are enough to have a first, a middle
  // and a last one.
  for (const Case c : {Case{1, false}, Case{3, true}}) {
    SCOPED_TRACE(c.pages);
    GameObject& host = Node("Help" + std::to_string(c.pages));
    GameObject& panel = Box("Panel", &host);
    panel.SetActive(false);
    auto& help = host.AddComponent<HelpDescriptionUI>();
    help.panel = RectTransform::Of(panel);
    GameObject& counter = Node("Counter", &panel);
    help.pageNumberPanel = &counter;
    Text& number = Node("Number", &counter).AddComponent<Text>();
    help.pageNumberText = &number;
    CustomButton& back = ButtonAt("Back", &panel, {-80, 0});
    CustomButton& next = ButtonAt("Next", &panel, {80, 0});
    help.backButton = &back;
    help.nextButton = &next;
    std::vector<GameObject*> pages;
    for (int i = 0; i < c.pages; ++i) {
      pages.push_back(&Node("Page" + std::to_string(i), &panel));
      help.pageList.emplace_back(pages.back());
    }
    help.ClickOpen();
    EXPECT_EQ(counter.activeSelf(), c.counter);
    for (int i = 0; i < c.pages; ++i) EXPECT_EQ(pages[static_cast<size_t>(i)]->activeSelf(), i == 0);
    // The panel grows to its open scale over several frames, so the scale is read only after 0.3
    // s.
    RunTo(clock_ + 0.3f);
    EXPECT_FLOAT_EQ(panel.transform().localScale.x, HelpDescriptionUI::kOpenScale);
    if (c.pages == 3) {
      EXPECT_EQ(number.text(), "1/3");
      EXPECT_FALSE(back.gameObject().activeSelf());
      EXPECT_TRUE(next.gameObject().activeSelf());
      // Two steps lead from 1/3 to 3/3. The back button is hidden on the first page and the next
      // button on the last, so paging cannot run past either end.
      help.ClickNextPage();
      help.ClickNextPage();
      EXPECT_EQ(number.text(), "3/3");
      EXPECT_TRUE(back.gameObject().activeSelf());
      EXPECT_FALSE(next.gameObject().activeSelf());
      EXPECT_TRUE(pages[2]->activeSelf());
      EXPECT_FALSE(pages[0]->activeSelf());
    }
    help.ClickClose();
    // 0.1 s into the close the panel is still shrinking. An opening accepted at that point would
    // leave it shown 0.2 s later, when the checks expect it closed.
    RunTo(clock_ + 0.1f);
    help.ClickOpen();  // still shrinking: ignored
    RunTo(clock_ + 0.2f);
    EXPECT_FALSE(help.isOpen);
    EXPECT_FALSE(panel.activeSelf());
  }
}

TEST_F(OverlaysTest, TheArrowGoesBackToItsStageAfterATabStage) {
  GameObject& phoneObject = Node("Phone");
  CustomButton& open = ButtonAt("Open", &phoneObject, {-300, -200});
  CustomButton& back = ButtonAt("Back", &phoneObject, {300, 200});
  auto& phone = phoneObject.AddComponent<UIPhone>();
  phone.openButton = &open;
  phone.backButton = &back;
  GameObject& arrowObject = Node("Arrow");
  auto& arrow = world.Create("ArrowUI").AddComponent<PointArrowUI>();
  arrow.panel = RectTransform::Of(arrowObject);
  // The offset is added to the button's own position: {300, 200} plus {0, 60} gives the {300, 260}
  // expected below.
  arrow.backButtonOffset = {0, 60};
  Frame();

  arrow.OpenPointArrow(PointArrowTutorial::ExistingTheMenu1);
  EXPECT_EQ(arrow.currentRectTransform.get(), &back.rectTransform());
  EXPECT_EQ(RectTransform::Of(arrowObject)->anchoredPosition(), (Vector2{300, 260}));
  arrow.OpenPointArrow(PointArrowTutorial::TypeKitchenUpgrade);  // a tab stage: not remembered
  EXPECT_EQ(arrow.stage, PointArrowTutorial::ExistingTheMenu1);
  arrow.OpenPointArrow(PointArrowTutorial::OpenMenuButton);
  arrow.OpenPointArrow(PointArrowTutorial::TypeKitchenBuilding);
  // Opening without a stage returns to the last remembered one. TypeKitchenBuilding was not
  // remembered, so this is OpenMenuButton and the arrow points at the open button.
  arrow.OpenPointArrow();
  EXPECT_EQ(arrow.currentRectTransform.get(), &open.rectTransform());
  arrow.ClosePointArrow();
  EXPECT_FALSE(arrow.IsShown());

  // An enlarged scale is left on the closed arrow to show that the next opening sets it back to 1.
  arrowObject.transform().localScale = {3, 3, 1};
  arrow.SetStageToBlank();
  arrow.OpenPointArrow();
  EXPECT_TRUE(arrow.IsShown());
  EXPECT_EQ(arrow.currentRectTransform.get(), &open.rectTransform()) << "blank keeps its place";
  EXPECT_FLOAT_EQ(arrowObject.transform().localScale.x, 1) << "at its full size";
}

}  // namespace zeve::test
