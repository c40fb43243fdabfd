#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Save/PlayLimits.h"
#include "tests/Scripts/DailyTotalSummary/DayCycleWorld.h"

using namespace zeve;
using namespace zeve::test;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A café in the Open phase of a continuing day, with the transcript cleared.
void OpenDay(DayCycleWorld& w) {
  w.summary->StartNewDay();
  w.summary->StartNewDay();
  ASSERT_EQ(w.circle->timeType, TimeType::Open);
  w.Take();
}

// Ends the Open phase on the next frame.
void RunOutOpen(DayCycleWorld& w) {
  w.circle->timer = 0;
  w.Step();
}

}  // namespace

TEST(DailyTotalSummaryManagerTest, EndDayRunsItsStepsInOrderAndStartsTheNextDayInOpen) {
  DayCycleWorld w(kFrame);
  OpenDay(w);
  RunOutOpen(w);
  EXPECT_EQ(w.Take(), (Transcript{
                          "QuestManager.CheckQuest(1, 1)",
                          "ImpressionRecordManager.RecordReviewEndDay(1)",
                          "SaveSystem: InventorySo.Save(auto)",
                          "SaveSystem: InventoryManager.Save(auto)",
                          "SaveSystem: ImpressionRecordManager.Save(auto)",
                          "SaveSystem: DailyTotalSummaryManager.Save(auto)",
                          "SaveSystem: QuestManager.Save(auto)",
                          "SaveSystem: DailyTotalSummaryManager.Save(full)",
                          "SaveSystem: ImpressionRecordManager.Save(full)",
                          "SaveSystem: InventoryManager.Save(full)",
                          "SaveSystem: InventorySo.Save(full)",
                          "SaveSystem: LocationManger.Save(full)",
                          "SaveSystem: QuestManager.Save(full)",
                          "ImpressionRecordManager.RecordTodayImpression",
                          "InventoryManager.SetDailySummary",
                          "DailyTotalSummaryUI.ShowSummary",
                          "TimeCircleManager.endDayTimeAction",
                          "BuildingSystem.CheckCanClose -> pass",
                          "ImpressionRecordManager.ResetTodayImpressionList",
                          "MenuManager.SetAllMenu",
                          "BackgroundManager.RandomSeason",
                          "DayCircleUI.ResetHandClock",
                          "CustomerManager.SetTimerToSpawnCustomer",
                          "TimeCircleManager.nextDayTimeAction",
                          "CustomerManager.OpenRestaurant(true)",
                      }));
  EXPECT_EQ(w.summary->currentDay, 1);
  EXPECT_EQ(w.StoredDay(), 1);
  EXPECT_EQ(w.circle->timeType, TimeType::Open);
  EXPECT_EQ(w.circle->timer, w.circle->openDuration);
  EXPECT_EQ(w.background->currentTimePeriod, w.background->timePeriodList[0]);
  EXPECT_FLOAT_EQ(w.dayCircle->transform().localRotationZ, 90);
}

TEST(DailyTotalSummaryManagerTest, FailingBuildingCheckAfterEndDayLeavesTheCafeWaitingForOpen) {
  DayCycleWorld w(kFrame);
  OpenDay(w);
  w.building->pass = false;
  RunOutOpen(w);
  const Transcript t = w.Take();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.back(), "BuildingSystem.CheckCanClose -> fail");
  EXPECT_NE(std::find(t.begin(), t.end(), "DailyTotalSummaryUI.ShowSummary"), t.end());
  EXPECT_EQ(w.summary->currentDay, 1);
  EXPECT_EQ(w.StoredDay(), 1);
  EXPECT_EQ(w.circle->timeType, TimeType::Close);
  EXPECT_FALSE(w.circle->isTiming);
  EXPECT_FALSE(w.circle->isRealClose);
  w.StepSeconds(2);
  EXPECT_EQ(w.circle->timeType, TimeType::Close);

  // Fixed layout, the player's Open: the day follows an Open phase, so it starts in Open.
  w.building->pass = true;
  w.summary->StartNewDay();
  EXPECT_EQ(w.circle->timeType, TimeType::Open);
  EXPECT_NE(std::find(w.transcript.begin(), w.transcript.end(), "BackgroundManager.RandomSeason"), w.transcript.end());
}

