// Reviews and the daily record through the real save system: a restart gives them back, a
// saved review of a look the game no longer has is dropped, impossible saved values are put in
// range, and a new game or another slot starts without the last café's viewers and tip.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Scripts/Twitch/ChatMessageLab.h"
#include "tests/Scripts/Impression/ImpressionWorld.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

using econtest::A;
using Save::SaveName;
using Save::SaveSectionRef;
using savetest::SaveWorld;

namespace {

// The pointer does not own the component, which belongs to the world. Every StartRun creates a new
// one, so a test must take the returned run before it looks at the result of a restart.
struct GameRun {
  ImpressionRecordManager* impressions = nullptr;
};

// A run of the game with these assets: the impression section registered, the slot loaded.
GameRun StartRun(SaveWorld& w, bool withBear = true) {
  nlohmann::json extra = imptest::Assets();
  // Erasing the Bear alone would leave the customer set naming a character that is gone, so the
  // set is rewritten to hold just the Fox.
  if (!withBear) {
    auto& list = extra["assets"];
    for (auto it = list.begin(); it != list.end(); ++it)
      if ((*it)["name"] == "Bear") {
        // Erasing invalidates the iterator, so the loop must end right here.
        list.erase(it);
        break;
      }
    for (auto& a : list)
      if (a["name"] == "HillCustomers") a["fields"]["customerList"] = nlohmann::json::array({{{"characterData", "Fox"}}});
  }
  EXPECT_EQ(zeve::AssetDatabase::LoadJson(extra), 0);
  GameRun run;
  // The component and its section are set up inside the callback because they must exist before
  // the slot is loaded; a section registered later would miss its saved data.
  w.Start([&] {
    run.impressions = &w.world.Create("Impressions").AddComponent<ImpressionRecordManager>();
    run.impressions->impressionDataSo = A<ImpressionDataSO>("Impressions");
    run.impressions->reviewDataSO = A<ReviewDataSO>("Reviews");
    // This replaces the whole dictionary, so the impression section is the only one saved and
    // loaded in these tests.
    w.saves->saveDic = {{SaveName::ImpressionRecordManager, SaveSectionRef(run.impressions)}};
  });
  return run;
}

// The review's own date is separate from the day it is filed under in the map, which lets a test
// make the two disagree.
ReviewRecord Review(const char* character, const char* dish, int stars, int index, int day) {
  ReviewRecord r;
  r.customerData = A<CharacterDataSO>(character);
  r.menuData = A<MenuData>(dish);
  r.reviewPoint = stars;
  r.reviewMessageIndex = index;
  r.reviewDate = day;
  return r;
}

}  // namespace

TEST(ImpressionSaveTest, RestartGivesBackReviewsAndDropsThoseOfLostLooks) {
  SaveWorld w;
  GameRun run = StartRun(w);
  run.impressions->totalImpressionRecord = {2.5f, 4.0f};
  run.impressions->reviewRecord[3] = {Review("Fox", "Tea", 4, 2, 3), Review("Bear", "Omelette", 2, 1, 3)};
  // A day without reviews must also survive the restart, which is why two days are expected below.
  run.impressions->reviewRecord[4] = {};
  w.saves->Save(false);

  run = StartRun(w);
  EXPECT_EQ(run.impressions->totalImpressionRecord, (std::vector<float>{2.5f, 4.0f}));
  ASSERT_EQ(run.impressions->reviewRecord.size(), 2u);
  ASSERT_EQ(run.impressions->reviewRecord[3].size(), 2u);
  const ReviewRecord& back = run.impressions->reviewRecord[3][1];
  EXPECT_EQ(back.customerData.get(), A<CharacterDataSO>("Bear"));
  EXPECT_EQ(back.menuData.get(), A<MenuData>("Omelette"));
  EXPECT_EQ(back.reviewPoint, 2);
  EXPECT_EQ(back.reviewMessageIndex, 1);
  EXPECT_EQ(back.reviewDate, 3);

  zeve::LogCapture log;
  // Nothing was saved since the first run, so the same file is now read with fewer assets. Only
  // the Bear's review goes; the Fox's review of the same day stays.
  run = StartRun(w, /*withBear=*/false);
  ASSERT_EQ(run.impressions->reviewRecord[3].size(), 1u) << "the bear is gone from the game";
  EXPECT_EQ(run.impressions->reviewRecord[3][0].customerData.get(), A<CharacterDataSO>("Fox"));
  EXPECT_TRUE(log.Contains("Bear")) << log.Text();
}

