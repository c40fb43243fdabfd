// The HUD's widgets against a small economy: tip-jar stages, floating amounts, the clock hand.
#include <gtest/gtest.h>

#include <ctime>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/EconomyWorld.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/MainMenu/SaveSlot.h"
#include "Scripts/UI/Phone/HeaderUI/DateAndTimeUI.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"
#include "Scripts/UI/Phone/HeaderUI/DescriptionHoverButtonUI.h"
#include "Scripts/UI/Phone/HeaderUI/GetMoneyUIEffect.h"
#include "Scripts/UI/Phone/HeaderUI/GetMoneyUIEffectManager.h"
#include "Scripts/UI/Phone/HeaderUI/MoneyUI.h"
#include "Scripts/UI/Phone/HeaderUI/StarPointUI.h"
#include "Scripts/UI/Phone/HeaderUI/TipJarUI.h"

using namespace zeve;

namespace {

// Every node built here gets a RectTransform straight away, so a later RectTransform::Of on it has
// one to return.
GameObject& UINode(test::TestWorld& world, const std::string& name, GameObject* parent = nullptr) {
  GameObject& go = world.Create(name, parent);
  RectTransform::Ensure(go);
  return go;
}

// A tip jar wired by hand. Its root stays inactive until the button, both images and the pictures
// are set, so activation never meets a half-filled widget. The pointers are borrowed from objects
// created in the world, so that world must outlive this struct.
struct Jar {
  explicit Jar(econtest::EconomyWorld& w, size_t pictures = 3) {
    GameObject& root = UINode(w.world, "TipJar");
    root.SetActive(false);
    GameObject& still = UINode(w.world, "Still", &root);
    image = &still.AddComponent<Image>();
    button = &still.AddComponent<CustomButton>();
    GameObject& animated = UINode(w.world, "Animated", &root);
    animated.AddComponent<Image>();
    player = &animated.AddComponent<ClipPlayer>();
    jar = &root.AddComponent<TipJarUI>();
    jar->button = button;
    jar->firstStageImage = image;
    jar->lastStageImage = player;
    // The default three pictures serve stages 0 to 2. Stage 3 needs none, because the clip player
    // takes over there.
    for (size_t i = 0; i < pictures; ++i) jar->stageSpriteList.push_back(Sprite::Load("UI/Hud/tip_jar_" + std::to_string(i) + ".svg"));
    root.SetActive(true);
  }
  TipJarUI* jar;
  Image* image;
  CustomButton* button;
  ClipPlayer* player;
};

}  // namespace

// The rows sit on both sides of each threshold: 99 is still stage 1 and 100 is already stage 2.
// One jar runs through all of them, so each row also checks the move from the stage before.
TEST(HudWidgetsTest, TipJarFollowsTheThresholdsAndCollectingEmptiesIt) {
  struct Case {
    int tips;
    int stage;
    const char* state;
  };
  // Thresholds 100 and 500.
  const Case cases[] = {{0, 0, "empty"}, {1, 1, "tip_01"}, {99, 1, "tip_01"}, {100, 2, "tip_02"},
                        {499, 2, "tip_02"}, {500, 3, "tip_03"}, {2000, 3, "tip_03"}};
  econtest::EconomyWorld w;
  Jar j(w);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tips);
    w.so().tipMoney = c.tips;
    // The tips are written straight into the stock's data, so the event is raised by hand to make
    // the jar read them again.
    w.inventory->getTip.Invoke(false);
    EXPECT_EQ(j.jar->stage(), c.stage);
    EXPECT_EQ(AudioEngine::Get().Controls().State(TipJarUI::kStateGroup), c.state);
    // An empty jar can't be clicked, since there is nothing to collect.
    EXPECT_EQ(j.button->interactable(), c.stage > 0);
    // The still image and the clip player swap places: exactly one of them is active at any stage.
    EXPECT_EQ(j.image->gameObject().activeSelf(), c.stage < 3);
    EXPECT_EQ(j.player->gameObject().activeSelf(), c.stage == 3);
    // The list holds three pictures, so indexing it with stage 3 would run past its end.
    if (c.stage < 3) {
      EXPECT_EQ(j.image->sprite(), j.jar->stageSpriteList[static_cast<size_t>(c.stage)]);
    }
  }
  // The last row left 2000 in the jar, which is the sum the click must move into the money.
  const int before = w.so().money;
  j.jar->OnClick();
  EXPECT_EQ(w.so().money, before + 2000);
  EXPECT_EQ(j.jar->stage(), 0);
  EXPECT_EQ(AudioEngine::Get().Controls().State(TipJarUI::kStateGroup), "empty");
  EXPECT_FALSE(j.button->interactable());
}