TEST(DailyTotalSummaryManagerTest, StartNewDayByPhase) {
  struct Case {
    const char* name;
    bool secondStart;  // start once more right after a successful start
    bool pass;
    TimeType phase;
    Transcript transcript;
  };
  const Case cases[] = {
      {"really closed", false, true, TimeType::Preparation,
       {"BuildingSystem.CheckCanClose -> pass", "ImpressionRecordManager.ResetTodayImpressionList",
        "MenuManager.SetAllMenu", "EmployeeManager.StartTimerSpawnEmployee", "TimeCircleManager.nextDayTimeAction",
        "CustomerManager.OpenRestaurant(true)"}},
      {"refused while really closed", false, false, TimeType::Close, {"BuildingSystem.CheckCanClose -> fail"}},
      {"right after a start", true, true, TimeType::Open,
       {"BuildingSystem.CheckCanClose -> pass", "ImpressionRecordManager.ResetTodayImpressionList",
        "MenuManager.SetAllMenu", "BackgroundManager.RandomSeason", "BackgroundManager.PlayChangeBackground(Dawn)",
        "DayCircleUI.ResetHandClock", "CustomerManager.SetTimerToSpawnCustomer", "TimeCircleManager.nextDayTimeAction",
        "CustomerManager.OpenRestaurant(true)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DayCycleWorld w(kFrame);
    CustomerGroup group;
    group.id = 3;
    w.work->finishEatList.push_back(std::make_shared<CustomerGroup>(group));
    if (c.secondStart) {
      w.summary->StartNewDay();
      w.Take();
    }
    w.building->pass = c.pass;
    w.summary->StartNewDay();
    EXPECT_EQ(w.Take(), c.transcript);
    EXPECT_EQ(w.circle->timeType, c.phase);
    EXPECT_EQ(w.work->finishEatList.empty(), c.pass);
    EXPECT_EQ(w.circle->isRealClose, !c.pass);
    EXPECT_EQ(w.circle->isTiming, c.pass);
  }
}

TEST(DailyTotalSummaryManagerTest, BannersOnlyWithTheDebugSwitch) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    DayCycleWorld w(kFrame);
    Save::SaveSystem::IsShowDebug = debug;
    LogCapture log;
    OpenDay(w);
    RunOutOpen(w);
    w.summary->CloseRestaurant(false);
    const std::string expected = debug ? "================= StartNewDay =================\n"
                                         "================= StartNewDay =================\n"
                                         "================= EndDay =================\n"
                                         "================= StartNewDay =================\n"
                                         "================= CloseRestaurant ================="
                                       : "";
    std::string banners;
    for (const LogLine& line : log.Lines())
      if (line.text.rfind("=================", 0) == 0) banners += (banners.empty() ? "" : "\n") + line.text;
    EXPECT_EQ(banners, expected);
  }
}

TEST(DailyTotalSummaryManagerTest, CloseWithoutTransitionUIClosesAtOnceWithAnError) {
  DayCycleWorld w(kFrame);
  OpenDay(w);
  Object::Destroy(&w.transition->gameObject());
  w.Step();
  LogCapture log;
  w.summary->CloseRestaurant(true);
  EXPECT_EQ(w.circle->timeType, TimeType::Close);
  EXPECT_FALSE(w.summary->isClosingRestaurant);
  EXPECT_EQ(log.Count("no TransitionUI"), 1);
}

TEST(DailyTotalSummaryManagerTest, DayCounterKeyAndNewGame) {
  DayCycleWorld w(kFrame);
  EXPECT_EQ(DailyTotalSummary::DailyTotalSummaryManager::CurrentDayKey(),
            "DailyTotalSummary.DailyTotalSummaryManager currentDay");
  w.summary->currentDay = 12;
  w.summary->NewGameInitData();
  EXPECT_EQ(w.summary->currentDay, 0);
}

// A day counter from a slot is outside input: it is kept within what play can reach, and a day
// end at the last day stays there rather than overflowing.
TEST(DailyTotalSummaryManagerTest, LoadedDayCounterIsKeptWithinPlayAndStopsAtTheLastDay) {
  const std::string key = DailyTotalSummary::DailyTotalSummaryManager::CurrentDayKey();
  struct Case {
    int stored, loaded;
    bool warned;
  };
  for (const Case& c : {Case{INT_MIN, 0, true}, Case{-1, 0, true}, Case{0, 0, false}, Case{41, 41, false},
                        Case{PlayLimits::kMaxDay, PlayLimits::kMaxDay, false}, Case{INT_MAX - 1, PlayLimits::kMaxDay, true},
                        Case{INT_MAX, PlayLimits::kMaxDay, true}}) {
    SCOPED_TRACE(c.stored);
    DayCycleWorld w(kFrame);
    w.saves->SaveData(key, c.stored);
    LogCapture log;
    w.summary->Load();
    EXPECT_EQ(w.summary->currentDay, c.loaded);
    EXPECT_EQ(log.Count("\"" + key + "\" held"), c.warned ? 1 : 0);
    w.summary->EndDay();
    w.summary->EndDay();
    EXPECT_EQ(w.summary->currentDay, std::min(c.loaded + 2, PlayLimits::kMaxDay));
  }
}
