// The day's report: what an end of day writes on its page, the raw ingredients it counts, the
// profit graph's points, lines, zero line and day labels, and the blank page of a new game.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "tests/Scripts/UI/Phone/ReportApps/ReportAppsWorld.h"

namespace reportapps {
namespace {

// Drives the shipped report page by filling the inventory, day and impression managers, calling
// ShowSummary or ShowSummaryNewGame, and reading back the texts, colours and rows that came out.
// SetUp builds the page from the scene and finds the graph inside it, so the tests work on the
// same two objects through app and graph. The graph tests skip the managers' profits and hand a
// history straight to SetGraph. Rows, points and lines that are not needed stay in their lists as
// inactive objects, so the helpers count what is active rather than how long a list is.
class DailyTotalSummaryUITest : public ReportAppsTest {
 protected:
  void SetUp() override {
    ReportAppsTest::SetUp();
    app = App<DailyTotalSummaryUI>("DailyTotalSummaryUI");
    graph = Of(app->summaryGraph, *app);
    // A fatal failure here keeps the test body from running, so the bodies use graph without
    // checking it again.
    ASSERT_NE(graph, nullptr);
    // These replace the scene's own values, because the expected heights further down are worked
    // out for a height of 200 and a padding of 0.1.
    graph->graphHeight = 200;
    graph->paddingPercent = 0.1f;
  }
  std::string TextOf(zeve::SceneRef<zeve::Text>& ref) { return Of(ref, *app)->shownText(); }
  zeve::Color ColourOf(zeve::SceneRef<zeve::Text>& ref) { return Of(ref, *app)->color; }
  PointInSummaryGraph* Point(size_t i) { return Of(graph->pointList[i], *graph); }
  zeve::Text* Label(size_t i) { return Of(graph->dayTextList[i], *graph); }
  zeve::RectTransform* ZeroLine() { return Of(graph->zeroLine, *graph); }
  // Shown gives a bool, which adds 0 or 1. A point left over from a longer history is inactive and
  // adds 0.
  size_t ShownPoints() {
    size_t n = 0;
    for (size_t i = 0; i < graph->pointList.size(); ++i) n += Shown(Point(i));
    return n;
  }
  size_t ShownLines() {
    size_t n = 0;
    for (auto& ref : graph->lineList) n += Shown(Of(ref, *graph));
    return n;
  }
  // Gives name and amount of the active rows in list order, so comparing the result checks the
  // order as well. std::stoi throws if an amount does not begin with a number, which fails the
  // test.
  std::vector<std::pair<std::string, int>> Rows(std::vector<zeve::Ref<IngredientUsedAmount>>& rows) {
    std::vector<std::pair<std::string, int>> shown;
    for (auto& row : rows)
      if (Shown(row.get()))
        shown.emplace_back(Of(row->menuName, *row)->shownText(), std::stoi(Of(row->menuSoldAmount, *row)->shownText()));
    return shown;
  }
  // Appends to the sold list without clearing it, so a test with several cases has to empty the
  // list itself.
  void Sold(const std::string& dish, int amount) { inventory->menuSoldTotalList.emplace_back(A<MenuData>(dish), amount); }
  // Rows show the ingredient's display name, not its asset name, so expected rows have to go
  // through this.
  static std::string Name(const std::string& ingredient) { return A<IngredientData>(ingredient)->ingredientName.ToString(); }

