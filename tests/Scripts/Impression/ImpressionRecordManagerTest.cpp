// How customers judge the café: wait thresholds, the impression score and tips, the daily
// record, end-of-day reviews with their stars, and viewers' reviews.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/Twitch/ChatMessageLab.h"
#include "tests/Scripts/Impression/ImpressionWorld.h"

using econtest::A;
using imptest::ImpressionWorld;

// Both lists are drawn from the same random seed, so whatever differs between them comes from the
// customer type alone.
TEST(ImpressionRecordManagerTest, WaitThresholdsShareOneSlackAndOnlyChillingCustomersGetExtraPatience) {
  ImpressionWorld w;
  MenuData* pancake = w.Dish("Pancake");
  zeve::Random::Seed(77);
  const std::vector<float> chilling = w.impressions->GetWaitFoodDurationList(pancake, CustomerType::Chilling);
  // Seeding again replays the same slack. Without it the two lists would rest on different draws,
  // and the flat gap of 10 checked below would not hold.
  zeve::Random::Seed(77);
  const std::vector<float> starving = w.impressions->GetWaitFoodDurationList(pancake, CustomerType::Starving);
  ASSERT_EQ(chilling.size(), 4u);
  ASSERT_EQ(starving.size(), 4u);
  // cook 3 + milk 5 + batter (5 + 5 + 7) + food path 40 = 65, plus one slack in 0..30.
  const float slack = starving[0] - 65.0f;
  EXPECT_GE(slack, 0.0f);
  EXPECT_LE(slack, 30.0f);
  for (size_t i = 0; i < 4; ++i) {
    // With a slack of 12, for example, the starving list is 77, 107, 137, 167 and the chilling one
    // 87, 117, 147, 177.
    EXPECT_FLOAT_EQ(starving[i], 65.0f + slack + 30.0f * static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(chilling[i] - starving[i], 10.0f) << i;
  }
}

TEST(ImpressionRecordManagerTest, WaitPointsAndTheImpressionClamp) {
  // A wait equal to a threshold still counts as within it: 10 earns the full 2 points, 10.01 only
  // 1.5. Each threshold passed costs half a point, and beyond the last one nothing is left.
  const std::vector<float> th = {10, 20, 30, 40};
  struct WaitCase { float wait; float points; };
  for (const WaitCase& c : {WaitCase{0, 2}, WaitCase{10, 2}, WaitCase{10.01f, 1.5f}, WaitCase{30, 1}, WaitCase{40, 0.5f},
                            WaitCase{40.5f, 0}})
    EXPECT_FLOAT_EQ(ImpressionRecordManager::GetWaitPoint(c.wait, th), c.points) << c.wait;

  ImpressionWorld w;
  struct ScoreCase { float decoration; float wait; int level; float impression; };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Decoration is held to 0..3 before the wait points are added: 4.2 + 0 gives 3, -2 + 1 gives 1,
  // and NaN counts as 0. A dish at level 100 earns the full 5 even from 0 + 0, while level 99
  // changes nothing.
  for (const ScoreCase& c : {ScoreCase{4.2f, 0, 1, 3}, ScoreCase{1, 1.5f, 1, 2.5f}, ScoreCase{3, 2, 1, 5},
                             ScoreCase{2, 2, 50, 4}, ScoreCase{0, 0.5f, 99, 0.5f}, ScoreCase{0, 0, 100, 5},
                             ScoreCase{-2, 1, 1, 1}, ScoreCase{nan, 1, 1, 1}}) {
    w.impressions->decorationInZoneImpression = c.decoration;
    EXPECT_FLOAT_EQ(w.impressions->GetCustomerImpression(c.wait, c.level), c.impression)
        << c.decoration << " + " << c.wait << " at level " << c.level;
  }
}

// One world serves all the cases, so their order matters: the third has 5 style points, below the
// lowest threshold, and expects the tip of 4 left by the 35 points of the case before it.
TEST(ImpressionRecordManagerTest, DecorationImpressionAndClickTip) {
  ImpressionWorld w;
  struct Case { int stylePoints; int cells; float ratio; float decoration; int tip; };
  // Tip starts at 0 and keeps its value when no threshold of [10, 30, 60] is reached.
  for (const Case& c : {Case{5, 10, 1, 0.5f, 0}, Case{35, 70, 1, 0.5f, 4}, Case{5, 10, 2, 0.25f, 4},
                        Case{60, 0, 1, 0, 6}, Case{12, 8, 0, 0, 2}}) {
    // The ratio scales the cells that the style points are spread over: 5 / (10 * 2) = 0.25. No
    // cells or a ratio of 0 must give 0, not infinity. The tip looks at the style points alone, so
    // 60 points on no cells still earn 6.
    A<ImpressionDataSO>("Impressions")->decorationInZoneRatio = c.ratio;
    w.impressions->currentStylePoint = c.stylePoints;
    w.impressions->currentDinnerGridAmount = c.cells;
    w.impressions->SetCurrentStylePoint();  // no grid here: the figures stand as set
    EXPECT_FLOAT_EQ(w.impressions->decorationInZoneImpression, c.decoration) << c.stylePoints << "/" << c.cells;
    EXPECT_EQ(w.impressions->clickCustomerTip, c.tip) << c.stylePoints;
  }
}

// The tip is the bill times a tenth of the mean impression: 10 over 2 guests is a mean of 5, so
// half of 100. 7.5 over 3 guests is 2.5, a quarter of 90, and that 22.5 is paid as 23. An empty
// group or a NaN sum tips nothing.
TEST(ImpressionRecordManagerTest, FoodTipIsAShareOfTheBillByTheMeanImpression) {
  ImpressionWorld w;
  struct Case { float sum; int size; int bill; int tip; };
  for (const Case& c : {Case{10, 2, 100, 50}, Case{7.5f, 3, 90, 23}, Case{0, 2, 100, 0}, Case{4, 0, 100, 0},
                        Case{5, 1, 0, 0}, Case{std::numeric_limits<float>::quiet_NaN(), 1, 100, 0}})
    EXPECT_EQ(w.impressions->GetFoodTip(c.sum, c.size, c.bill), c.tip) << c.sum << "/" << c.size << " of " << c.bill;
}

// Halves go up, also at 4.5, where rounding to the nearest even number would give 4. The result
// stays in 1..5, and NaN becomes 1.
TEST(ImpressionRecordManagerTest, StarRounding) {
  struct Case { float value; int stars; };
  for (const Case& c : {Case{3.5f, 4}, Case{3.49f, 3}, Case{0.2f, 1}, Case{5, 5}, Case{4.5f, 5}, Case{7, 5},
                        Case{std::numeric_limits<float>::quiet_NaN(), 1}})
    EXPECT_EQ(ImpressionRecordManager::RoundReviewPoint(c.value), c.stars) << c.value;
}

TEST(ImpressionRecordManagerTest, DailyRecordKeepsSevenMeansAndShowsTheDayJustRecorded) {
  ImpressionWorld w;
  // With no day recorded the mean is 0, not a division by zero.
  EXPECT_EQ(w.impressions->GetTotalImpression(), 0);
  w.impressions->AddTodayImpressionList(2);
  w.impressions->AddTodayImpressionList(4);
  EXPECT_FLOAT_EQ(w.impressions->GetTodayTotalImpression(), 3) << "nothing recorded yet: today's mean";
  for (int day = 1; day <= 9; ++day) {
    // The reset comes first so that each day's mean is its single value; otherwise the 2 and 4
    // added above would count towards day 1.
    w.impressions->ResetTodayImpressionList();
    w.impressions->AddTodayImpressionList(static_cast<float>(day % 5));
    w.impressions->RecordTodayImpression();
  }
  // Days 1 to 9 record 1, 2, 3, 4, 0, 1, 2, 3, 4. The two oldest fall out, and the remaining seven
  // add up to 17.
  EXPECT_EQ(w.impressions->totalImpressionRecord, (std::vector<float>{3, 4, 0, 1, 2, 3, 4}));
  EXPECT_FLOAT_EQ(w.impressions->GetTotalImpression(), 17.0f / 7.0f);
  w.impressions->ResetTodayImpressionList();
  EXPECT_FLOAT_EQ(w.impressions->GetTodayTotalImpression(), 4) << "the last recorded day";
}

// Only full tens of payers count, so 25 write two reviews and 9 write none. Each case gets its own
// world, which keeps stars, quest calls and used texts of one case out of the next.
TEST(ImpressionRecordManagerTest, EndOfDayReviewsByPayingCustomers) {
  struct Case { int customers; int reviews; };
  for (const Case& c : {Case{25, 2}, Case{9, 0}, Case{10, 1}, Case{40, 4}}) {
    ImpressionWorld w;
    SCOPED_TRACE(c.customers);
    // Both impressions round to 5 stars, so the points of a review are known whichever impression
    // it is based on.
    w.PayingDay(c.customers, {4.6f, 5.0f});
    const int starsBefore = w.so().starPoint;
    w.impressions->RecordReviewEndDay(3);
    ASSERT_EQ(w.ReviewsOn(3), c.reviews) << "an empty list is still stored";
    int stars = 0;
    for (const ReviewRecord& r : w.impressions->reviewRecord[3]) {
      EXPECT_EQ(r.reviewPoint, 5);
      EXPECT_EQ(r.reviewDate, 3);
      EXPECT_NE(r.customerData.get(), nullptr);
      EXPECT_EQ(r.menuData.get(), w.Dish("FriedEgg"));
      stars += r.reviewPoint;
    }
    EXPECT_EQ(w.so().starPoint, starsBefore + stars);
    EXPECT_EQ(w.quests->calls.size(), static_cast<size_t>(c.reviews));
    for (const auto& [type, amount] : w.quests->calls) {
      EXPECT_EQ(type, QuestType::ReviewStar);
      EXPECT_EQ(amount, 5);
    }
    // This holds for the 9 payers too: a day that stores an empty list still marks the review app.
    EXPECT_TRUE(w.reviewApp->isNotification);
    EXPECT_EQ(w.phone->notificationRefreshes, 1);
  }
}

// ReviewsOn tells two outcomes apart: -1 when the day has no entry at all, 0 when an empty list
// was stored. A day without payers gives the first, a day with payers but no character or no sold
// dish the second.
TEST(ImpressionRecordManagerTest, DaysWithoutPayersOrWithoutCandidatesWriteNoReview) {
  {
    ImpressionWorld w;
    w.impressions->RecordReviewEndDay(1);
    EXPECT_EQ(w.ReviewsOn(1), -1) << "no paying customer: nothing stored";
    EXPECT_EQ(w.phone->notificationRefreshes, 1) << "the phone's marks are refreshed every day";
    EXPECT_FALSE(w.reviewApp->isNotification);
  }
  {
    ImpressionWorld w;
    A<CustomerSetSO>("HillCustomers")->customerList.clear();
    w.PayingDay(30, {5});
    zeve::LogCapture log;
    w.impressions->RecordReviewEndDay(2);
    EXPECT_EQ(w.ReviewsOn(2), 0);
    EXPECT_TRUE(log.Contains("no customer characters")) << log.Text();
  }
  {
    ImpressionWorld w;
    w.PayingDay(30, {5});
    // The payers stay counted while the sold dishes are gone, so the reviews fail for want of a
    // dish and not for want of customers.
    w.inventory->menuSoldTotalList.clear();
    w.impressions->RecordReviewEndDay(2);
    EXPECT_EQ(w.ReviewsOn(2), 0);
  }
}

TEST(ImpressionRecordManagerTest, OldDaysArePrunedOnlyOnceAWeekIsStored) {
  ImpressionWorld w;
  for (int day = 1; day <= 8; ++day) w.impressions->reviewRecord[day] = {};
  w.impressions->reviewViewerRecord[1] = {};
  w.impressions->reviewViewerRecord[5] = {};
  w.PayingDay(10, {5});
  w.impressions->RecordReviewEndDay(9);
  std::vector<int> days;
  for (const auto& [day, reviews] : w.impressions->reviewRecord) days.push_back(day);
  // Recording day 9 keeps the days from 9 - 7 = 2 onwards, which makes eight entries with the new
  // one; only day 1 goes.
  EXPECT_EQ(days, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(w.impressions->reviewViewerRecord.size(), 2u) << "two viewer days are fewer than a week: kept, however old";

  ImpressionWorld few;
  for (int day : {1, 2, 3}) few.impressions->reviewRecord[day] = {};
  few.PayingDay(10, {5});
  few.impressions->RecordReviewEndDay(40);
  // Days 1 to 3 are far older than a week on day 40 but stay, because too few days are stored for
  // pruning to begin.
  EXPECT_EQ(few.impressions->reviewRecord.size(), 4u);
}

TEST(ImpressionRecordManagerTest, AWeekOfReviewsNeverRepeatsAText) {
  ImpressionWorld w;
  // Five-star texts: two shared with four stars, two of their own; a day with 40 payers writes
  // 4 reviews, all the list holds.
  w.PayingDay(40, {5});
  w.impressions->RecordReviewEndDay(1);
  std::set<int> indices;
  for (const ReviewRecord& r : w.impressions->reviewRecord[1]) indices.insert(r.reviewMessageIndex);
  // Four reviews with four different indices use up the five-star list; a repeated text would
  // leave the set smaller.
  EXPECT_EQ(indices, (std::set<int>{0, 1, 2, 3}));
  // The next day: only four-star texts not said yesterday are left.
  w.impressions->ResetTodayImpressionList();
  // Yesterday's figures are cleared along with the impressions, so that day 2 is judged on its own
  // 10 payers and their mean of 4.
  w.inventory->ResetValuePerDay();
  w.PayingDay(10, {4});
  w.impressions->RecordReviewEndDay(2);
  ASSERT_EQ(w.ReviewsOn(2), 1);
  // An index means something only together with its star rating, so the texts are compared and not
  // the indices. With the shared texts said on day 1, just one four-star text can come up,
  // whatever the random draw.
  EXPECT_EQ(w.impressions->GetReviewTextFromReviewPoint(4, w.impressions->reviewRecord[2][0].reviewMessageIndex).mTerm,
            "T_4_1");
}

TEST(ImpressionRecordManagerTest, ViewerReviewsAreBoundedAndCountOncePerViewerAndDay) {
  ImpressionWorld w;
  auto& days = w.world.Create("Days").AddComponent<DailyTotalSummary::DailyTotalSummaryManager>();
  // Viewer reviews are filed under this manager's current day, which is also what decides whether
  // a viewer has already had a turn.
  days.currentDay = 4;
  ChatMessageLab fox{.username = "FoxFan", .message = "", .platform = "Twitch", .characterData = A<CharacterDataSO>("Fox"),
                     .menuData = w.Dish("Tea")};
  const int before = w.so().starPoint;
  struct Case { ChatMessageLab chat; int rating; bool taken; int stars; };
  ChatMessageLab sameOtherCase = fox;
  sameOtherCase.username = "foxfan";
  ChatMessageLab otherPlatform = fox;
  otherPlatform.platform = "StreamElements";
  ChatMessageLab nameless = fox;
  nameless.username = "";
  ChatMessageLab high = fox;
  high.username = "Owl";
  // The order matters: the first review must be taken before the same name in other letters can be
  // refused. Ratings are put in 1..5, so 0 pays 1 star and 9 pays 5, while a refused review pays
  // nothing. The total is 1 + 3 + 5 = 9.
  for (const Case& c : {Case{fox, 0, true, 1}, Case{sameOtherCase, 5, false, 0}, Case{otherPlatform, 3, true, 3},
                        Case{high, 9, true, 5}, Case{nameless, 4, false, 0}}) {
    SCOPED_TRACE(c.chat.username + "@" + c.chat.platform);
    const int starsBefore = w.so().starPoint;
    EXPECT_EQ(w.impressions->RecordReviewReviewer(c.chat, c.rating, "Lovely tea!", "12:00"), c.taken);
    EXPECT_EQ(w.so().starPoint - starsBefore, c.stars);
  }
  ASSERT_EQ(w.impressions->reviewViewerRecord[4].size(), 3u) << "filed under the day in progress";
  const ReviewViewerRecord& first = w.impressions->reviewViewerRecord[4][0];
  EXPECT_EQ(first.reviewPoint, 1);
  EXPECT_EQ(first.reviewerName, "FoxFan");
  EXPECT_EQ(first.customerData.get(), A<CharacterDataSO>("Fox"));
  EXPECT_EQ(first.menuData.get(), w.Dish("Tea"));
  EXPECT_EQ(first.reviewDate, 4);
  EXPECT_EQ(w.so().starPoint - before, 9);
  days.currentDay = 5;
  EXPECT_TRUE(w.impressions->RecordReviewReviewer(fox, 4, "Back again", "09:00")) << "a new day, a new review";

  // A long message is cut at a character boundary.
  std::string essay;
  // Each "é" takes two bytes in UTF-8, so the text has 800 bytes. The exact size expected below
  // fits only an even limit; with an odd one the cut would have to stop a byte earlier.
  for (int i = 0; i < 400; ++i) essay += "é";
  ChatMessageLab writer = fox;
  writer.username = "Writer";
  EXPECT_TRUE(w.impressions->RecordReviewReviewer(writer, 5, essay, "12:01"));
  const std::string& kept = w.impressions->reviewViewerRecord[5].back().reviewMessage;
  EXPECT_EQ(kept.size(), ImpressionRecordManager::kMaxViewerMessageBytes);
  EXPECT_EQ(kept, essay.substr(0, kept.size()));
}
