// The review app: the merged list of customers' and viewers' reviews, its dates and order, the
// score, stars, count and bars over every kept review, removing a viewer's row, the viewer-only
// switch and its preference, viewers' words shown as typed, and reviews of things now gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Save/DeviceStoreWraper.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Review/ReviewUI.h"
#include "tests/Scripts/UI/Phone/ReportApps/ReportAppsWorld.h"

namespace reportapps {
namespace {

// Files customer and viewer reviews straight into the impression manager's two per-day records,
// refreshes the app and reads back its rows and summary. The current day is 5 throughout, so the
// dates and the order follow from the day a review is filed under. UpdateReviewRecordUI has to run
// after the records change, because it rebuilds the list and the summary from them. Rows are
// reused between refreshes, so several tests change the records and look at the same row again
// with another review in it.
class ReviewUITest : public ReportAppsTest {
 protected:
  void SetUp() override {
    ReportAppsTest::SetUp();
    days->currentDay = 5;
    app = App<ReviewUI>("ReviewUI");
  }
  // The day is both the key of the record and the review's own date. An empty look leaves
  // customerData unset, so such a review names no look.
  void Customer(int day, int points, const char* dish = "Pizza", const char* look = "") {
    ReviewRecord r;
    r.menuData = zeve::DataAssetRef<MenuData>(dish);
    if (*look) r.customerData = zeve::DataAssetRef<CharacterDataSO>(look);
    r.reviewPoint = points;
    r.reviewDate = day;
    impressions->reviewRecord[day].push_back(r);
  }
  // Returns the stored record so that a test can still change it, as the one about typed words
  // does. Use the reference at once, before another review is added for that day. Calls that leave
  // out the stamp share the same time.
  ReviewViewerRecord& Viewer(int day, int points, const std::string& name, const std::string& stamp = "2026-12-29 10:00:00") {
    ReviewViewerRecord r;
    r.menuData = zeve::DataAssetRef<MenuData>("Coffee");
    r.reviewPoint = points;
    r.reviewDate = day;
    r.reviewerName = name;
    r.reviewMessage = "words of " + name;
    r.timeStamp = stamp;
    return impressions->reviewViewerRecord[day].emplace_back(r);
  }
  // The app opens after its reviews changed, as the judging of the café tells it.
  void Open() {
    app->UpdateReviewRecordUI();
    app->OpenUI();
    Frame();
  }
  // Walks the slots in list order, which the tests take as the order from top to bottom, and skips
  // the hidden ones kept for reuse.
  std::vector<ReviewRecordSlot*> ShownRows() {
    std::vector<ReviewRecordSlot*> rows;
    for (auto& row : app->reviewRecordSlotList)
      if (Shown(row.get())) rows.push_back(row.get());
    return rows;
  }
  static std::string NameOf(ReviewRecordSlot* row) { return Of(row->customerNameText, *row)->shownText(); }
  static std::string DateOf(ReviewRecordSlot* row) { return Of(row->dateText, *row)->shownText(); }
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (ReviewRecordSlot* row : ShownRows()) names.push_back(NameOf(row));
    return names;
  }
  int FullStars() {
    int n = 0;
    // Stars are told apart by sprite: one counts as full when it carries the app's fullStar
    // picture.
    for (auto& ref : app->starImageList) n += Of(ref, *app)->sprite() == app->fullStar;
    return n;
  }
  // Scores run from 1 to 5 and the bars from index 0, so score 5 is bar 4.
  float Bar(int score) { return Of(app->reviewAmountImageList[static_cast<size_t>(score - 1)], *app)->fillAmount(); }
  std::string Score() { return Of(app->reviewScoreText, *app)->shownText(); }
  std::string Count() { return Of(app->reviewAmountText, *app)->shownText(); }