// 200 tips lie between the thresholds 100 and 500, so the stage is 2 although the list ends at
// index 0. Only the picture falls back to the last one; the stage keeps its true value.
TEST(HudWidgetsTest, AShortPictureListShowsItsLastPicture) {
  econtest::EconomyWorld w;
  Jar j(w, 1);
  w.so().tipMoney = 200;
  w.inventory->getTip.Invoke(false);
  EXPECT_EQ(j.jar->stage(), 2);
  EXPECT_EQ(j.image->sprite(), j.jar->stageSpriteList[0]);
}

// Money floats only for a gain, while stars float for zero and for a loss too. Both stop at three
// floats in flight, so a fourth change made while three are still rising adds none.
TEST(HudWidgetsTest, GainsFloatThreeAtATimeAndOnlyWhereTheyShould) {
  struct Case {
    const char* name;
    bool stars;
    std::vector<int> amounts;
    int floating;
  };
  const Case cases[] = {
      {"four money gains", false, {5, 5, 5, 5}, 3},
      {"money 0", false, {0}, 0},
      {"money lost", false, {-20}, 0},
      {"stars 0", true, {0}, 1},
      {"stars lost", true, {-3}, 1},
      {"four star gains", true, {1, 2, 3, 4}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each case keeps the floats and totals of one row out of the next.
    econtest::EconomyWorld w;
    GameObject& counter = UINode(w.world, "Counter");
    counter.SetActive(false);
    Text& label = UINode(w.world, "Label", &counter).AddComponent<Text>();
    auto& pool = UINode(w.world, "Floats", &counter).AddComponent<GetMoneyUIEffectManager>();
    pool.effectTemplate = "UI/MoneyFloat";
    if (c.stars) {
      auto& ui = counter.AddComponent<StarPointUI>();
      ui.starText = &label;
      ui.effectManager = &pool;
    } else {
      auto& ui = counter.AddComponent<MoneyUI>();
      ui.moneyText = &label;
      ui.effectManager = &pool;
    }
    // The counter is activated only after its label and pool are assigned, so it starts with both
    // in place.
    counter.SetActive(true);
    for (int amount : c.amounts) {
      if (c.stars)
        w.inventory->AddStarPoint(amount, false);
      else
        w.inventory->AddMoney(amount);
      // The step between amounts is short against the clip, so the first float is still in flight
      // when the last amount arrives.
      w.world.Step();
    }
    EXPECT_EQ(pool.InFlight(), c.floating);
    EXPECT_LE(pool.effectAmount, pool.effectMaximum);
    // A float reads as a change: "+5" for a gain, "-3" for a loss, never like the total.
    std::vector<GetMoneyUIEffect*> floats;
    pool.gameObject().GetComponentsInChildren(floats, false);
    for (GetMoneyUIEffect* f : floats) {
      const std::string shown = f->text.Get(*f)->text();
      bool known = false;
      // The minus sign comes from to_string itself, so only gains need a prefix: 4 gives "+4", 0
      // gives "0" and -3 gives "-3". Any amount of the row may match, as one of them may have had
      // no float.
      for (int amount : c.amounts) known = known || shown == (amount > 0 ? "+" : "") + std::to_string(amount);
      EXPECT_TRUE(known) << shown;
    }
    // The label must hold the full total even when an amount produced no float, as with the fourth
    // gain.
    EXPECT_EQ(label.text(), std::to_string(c.stars ? w.so().starPoint : w.so().money)) << "the total is shown anyway";
    // 1.2 seconds outlasts the clip, so even the float started last has ended.
    w.world.StepSeconds(1.2f);
    EXPECT_EQ(pool.InFlight(), 0) << "every float returns to its pool when its clip ends";
  }
}

TEST(HudWidgetsTest, HandAndClockReadings) {
  test::TestWorld world;
  auto& hand = world.Create("Hand").AddComponent<DayCircleUI>();
  struct Case {
    float remaining, open, degrees;
  };
  // The hand sweeps a half circle from 90 degrees at full time down to -90 at none: 180 *
  // remaining / open - 90. With 150 of 600 left that is 45 - 90 = -45.
  const Case cases[] = {{150, 600, -45}, {600, 600, 90}, {0, 600, -90}, {300, 600, 0}};
  for (const Case& c : cases) {
    hand.HalfCircleTimer(c.remaining, c.open);
    EXPECT_FLOAT_EQ(hand.transform().localRotationZ, c.degrees) << c.remaining << " of " << c.open;
  }
  // The last row left the hand at 0, so reading 0 again shows that a zero open time, which can't
  // be divided by, turned nothing.
  hand.HalfCircleTimer(10, 0);
  EXPECT_FLOAT_EQ(hand.transform().localRotationZ, 0) << "no open time leaves the hand where it is";

  std::tm t{};
  // std::tm counts months from 0 and years from 1900, so 0 and 127 mean January 2027.
  t.tm_mday = 3, t.tm_mon = 0, t.tm_year = 127, t.tm_hour = 7, t.tm_min = 5;
  EXPECT_EQ(DateAndTimeUI::FormatTime(t), "07:05");
  t.tm_hour = 23, t.tm_min = 59;
  EXPECT_EQ(DateAndTimeUI::FormatTime(t), "23:59");
}

// One date format per language: the HUD's clock writes the day as that language's save card
// does, from the shipped language tables, and follows a change of language.
TEST(HudWidgetsTest, TheClockWritesTheDateInTheLanguagesFormat) {
  test::TestWorld world;
  world.ShippedTexts();
  Text& date = UINode(world, "Date").AddComponent<Text>();
  auto& clock = world.Create("Clock").AddComponent<DateAndTimeUI>();
  clock.dateText = &date;
  clock.dateFormat = LocalizedString("Title/ShortDate");
  std::tm t{};
  t.tm_mday = 3, t.tm_mon = 0, t.tm_year = 127;
  // The same day as t, but here the month counts from 1 and the year is written in full.
  const DateTime day = DateTime::FromParts(2027, 1, 3, 0, 0, 0);
  struct Case {
    const char* language;
    const char* written;
  };
  for (const Case c : {Case{"en", "1/3/2027"}, Case{"ja", "2027/01/03"}, Case{"zh-CN", "2027/1/3"},
                       Case{"zh-TW", "2027/1/3"}, Case{"ru", "03.01.2027"}}) {
    Localization::SetLanguage(c.language);
    // If the language were not accepted, the checks below would compare against another language's
    // format, so the test stops here.
    ASSERT_EQ(Localization::CurrentLanguageCode(), c.language);
    clock.Show(t);
    EXPECT_EQ(date.text(), c.written) << c.language;
    // The literal pins the format itself; this second check ties the clock to the save card, so
    // neither can change alone.
    EXPECT_EQ(date.text(), SaveSlot::ShortDate(day, Localization::Get("Title/ShortDate"))) << "as the save card, " << c.language;
  }
  // The language is set through static calls and outlasts this test's world, so it is put back to
  // English for the tests that follow.
  Localization::SetLanguage("en");
}

// The help pages speak of the HUD's buttons by the labels the HUD shows, in every language, and
// never send the player to Open to start a day: the café opens itself once it is prepared.
TEST(HudWidgetsTest, TheHelpPagesNameTheButtonsAsTheHudDoes) {
  test::TestWorld world;
  world.ShippedTexts();
  for (const char* code : {"en", "ja", "zh-CN", "zh-TW", "ru"}) {
    SCOPED_TRACE(code);
    std::string open, close, first, second;
    // Texts are fetched by language code, so the loop never has to switch the current language. A
    // missing entry ends the test instead of searching for an empty string, which find would
    // always report as present.
    ASSERT_TRUE(Localization::TryGet("HUD/Open", code, open));
    ASSERT_TRUE(Localization::TryGet("HUD/Close", code, close));
    ASSERT_TRUE(Localization::TryGet("Help/Page1", code, first));
    ASSERT_TRUE(Localization::TryGet("Help/Page2", code, second));
    EXPECT_EQ(first.find(open), std::string::npos) << "the first page tells the player to press " << open;
    EXPECT_NE(second.find(close), std::string::npos) << "the page on ending a day names " << close;
    EXPECT_NE(second.find(open), std::string::npos) << "and " << open;
  }
}

TEST(HudWidgetsTest, TheHoverBoxIsItsTextsWidthPlusThePadding) {
  test::TestWorld world;
  GameObject& root = UINode(world, "Hover");
  GameObject& box = UINode(world, "Box", &root);
  Text& label = UINode(world, "Label", &box).AddComponent<Text>();
  GameObject& target = UINode(world, "Button");
  auto& hover = root.AddComponent<DescriptionHoverButtonUI>();
  // One box serves as both panels here, so the width read below is that of the single box.
  hover.panel = RectTransform::Of(box);
  hover.holdPanel = RectTransform::Of(box);
  hover.hoverText = &label;
  for (const char* text : {"Storage", "Walls and scenery, and everything around the café"}) {
    hover.SetStation(text, RectTransform::Of(target), 0, 70);
    EXPECT_TRUE(hover.IsShown());
    // The padding is 2 in total: a text 80 wide would need a box 82 wide.
    EXPECT_FLOAT_EQ(RectTransform::Of(box)->sizeDelta().x, label.PreferredSize(0, 0) + 2) << text;
    // Without this, a label measuring 0 would still pass the width check on padding alone.
    EXPECT_GT(label.PreferredSize(0, 0), 0) << text;
  }
  hover.CloseHover();
  EXPECT_FALSE(hover.IsShown());
}