TEST(ImpressionSaveTest, ImpossibleSavedValuesArePutInRange) {
  SaveWorld w;
  GameRun run = StartRun(w);
  // Nine means are two too many: the oldest, 12 and -3, fall away when the record is cut to seven.
  run.impressions->totalImpressionRecord = {12, -3, 1, 2, 3, 4, 5, 1, 2};
  run.impressions->reviewRecord[-2] = {Review("Fox", "Tea", 3, 0, -2)};
  run.impressions->reviewRecord[1] = {Review("Fox", "Tea", 3, 0, 1)};
  for (int day = 30; day <= 40; ++day) run.impressions->reviewRecord[day] = {};
  // The first review has too many stars, an index beyond the texts and the date of another day;
  // the second has both numbers below range. Stars go to the nearest end of 1..5, a bad index
  // becomes 0, and the date follows the day the review is filed under.
  run.impressions->reviewRecord[40] = {Review("Fox", "Tea", 9, 50, 12), Review("Fox", "Tea", -1, -4, 40)};
  w.saves->Save(false);

  zeve::LogCapture log;
  run = StartRun(w);
  EXPECT_EQ(run.impressions->totalImpressionRecord, (std::vector<float>{1, 2, 3, 4, 5, 1, 2})) << "the newest seven, in 0..5";
  std::vector<int> days;
  for (const auto& [day, reviews] : run.impressions->reviewRecord) days.push_back(day);
  // The newest day sets the window: 40 - 7 = 33 is the oldest day kept, so -2, 1 and 30 to 32 are
  // dropped.
  EXPECT_EQ(days, (std::vector<int>{33, 34, 35, 36, 37, 38, 39, 40}));
  const std::vector<ReviewRecord>& last = run.impressions->reviewRecord[40];
  ASSERT_EQ(last.size(), 2u);
  EXPECT_EQ(last[0].reviewPoint, 5);
  EXPECT_EQ(last[0].reviewMessageIndex, 0);
  EXPECT_EQ(last[0].reviewDate, 40);
  EXPECT_EQ(last[1].reviewPoint, 1);
  EXPECT_EQ(last[1].reviewMessageIndex, 0);
  EXPECT_TRUE(log.Contains("ImpressionRecordManager: the saved reviews needed mending")) << log.Text();
}

TEST(ImpressionSaveTest, NewGameAndAnotherSlotStartWithoutTheLastCafesViewersAndTip) {
  SaveWorld w;
  GameRun run = StartRun(w);
  ChatMessageLab viewer{.username = "Owl", .message = "", .platform = "Twitch"};
  // A failed ASSERT in here leaves only the lambda, not the test that calls it.
  auto giveViewerReviewAndTip = [&] {
    ASSERT_TRUE(run.impressions->RecordReviewReviewer(viewer, 5, "Cosy!", "10:00"));
    run.impressions->clickCustomerTip = 6;
  };
  giveViewerReviewAndTip();
  w.saves->Save(false);

  // The own café's slot is noted before the visit, so that loading slot 0 afterwards is a return
  // and not a change of café.
  Save::SaveSystem::previousSlot = Save::SaveSystem::Slot;
  w.saves->LoadAsVisitZeve(7);
  EXPECT_EQ(run.impressions->reviewViewerRecord.size(), 1u) << "a visit keeps them for the return";
  w.saves->LoadSaveSlot(0);
  EXPECT_EQ(run.impressions->reviewViewerRecord.size(), 1u) << "back in the own café";

  w.saves->LoadSaveSlot(1);
  EXPECT_TRUE(run.impressions->reviewViewerRecord.empty()) << "another café";
  EXPECT_EQ(run.impressions->clickCustomerTip, 0);

  // Switching slots emptied both, so they are filled again; otherwise the checks after NewGame
  // would pass with nothing to clear.
  giveViewerReviewAndTip();
  w.saves->NewGame();
  EXPECT_TRUE(run.impressions->reviewViewerRecord.empty());
  EXPECT_EQ(run.impressions->clickCustomerTip, 0);
  EXPECT_TRUE(run.impressions->reviewRecord.empty());
}

TEST(ImpressionSaveTest, ALoadRecomputesTheDecorationFromTheLoadedCafe) {
  SaveWorld w;
  GameRun run = StartRun(w);
  w.saves->Save(false);
  // Setting the two figures computes nothing by itself, so the results below can only come from
  // the load: 35 / 70 = 0.5, and 35 points reach the threshold of 30, which tips 4.
  run.impressions->currentStylePoint = 35;  // what the loaded layout holds (no grid here)
  run.impressions->currentDinnerGridAmount = 70;
  w.saves->LoadSaveSlot(0);
  EXPECT_FLOAT_EQ(run.impressions->decorationInZoneImpression, 0.5f);
  EXPECT_EQ(run.impressions->clickCustomerTip, 4);
}

TEST(ImpressionSaveTest, ANewCafeSkippingTheTutorialRecomputesTheDecorationOnceFurnished) {
  SaveWorld w;
  GameRun run = StartRun(w);
  run.impressions->currentStylePoint = 35;  // what the starter layout holds (no grid here)
  run.impressions->currentDinnerGridAmount = 70;
  // No slot is loaded after the figures are set, so this call itself must bring about the
  // recomputation. Without it a new café would keep its old decoration score and tip although it
  // is already furnished.
  w.saves->SetSkipTutorialFurniture();
  EXPECT_FLOAT_EQ(run.impressions->decorationInZoneImpression, 0.5f);
  EXPECT_EQ(run.impressions->clickCustomerTip, 4);
}
