// The on-stream command overlay on the test clock: which tabs turn and when, the click pause, the
// lists' pages and the scale steps.
#include "Scripts/UI/Phone/StreamCommandUI/StreamCommandUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/StreamCommandUI/PanelMoveController.h"
#include "Scripts/UI/Phone/StreamCommandUI/StreamCommandList.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/UISystem.h"
#include "support/TestWorld.h"

namespace {

using Page = StreamCommandPage;

// The looks outlive the world, as data assets outlive the scenes.
struct Looks {
  // Held by unique_ptr, so a look keeps its address while the vector grows; characterList is given
  // raw pointers to them.
  std::vector<std::unique_ptr<CharacterDataSO>> looks;
};

// Base order matters: Looks stands before TestWorld, so it is built first and destroyed last.
// Swapped, the join list in the world would for a moment point at looks already freed.
class OverlayTest : public ::testing::Test, public Looks, public zeve::test::TestWorld {
 protected:
  // Wires the overlay by hand: a panel with the bar, three lists and one page object per tab.
  // References are set before the closing Step(), so the first frame already finds them.
  OverlayTest() {
    zeve::GameObject& root = Create("Overlay");
    zeve::RectTransform::Ensure(root);
    app = &root.AddComponent<StreamCommandUI>();
    zeve::GameObject& panel = Create("Panel", &root);
    zeve::RectTransform::Ensure(panel);
    app->panel = &panel;
    app->panelRect = zeve::RectTransform::Of(panel);
    zeve::GameObject& bar = Create("Bar", &panel);
    zeve::RectTransform::Ensure(bar);
    app->filledImage = &bar.AddComponent<zeve::Image>();
    join = &List<JoinStreamCommandLoopingScrollRect>(panel, "Join");
    menu = &List<MenuStreamCommandLoopingScrollRect>(panel, "Menu");
    emote = &List<EmoteStreamCommandLoopingScrollRect>(panel, "Emote");
    app->joinStreamCommand = join;
    app->menuStreamCommand = menu;
    app->emoteStreamCommand = emote;
    // Three looks on five rows make a single page, which is why the tests count on a wait of 10
    // seconds for Join. The menu list is given no dishes and stays empty.
    for (int i = 0; i < 3; ++i) {
      looks.push_back(std::make_unique<CharacterDataSO>());
      looks.back()->commandName = {"look" + std::to_string(i)};
      looks.back()->SetLoadedSpriteSet(std::make_unique<zeve::SpriteLibrary>());
      join->characterList.emplace_back(looks.back().get());
    }
    emote->collected = true;
    SetEmotes(4);
    // Only Review and Quest get a fixed wait here. The tests read Join's and Emote's waits after
    // opening the overlay, as 10 seconds for each page of their lists.
    app->reviewTab.waitDuration = 8;
    app->questTab.waitDuration = 6;
    for (Page p : {Page::Join, Page::Menu, Page::Review, Page::Emote, Page::Quest}) {
      TypeButtonAndTab& tab = app->Tab(p);
      if (p == Page::Join) tab.tabObject = &join->gameObject();
      else if (p == Page::Menu) tab.tabObject = &menu->gameObject();
      else if (p == Page::Emote) tab.tabObject = &emote->gameObject();
      else tab.tabObject = &Create("Page", &panel);
      tab.typeButton = &Add<CustomButton>("Button");
    }
    Step();
  }