  ReviewUI* app = nullptr;
};

// On day 5 a viewer's review is 5 - day days old and a customer's 5 - day + 1. A customer review
// of day 5 therefore reads "Yesterday" like a viewer's of day 4, and a customer's of day 2 reads
// "4 days ago".
TEST_F(ReviewUITest, DatesReadTheSameForBothKindsOfOneDay) {
  // Customers' reviews are filed when a day ends, under the number the end raised; viewers'
  // under the day being played.
  Customer(5, 3);  // the day just ended
  Customer(4, 3);
  Customer(2, 3);
  Viewer(5, 3, "now");        // the day being played
  Viewer(4, 3, "last night");  // the day just ended
  Open();
  std::vector<std::string> dates;
  for (ReviewRecordSlot* row : ShownRows()) dates.push_back(DateOf(row));
  EXPECT_EQ(dates, (std::vector<std::string>{"Today", "Yesterday", "Yesterday", "2 days ago", "4 days ago"}));
  EXPECT_EQ(NameOf(ShownRows()[1]), "last night") << "a day's viewer reviews stand above its customer reviews";
}

// The reviews put in by kind, and the texts, full stars and bar fills they should give. A bar's
// fill is its score's share of the reviews.
struct ScoreCase {
  const char* what;
  std::vector<int> customers, viewers;
  std::string score;
  int stars;
  std::string count;
  std::vector<float> bars;  // scores 1..5
};

// In the mixed case (5 + 4 + 4 + 1) / 4 is 3.5, which gives three full stars, and the two fours
// fill half of bar 4. In the last case 124 / 25 is 4.96: the text rounds to 5.0, but the stars
// count whole points and stay at 4. With no review the score is 0.0 and the bars are empty, so the
// average must not divide by zero.
TEST_F(ReviewUITest, TheSummaryCoversEveryKeptReview) {
  const ScoreCase cases[] = {
      {"none", {}, {}, "0.0", 0, "0 reviews", {0, 0, 0, 0, 0}},
      {"mixed", {5, 4, 4}, {1}, "3.5", 3, "4 reviews", {0.25f, 0, 0, 0.5f, 0.25f}},
      {"rounded up but no half star", std::vector<int>(24, 5), {4}, "5.0", 4, "25 reviews", {0, 0, 0, 0.04f, 0.96f}},
  };
  for (const ScoreCase& c : cases) {
    SCOPED_TRACE(c.what);
    impressions->reviewRecord.clear();
    impressions->reviewViewerRecord.clear();
    for (int p : c.customers) Customer(4, p);
    for (size_t i = 0; i < c.viewers.size(); ++i) Viewer(4, c.viewers[i], "v" + std::to_string(i));
    // The app is not opened in this test, so the refresh alone has to write the summary.
    app->UpdateReviewRecordUI();
    EXPECT_EQ(Score(), c.score);
    EXPECT_EQ(FullStars(), c.stars);
    EXPECT_EQ(Count(), c.count);
    for (int k = 1; k <= 5; ++k) EXPECT_NEAR(Bar(k), c.bars[static_cast<size_t>(k - 1)], 1e-5f) << "score " << k;
  }
}

// Of 25 customer and 35 viewer reviews the list shows 20 and 30, while the count covers all 60.
TEST_F(ReviewUITest, TheListTakesTheNewestOfEachKindAndHidingKeepsTheCount) {
  for (int i = 0; i < 25; ++i) Customer(1 + i % 5, 4);
  for (int i = 0; i < 35; ++i) Viewer(i % 5, 2, "viewer" + std::to_string(i));
  Open();
  EXPECT_EQ(Count(), "60 reviews");
  std::vector<ReviewRecordSlot*> rows = ShownRows();
  ASSERT_EQ(rows.size(), 50u);
  int viewers = 0;
  // The remove button is shown on viewers' rows and not on customers', which makes it the way to
  // tell the two apart.
  for (ReviewRecordSlot* row : rows) viewers += Shown(Of(row->removeButton, *row));
  EXPECT_EQ(viewers, 30);

  // Removing a viewer's row: gone at once, still counted; no older viewer review steps in.
  const std::string score = Score();
  ReviewRecordSlot* first = rows.front();
  ASSERT_TRUE(Shown(Of(first->removeButton, *first)));
  const std::string removed = NameOf(first);
  Of(first->removeButton, *first)->onClick.Invoke();
  EXPECT_EQ(ShownRows().size(), 49u);
  // The viewers' names are numbered and so unique, which makes a missing name proof that this very
  // row is gone.
  for (const std::string& name : Names()) EXPECT_NE(name, removed);
  EXPECT_EQ(Count(), "60 reviews");
  EXPECT_EQ(Score(), score);
}

TEST_F(ReviewUITest, TheViewerOnlySwitchHidesCustomersAndIsRemembered) {
  Customer(4, 5);
  Viewer(4, 3, "ann", "2026-12-29 10:00:00");
  Viewer(4, 3, "bob", "2026-12-29 11:00:00");
  Open();
  EXPECT_EQ(ShownRows().size(), 3u);
  Of(app->viewerToggle, *app)->SetIsOn(true);
  // Both reviews are from the same day, so the later time stamp puts bob above ann.
  EXPECT_EQ(Names(), (std::vector<std::string>{"bob", "ann"}));
  // Starts as false, so a true afterwards must have come from the store.
  bool stored = false;
  DeviceStoreWraper::LoadBool(ReviewUI::kOnlyViewerKey, stored);
  EXPECT_TRUE(stored);
  app->CloseUI();
  // Undoes the choice in memory, so that only the stored value can bring it back when the app
  // opens.
  app->isOnlyViewer = false;
  Open();
  EXPECT_TRUE(app->isOnlyViewer);
  EXPECT_TRUE(Of(app->viewerToggle, *app)->isOn()) << "the switch shows the stored choice";
  EXPECT_EQ(ShownRows().size(), 2u);
}

// Rich text is switched off for a viewer's name and words, so their tags appear as plain
// characters and cannot change the size or colour of the row.
TEST_F(ReviewUITest, AViewersWordsAreShownAsTyped) {
  Viewer(4, 5, "<b>boss</b>").reviewMessage = "<color=#ff0000>red</color> <size=80>big";
  Customer(4, 4);
  Open();
  ReviewRecordSlot* row = ShownRows().front();
  zeve::Text* name = Of(row->customerNameText, *row);
  zeve::Text* words = Of(row->reviewText, *row);
  EXPECT_EQ(name->shownText(), "<b>boss</b>");
  EXPECT_EQ(words->shownText(), "<color=#ff0000>red</color> <size=80>big");
  EXPECT_FALSE(name->richText());
  EXPECT_FALSE(words->richText());
  // The row reused for a customer's review takes the game's own texts with their markup again.
  impressions->reviewViewerRecord.clear();
  // Only the customer's review is left, so the row that held the viewer's words now shows it. Rich
  // text has to be switched on again, or the game's own markup would show as characters.
  app->UpdateReviewRecordUI();
  EXPECT_TRUE(Of(ShownRows().front()->reviewText, *ShownRows().front())->richText());
}

// A stamp with a one-digit hour counts as bad too, so "short" sorts below "early" although nine is
// later than eight. The two bad stamps tie and keep the order they were added in.
TEST_F(ReviewUITest, ABadTimeStampSortsOldestAndTheOrderHolds) {
  Viewer(4, 3, "garbled", "yesterday-ish");
  Viewer(4, 3, "early", "2026-12-29 08:00:00");
  Viewer(4, 3, "late", "2026-12-29 21:30:00");
  Viewer(4, 3, "short", "2026-12-29 9:00:00");
  Customer(5, 4);
  Customer(5, 4, "Coffee");
  Open();
  const std::vector<std::string> order = Names();
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 4),
            (std::vector<std::string>{"late", "early", "garbled", "short"}));
  // Refreshing and changing the texts sort the list again, and equal entries must not trade places
  // when that happens.
  for (int i = 0; i < 3; ++i) {
    app->UpdateReviewRecordUI();
    EXPECT_EQ(Names(), order);
    app->UpdateLocalize();
    EXPECT_EQ(Names(), order);
  }
}