  DailyTotalSummaryUI* app = nullptr;
  SummaryGraph* graph = nullptr;
};

// One history and what the graph shows for it. Empty heights mean that no point is shown, and
// zeroHeight is read only when zeroShown is true.
struct GraphCase {
  const char* what;
  std::vector<int> history;
  std::vector<float> heights;  // of the points shown
  bool zeroShown;
  float zeroHeight;
};

// The heights fit (profit - smallest) / (largest - smallest + 40) * 200, where 40 is twice 0.1 of
// the height 200. For {-100, 0, 100} the middle point is 100 / 240 * 200 = 83.333, and for {10,
// 30} the upper one is 20 / 60 * 200 = 66.667. The added 40 also keeps a history of equal profits
// from dividing by zero. A single day gives no point, since there is nothing to join it to.
TEST_F(DailyTotalSummaryUITest, TheGraphPlacesEachDayBetweenTheSmallestAndTheLargestProfit) {
  const GraphCase cases[] = {
      {"mixed signs", {-100, 0, 100}, {0, 83.333f, 166.667f}, true, 100},
      {"no day", {}, {}, false, 0},
      {"one day", {50}, {}, false, 0},
      {"all positive", {10, 30}, {0, 20 / (40.0f + 20) * 200}, false, 0},
      {"all negative", {-30, -10}, {0, 20 / (40.0f + 20) * 200}, false, 0},
      {"all zero", {0, 0, 0}, {0, 0, 0}, true, 0},
  };
  for (const GraphCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The same graph takes the cases one after another, so a short history also has to hide what a
    // longer one showed before.
    graph->SetGraph(c.history);
    ASSERT_EQ(ShownPoints(), c.heights.size());
    // One line fewer than points. The empty case is split off because size() - 1 on an unsigned
    // zero would wrap to a huge number.
    EXPECT_EQ(ShownLines(), c.heights.empty() ? 0u : c.heights.size() - 1);
    for (size_t i = 0; i < c.heights.size(); ++i) {
      const zeve::Vector2 at = zeve::RectTransform::Of(Point(i)->gameObject())->anchoredPosition();
      EXPECT_NEAR(at.y, c.heights[i], 0.01f) << "point " << i;
      EXPECT_FLOAT_EQ(at.x, graph->spacingX * static_cast<float>(i));
      EXPECT_TRUE(Shown(Label(i)));
    }
    EXPECT_EQ(Shown(ZeroLine()), c.zeroShown);
    if (c.zeroShown) {
      EXPECT_NEAR(ZeroLine()->anchoredPosition().y, c.zeroHeight, 0.01f);
    }
  }
}

// With the first point at height 0 and the second at 83.333, the line's centre is expected at
// height 41.667. Its width is the distance between the points and its rotation the slope between
// them.
TEST_F(DailyTotalSummaryUITest, ALineJoinsTwoPointsAtTheirMidpointAlongTheirDirection) {
  graph->SetGraph({-100, 0, 100});
  zeve::RectTransform* line = Of(graph->lineList[0], *graph);
  const zeve::Vector2 a = zeve::RectTransform::Of(Point(0)->gameObject())->anchoredPosition();
  const zeve::Vector2 b = zeve::RectTransform::Of(Point(1)->gameObject())->anchoredPosition();
  EXPECT_NEAR(line->anchoredPosition().x, (a.x + b.x) / 2, 0.01f);
  EXPECT_NEAR(line->anchoredPosition().y, (a.y + b.y) / 2, 0.01f);
  EXPECT_NEAR(line->sizeDelta().x, std::hypot(b.x - a.x, b.y - a.y), 0.01f);
  // atan2 gives radians while localRotationZ is compared in degrees, hence the factor 180 / pi.
  EXPECT_NEAR(line->gameObject().transform().localRotationZ, std::atan2(b.y - a.y, b.x - a.x) * 180 / 3.14159265f, 0.01f);
}

// The last label is the current day and the others count back from it: seven entries on day 10
// start at 10 - 6 = 4.
TEST_F(DailyTotalSummaryUITest, SevenDaysAreLabelledUpToTheCurrentDay) {
  days->currentDay = 10;
  graph->SetGraph({1, 2, 3, 4, 5, 6, 7});
  EXPECT_EQ(Label(0)->shownText(), "4");
  EXPECT_EQ(Label(6)->shownText(), "10");
  // Opening the graph page rewrites the same labels in the longer form, so label 0 goes from "4"
  // to "Day 4".
  app->ClickOpenGraphSummaryPage();
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(Label(i)->shownText(), "Day " + std::to_string(4 + i));
}

TEST_F(DailyTotalSummaryUITest, TheEndOfADayWritesItsAmountsAndColours) {
  days->currentDay = 3;
  inventory->incomeMoneyAmount = 120;
  inventory->costMoneyAmount = 150;
  inventory->tipMoneyAmount = 30;
  inventory->customerInDayAmount = 7;
  // The last entry is the day being reported, so the page shows 0 and not 40.
  inventory->profitAmount = {40, 0};
  impressions->totalImpressionRecord = {2.5f};
  app->ShowSummary();
  EXPECT_EQ(TextOf(app->revenue), "120");
  EXPECT_EQ(TextOf(app->cost), "150");
  EXPECT_EQ(TextOf(app->tip), "30");
  EXPECT_EQ(TextOf(app->customerInDayAmount), "7");
  EXPECT_EQ(TextOf(app->profit), "0");
  EXPECT_EQ(ColourOf(app->profit), app->redColor);  // nothing earned is not a gain
  // The graph and the page treat 0 differently: the page colours it red, while the graph gives its
  // point the positive sprite.
  EXPECT_EQ(Point(1)->image.Get(*Point(1))->sprite(), graph->positivePointSprite);
  // The record 2.5 reads as 50%, which fits a scale of 5, and 50% is already green. Below, 2.4
  // gives 48% and turns red, which pins the border between them.
  EXPECT_EQ(TextOf(app->todayImpression), "50%");
  EXPECT_EQ(ColourOf(app->todayImpression), app->greenColor);
  EXPECT_EQ(TextOf(app->totalImpression), "50%");
  EXPECT_FLOAT_EQ(Of(app->impressionGraphImage, *app)->fillAmount(), 0.5f);

  impressions->totalImpressionRecord = {2.4f};
  // Income and cost stay as they were, so the change to green comes from profitAmount alone.
  inventory->profitAmount = {1};
  app->ShowSummary();
  EXPECT_EQ(TextOf(app->todayImpression), "48%");
  EXPECT_EQ(ColourOf(app->todayImpression), app->redColor);
  EXPECT_EQ(ColourOf(app->profit), app->greenColor);
}

// The page is opened once and summarised twice. The second title would be wrong if the number were
// put into a text that the first day had already filled in.
TEST_F(DailyTotalSummaryUITest, TheTitleCarriesEachDaysNumber) {
  app->OpenUI();
  for (int day : {1, 2}) {
    days->currentDay = day;
    app->ShowSummary();
    EXPECT_EQ(TextOf(app->dayText), "Report of day " + std::to_string(day));
  }
}

struct TallyCase {
  const char* what;
  std::vector<std::pair<const char*, int>> sold;
  std::vector<std::pair<const char*, int>> used;  // raw ingredient, amount, in shown order
};

// Used amounts are summed per raw ingredient over the dishes sold. Two Omelettes need 4 Egg
// because Egg is listed twice in the dish, and 3 Pancakes with 1 Cookie give 3 + 1 = 4 Wheat
// through their shared base. Bread adds no ingredient row at all, so 5 sold leave only the Egg and
// Salt of the FriedEgg.
TEST_F(DailyTotalSummaryUITest, IngredientsAreCountedByTheirRawBaseLargestFirst) {
  const TallyCase cases[] = {
      {"an entry listed twice counts twice", {{"Omelette", 2}}, {{"Egg", 4}, {"Milk", 2}}},
      {"two dishes on one processed base merge", {{"Pancake", 3}, {"Cookie", 1}},
       {{"Wheat", 4}, {"Milk", 4}, {"Egg", 3}, {"Sugar", 1}}},
      {"a base made from something processed is not raw", {{"Bread", 5}, {"FriedEgg", 1}}, {{"Egg", 1}, {"Salt", 1}}},
  };
  for (const TallyCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the dishes of earlier cases would be added to the next one's amounts.
    inventory->menuSoldTotalList.clear();
    for (auto [dish, amount] : c.sold) Sold(dish, amount);
    app->ShowSummary();
    std::vector<std::pair<std::string, int>> want;
    for (auto [name, amount] : c.used) want.emplace_back(Name(name), amount);
    EXPECT_EQ(Rows(app->ingredientUsedList), want);
    size_t dishes = 0;
    for (auto& row : app->menuSoldList) dishes += Shown(row.get());
    // A dish that adds no raw ingredient still has its row among the dishes sold.
    EXPECT_EQ(dishes, c.sold.size());
  }
  // The list's full length is compared, hidden rows included, so a second summary that built new
  // rows would show up here.
  const size_t made = app->ingredientUsedList.size();
  app->ShowSummary();
  EXPECT_EQ(app->ingredientUsedList.size(), made) << "rows are kept and reused";
}

TEST_F(DailyTotalSummaryUITest, ANewGameBlanksThePage) {
  days->currentDay = 4;
  Sold("Omelette", 2);
  inventory->profitAmount = {10, -5, 20};
  inventory->incomeMoneyAmount = 99;
  // Fills the page first, so that there are rows, points and labels for the new game to clear.
  app->ShowSummary();
  app->ShowSummaryNewGame();
  // The managers still hold day 4 and an income of 99, so the zeros come from the blanking itself
  // and not from their values.
  EXPECT_EQ(TextOf(app->dayText), "Report of day 0");
  EXPECT_EQ(TextOf(app->revenue), "0");
  EXPECT_EQ(TextOf(app->totalImpression), "0%");
  EXPECT_EQ(ColourOf(app->profit), app->redColor);
  for (auto& row : app->menuSoldList) EXPECT_FALSE(Shown(row.get()));
  for (auto& row : app->ingredientUsedList) EXPECT_FALSE(Shown(row.get()));
  EXPECT_EQ(ShownPoints(), 0u);
  EXPECT_FALSE(Shown(ZeroLine()));
  // Opening the graph page writes labels, so this checks that it does not bring them back for an
  // empty history.
  app->ClickOpenGraphSummaryPage();
  for (size_t i = 0; i < graph->dayTextList.size(); ++i) EXPECT_FALSE(Shown(Label(i)));
}

TEST_F(DailyTotalSummaryUITest, TheTabsSwitchPagesAndThePressedOneIsDisabled) {
  app->OpenUI();
  Frame();
  // Index 0 is the daily page's button and index 1 the graph page's. The button of the open page
  // is disabled, and pressing the other swaps both the pages and the buttons' states.
  auto* daily = Of(app->sortButton[0], *app);
  auto* weekly = Of(app->sortButton[1], *app);
  EXPECT_TRUE(Of(app->dailyTotalSummaryPage, *app)->activeSelf());
  EXPECT_FALSE(daily->interactable());
  weekly->onClick.Invoke();
  EXPECT_TRUE(Of(app->graphSummaryPage, *app)->activeSelf());
  EXPECT_FALSE(Of(app->dailyTotalSummaryPage, *app)->activeSelf());
  EXPECT_TRUE(daily->interactable());
  EXPECT_FALSE(weekly->interactable());
}

}  // namespace
}  // namespace reportapps