  // Builds a list with five rows, and that number sets the page size: 12 emotes fall into pages of
  // 5, 5 and 2. A change to it shifts the page counts and waits the tests expect.
  template <class L>
  L& List(zeve::GameObject& panel, const std::string& name) {
    zeve::GameObject& go = Create(name, &panel);
    L& list = go.AddComponent<L>();
    for (int i = 0; i < 5; ++i) {
      zeve::GameObject& row = Create("Row", &go);
      auto& r = row.AddComponent<StreamCommandRow>();
      r.nameText = &row.AddComponent<zeve::Text>();
      list.rows.emplace_back(&r);
    }
    go.SetActive(false);
    return list;
  }
  // Replaces the emotes without telling the list. The tests open the overlay or the tab
  // afterwards, before they read the page count.
  void SetEmotes(int n) {
    emote->emoteStreamCommandStringList.clear();
    for (int i = 0; i < n; ++i) emote->emoteStreamCommandStringList.push_back({"emote" + std::to_string(i), nullptr});
  }
  // Writes the flags directly and does not go through OnToggleValueChanged, so the tests call it
  // before the overlay opens.
  void OnlyLooping(std::vector<Page> pages) {
    for (Page p : {Page::Join, Page::Menu, Page::Review, Page::Emote, Page::Quest})
      app->Tab(p).isLoop = std::find(pages.begin(), pages.end(), p) != pages.end();
  }
  // Reads the bar object's own flag, so the answer does not depend on whether its parents are
  // shown.
  bool BarShown() { return app->filledImage.Get(*app)->gameObject().activeSelf(); }
  float BarFill() { return app->filledImage.Get(*app)->fillAmount(); }
  // Seconds on the test clock, noting each tab shown and any fill that is not a number.
  std::vector<Page> Run(float seconds) {
    std::vector<Page> shown;
    // One Step() counts as a sixtieth of a second. Rounding keeps a float product just under a
    // whole number from losing a frame: 9.9 s gives 594 frames.
    const int frames = static_cast<int>(std::lround(seconds * 60));
    for (int i = 0; i < frames; ++i) {
      Step();
      // ADD_FAILURE records the fault and lets the run go on, so the caller still gets its list of
      // tabs.
      if (std::isnan(BarFill()) || std::isnan(app->Fill())) ADD_FAILURE() << "the bar's fill is not a number";
      // Notes a tab only when it differs from the last one noted. Staying on Join for 30 s gives
      // one entry, while a turn away and back would give three, so comparing the whole list also
      // catches a short flip.
      if (shown.empty() || shown.back() != app->currentPage) shown.push_back(app->currentPage);
    }
    return shown;
  }
  std::vector<std::string> Rows(StreamCommandLoopingList& list) {
    std::vector<std::string> names;
    for (auto& ref : list.rows) {
      // Rows that are switched off are left out, whatever text they may still hold.
      StreamCommandRow* row = ref.Get(list);
      if (row->gameObject().activeSelf()) names.push_back(row->nameText.Get(*row)->text());
    }
    return names;
  }