TEST_F(ReviewUITest, AReviewOfAGoneDishKeepsItsRowWithoutThePictureAndWarnsOnce) {
  // Has to exist before the app first looks for the dish, or the warning would go uncounted.
  zeve::LogCapture log;
  Customer(4, 5, "NoSuchDish");
  Customer(4, 4);
  Open();
  app->UpdateReviewRecordUI();
  ASSERT_EQ(ShownRows().size(), 2u);
  int pictures = 0;
  for (ReviewRecordSlot* row : ShownRows()) pictures += Of(row->bigFoodImage, *row)->sprite() != nullptr;
  EXPECT_EQ(pictures, 1);
  // The list was refreshed twice, once in Open and once after it, but the missing dish is reported
  // a single time.
  EXPECT_EQ(log.Count("NoSuchDish"), 1);
}

TEST_F(ReviewUITest, ClosingLetsGoOfEveryLookTheAppLoaded) {
  Customer(4, 5, "Pizza", "Bunny");
  Customer(4, 4, "Pizza", "Fox");
  Open();
  // Looks are loaded by a worker, so the picture can be checked only after the worker is idle and
  // a frame has handed over the result.
  Settle();
  ReviewRecordSlot* first = ShownRows().front();
  EXPECT_NE(Of(first->customerImage, *first)->sprite(), nullptr) << "the look's Idle picture once loaded";
  // The same rows now show someone else: the looks they showed before stay the app's to release.
  impressions->reviewRecord.clear();
  Customer(4, 3, "Pizza", "Owl");
  app->UpdateReviewRecordUI();
  Settle();
  // Bunny and Fox are no longer on a row but are still held. The app has to remember the looks it
  // loaded apart from the rows, or closing could not release these two.
  for (const char* look : {"Bunny", "Fox", "Owl"}) EXPECT_TRUE(A<CharacterDataSO>(look)->CheckAssetReference()) << look;
  app->CloseUI();
  Settle();
  for (const char* look : {"Bunny", "Fox", "Owl"}) {
    EXPECT_FALSE(A<CharacterDataSO>(look)->CheckAssetReference()) << look;
    // Besides the asset being released, no object may remain listed as its user.
    EXPECT_TRUE(A<CharacterDataSO>(look)->ObjectUseAsset().empty()) << look;
  }
}

}  // namespace
}  // namespace reportapps