  StreamCommandUI* app = nullptr;
  JoinStreamCommandLoopingScrollRect* join = nullptr;
  MenuStreamCommandLoopingScrollRect* menu = nullptr;
  EmoteStreamCommandLoopingScrollRect* emote = nullptr;
};

TEST_F(OverlayTest, OnlyJoinLoopingStaysOnJoinAndAHandOpenedTabTurnsBackAfterItsWait) {
  OnlyLooping({Page::Join});
  app->OpenUI();
  EXPECT_FALSE(app->isCanMove);
  EXPECT_EQ(Run(30), std::vector<Page>{Page::Join});
  EXPECT_FALSE(BarShown());

  // Review does not loop, yet opening it by hand gives the overlay somewhere to turn to, so
  // isCanMove becomes true. After 4 of its 8 seconds the bar is half full; the tolerance of 0.02
  // is 0.16 s, about ten frames.
  app->ClickOpenReviewTab();
  EXPECT_TRUE(app->isCanMove);
  Run(4);
  EXPECT_TRUE(BarShown());
  EXPECT_NEAR(BarFill(), 0.5f, 0.02f);
  EXPECT_EQ(Run(4.1f).back(), Page::Join);
  EXPECT_FALSE(BarShown());
  EXPECT_EQ(Run(30), std::vector<Page>{Page::Join});
}

TEST_F(OverlayTest, TwoLoopingTabsAlternateEachForItsOwnWaitAndALoopTurnedOffIsLeftForGood) {
  OnlyLooping({Page::Join, Page::Quest});
  app->OpenUI();
  EXPECT_FLOAT_EQ(app->joinTab.waitDuration, 10);  // one page of looks, 10 s a page
  // The runs add up from the opening: Join still at 9.9 s, Quest at 10.1 s and at 15.9 s, Join
  // again at 16.2 s (10 + 6), and Quest once more at 26.2 s.
  EXPECT_EQ(Run(9.9f).back(), Page::Join);
  EXPECT_EQ(Run(0.2f).back(), Page::Quest);
  EXPECT_EQ(Run(5.8f).back(), Page::Quest);
  EXPECT_EQ(Run(0.3f).back(), Page::Join);
  EXPECT_EQ(Run(10).back(), Page::Quest);

  app->OnToggleValueChanged(false, app->questTab);  // while shown: left at the end of its wait
  EXPECT_TRUE(app->isCanMove);
  // Quest came up at about 26 s and is due to end at 32 s; this run reaches 32.4 s. With Join the
  // only looping tab left, the next minute shows no other.
  EXPECT_EQ(Run(6.2f).back(), Page::Join);
  EXPECT_EQ(Run(60), std::vector<Page>{Page::Join});
  EXPECT_FALSE(BarShown());
}

TEST_F(OverlayTest, AClickPauseHoldsTheBarAndDelaysTheTurnByFiveSeconds) {
  OnlyLooping({Page::Join, Page::Quest});
  app->OpenUI();
  Run(5);
  const float held = BarFill();
  app->SetDelayAfterClick();
  // The 4.9 s stay just inside the pause, so the fill must equal the value read before the click.
  Run(4.9f);
  EXPECT_FLOAT_EQ(BarFill(), held);
  // The clock is at 14.9 s here, just short of 10 + 5; the next run passes 15 s and the tab turns.
  EXPECT_EQ(Run(5).back(), Page::Join);  // 10 s of Join's wait, plus the pause
  EXPECT_EQ(Run(0.3f).back(), Page::Quest);
}

TEST_F(OverlayTest, ListsPageByTheirRowsAndTheirTabsStayForEachPage) {
  SetEmotes(12);
  OnlyLooping({Page::Emote, Page::Join});
  // The emote tab is chosen before the overlay opens, so the runs below follow its list through
  // its pages.
  app->ClickOpenEmoteTab();
  app->OpenUI();
  EXPECT_FLOAT_EQ(app->emoteTab.waitDuration, 30);
  EXPECT_EQ(emote->maxPageAmount, 3);
  EXPECT_EQ(Rows(*emote).size(), 5u);
  // Each page lasts 10 s: index 1 after 10.1 s, then index 2 after 20.1 s, where only the last two
  // of the twelve emotes are left.
  Run(10.1f);
  EXPECT_EQ(emote->pageIndex, 1);
  Run(10);
  EXPECT_EQ(Rows(*emote), (std::vector<std::string>{"emote10", "emote11"}));
  emote->ClickToGoNextPage();  // back to the first page at once
  EXPECT_EQ(emote->pageIndex, 0);

  // Four emotes on five rows: one page, no page timer; the join list's timer always runs.
  SetEmotes(4);
  app->ClickOpenEmoteTab();
  EXPECT_EQ(emote->maxPageAmount, 1);
  EXPECT_FALSE(emote->isTiming);
  app->ClickOpenJoinTab();
  EXPECT_TRUE(join->isTiming);
  EXPECT_EQ(Rows(*join), (std::vector<std::string>{"look0", "look1", "look2"}));
}

TEST_F(OverlayTest, EmptyListsArePassedOverWithoutNaNOrFlipping) {
  SetEmotes(0);  // and no dish on sale: there is no menu at all
  // Three tabs are set to loop but two of them have nothing to show, so the turning must go by
  // content as well as by the flag.
  OnlyLooping({Page::Join, Page::Menu, Page::Emote});
  app->OpenUI();
  EXPECT_FALSE(app->isCanMove);  // Join is the only looping tab with anything to show
  EXPECT_EQ(Run(60), std::vector<Page>{Page::Join});
  // Opened by hand, an empty tab shows a while and the turning goes back to Join.
  app->ClickOpenMenuTab();
  EXPECT_TRUE(app->isCanMove);
  EXPECT_EQ(Run(1).back(), Page::Menu);
  // The list begins with Menu because it is still up on the first frame, then holds Join once. A
  // second visit to Menu would add entries.
  EXPECT_EQ(Run(60), (std::vector<Page>{Page::Menu, Page::Join}));
  EXPECT_EQ(Rows(*menu).size(), 0u);
}

TEST_F(OverlayTest, ScaleStepsStopAtTheLimitsWithTheTestBeforeTheStep) {
  app->sizeLimit = {0.6f, 1.6f};
  app->OpenUI();
  auto scale = [&] { return app->panelRect.Get(*app)->transform().localScale.x; };
  // The scale goes 1, 1.25, 1.5, 1.75. At 1.75 it is no longer below 1.6, so the last two calls
  // change nothing.
  for (int i = 0; i < 5; ++i) app->IncreasePanelSize();
  EXPECT_FLOAT_EQ(scale(), 1.75f);  // 1.5 was below 1.6, so one more step
  // Downwards the same rule applies: 0.75 is still above 0.6 and takes one more step to 0.5, where
  // the remaining calls stop.
  for (int i = 0; i < 10; ++i) app->DecreasePanelSize();
  EXPECT_FLOAT_EQ(scale(), 0.5f);
  app->OpenUI();  // each opening starts at scale 1
  EXPECT_FLOAT_EQ(scale(), 1.0f);
}

}  // namespace

namespace {

// The header stays on the screen however far it is dragged, and after the window shrinks.
class PanelDragTest : public ::testing::Test, public zeve::test::TestWorld {};

TEST_F(PanelDragTest, TheWholeHeaderStaysOnTheScreen) {
  zeve::UISystem::SetScreenSize(1920, 1080);
  zeve::GameObject& root = Create("Canvas");
  zeve::RectTransform::Ensure(root);
  root.AddComponent<zeve::Canvas>();
  zeve::GameObject& panel = Create("Panel", &root);
  zeve::RectTransform* panelRect = &zeve::RectTransform::Ensure(panel);
  panelRect->SetSizeDelta({400, 300});
  zeve::GameObject& header = Create("Header", &panel);
  zeve::RectTransform* headerRect = &zeve::RectTransform::Ensure(header);
  // Stretched along the panel's top edge: with a size delta of 0 the header is as wide as the
  // panel, 400, and hangs 40 down from that edge.
  headerRect->SetAnchors({0, 1}, {1, 1});
  headerRect->SetPivot({0.5f, 1});
  headerRect->SetSizeDelta({0, 40});
  auto& drag = header.AddComponent<PanelMoveController>();
  // The controller sits on the header but moves the whole panel; the header follows as its child.
  drag.rectTransform = panelRect;
  Step();
  // Steps a frame first, so the corners are read after the layout has caught up. Half a pixel of
  // slack absorbs rounding.
  auto inside = [&](zeve::Vector2 screen) {
    Step();
    zeve::Vector2 c[4];
    headerRect->GetScreenCorners(c);
    for (const zeve::Vector2& p : c)
      if (p.x < -0.5f || p.y < -0.5f || p.x > screen.x + 0.5f || p.y > screen.y + 0.5f) return false;
    return true;
  };
  // The first four moves each overshoot one side of the screen, and each starts where the last one
  // stopped. The small fifth move checks a drag away from a corner.
  const zeve::Vector2 steps[] = {{5000, 0}, {0, 5000}, {-9000, 0}, {0, -9000}, {300, 200}};
  for (const zeve::Vector2& step : steps) {
    SCOPED_TRACE(std::to_string(step.x) + "," + std::to_string(step.y));
    drag.MoveBy(step);
    Step(2);
    EXPECT_TRUE(inside({1920, 1080}));
  }
  // Pushes the panel far to one side, so the smaller screen would cut the header off. No drag
  // follows the shrink: the controller has to bring it back by itself.
  drag.MoveBy({1500, 900});
  Step(2);
  zeve::UISystem::SetScreenSize(800, 600);  // the window shrinks
  Step(3);
  EXPECT_TRUE(inside({800, 600}));
}

}  // namespace
