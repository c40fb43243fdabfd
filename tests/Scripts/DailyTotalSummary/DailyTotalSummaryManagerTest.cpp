#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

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

// What the day's managers show at one moment of the day cycle.
struct DayState {
  size_t questAdvances, reviewDays, impressionDays, todayImpressions, dishes, finishedGroups;
  int phoneRefreshes, customersToday;
  TimePeriod period;
  float hand;
  bool spawnArmed, customersLetIn, employeesComing;
};

DayState Now(DayCycleWorld& w) {
  return {w.quests->calls.size(),
          w.impressions->reviewRecord.count(w.summary->currentDay),
          w.impressions->totalImpressionRecord.size(),
          w.impressions->todayImpressionList.size(),
          w.menus->allMenu.size(),
          w.work->finishEatList.size(),
          w.phone->notificationRefreshes,
          w.inventory->customerInDayAmount,
          w.background->currentTimePeriod,
          w.dayCircle->transform().localRotationZ,
          w.customers->isSpawnTiming,
          w.customers->isOpenRestaurant,
          w.employees->isTiming};
}

// The traces a day leaves for the day cycle to clear: a paying customer's impression, the
// tallies, a group done eating, the menu not yet taken, the hand and the backdrop at the end of
// Open, and the customers' timers stopped.
void DayTraces(DayCycleWorld& w) {
  w.impressions->AddTodayImpressionList(4);
  w.impressions->AddTodayImpressionList(2);
  w.inventory->customerInDayAmount = 2;
  w.work->finishEatList.push_back(w.work->NewCustomerGroup());
  w.menus->allMenu.clear();
  w.dayCircle->transform().localRotationZ = -90;
  w.background->currentTimePeriod = TimePeriod::Night;
  w.customers->isSpawnTiming = false;
  w.customers->isOpenRestaurant = false;
  w.employees->isTiming = false;
}

}  // namespace

TEST(DailyTotalSummaryManagerTest, EndDayRunsItsStepsInOrderAndStartsTheNextDayInOpen) {
  DayCycleWorld w(kFrame);
  OpenDay(w);
  DayTraces(w);
  const DayState before = Now(w);
  DayState atSave{}, atEnd{}, atNext{};
  bool saved = false;
  w.Section(Save::SaveName::InventorySo).onSave = [&] {
    if (!std::exchange(saved, true)) atSave = Now(w);  // the day's first save
  };
  w.circle->endDayTimeAction.Add([&] { atEnd = Now(w); });
  w.circle->nextDayTimeAction.Add([&] { atNext = Now(w); });
  RunOutOpen(w);
  EXPECT_EQ(w.Take(), (Transcript{
                          "QuestManager.questProgress(0)",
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
                          "TimeCircleManager.endDayTimeAction",
                          "TimeCircleManager.nextDayTimeAction",
                          "BackgroundManager: Dawn",
                      }));
  EXPECT_EQ(w.quests->calls, (std::vector<std::pair<QuestType, int>>{{QuestType::OpenZeveDays, 1}}));

  // Saved: the day's quest and its reviews (under the new day number), not yet its impression
  // record nor the tallies' reset.
  EXPECT_EQ(atSave.questAdvances, 1u);
  EXPECT_EQ(atSave.reviewDays, 1u);
  EXPECT_EQ(atSave.phoneRefreshes, before.phoneRefreshes + 1);
  EXPECT_EQ(atSave.impressionDays, before.impressionDays);
  EXPECT_EQ(atSave.customersToday, 2);

  // The day's end: its mean impression recorded and the tallies reset; the next day not begun.
  EXPECT_EQ(atEnd.impressionDays, before.impressionDays + 1);
  EXPECT_EQ(atEnd.customersToday, 0);
  EXPECT_EQ(atEnd.todayImpressions, 2u);
  EXPECT_EQ(atEnd.dishes, 0u);
  EXPECT_EQ(atEnd.period, TimePeriod::Night);
  EXPECT_FLOAT_EQ(w.impressions->totalImpressionRecord.back(), 3);

  // The next day is prepared before its action; the customers are let in after it.
  EXPECT_EQ(atNext.todayImpressions, 0u);
  EXPECT_EQ(atNext.finishedGroups, 0u);
  EXPECT_EQ(atNext.dishes, 1u);
  EXPECT_EQ(atNext.period, w.background->timePeriodList[0]);
  EXPECT_FLOAT_EQ(atNext.hand, 90);
  EXPECT_TRUE(atNext.spawnArmed);
  EXPECT_FALSE(atNext.customersLetIn);
  EXPECT_FALSE(atNext.employeesComing) << "a day that follows Open calls no employees in";
  EXPECT_TRUE(w.customers->isOpenRestaurant);

  EXPECT_EQ(w.summary->currentDay, 1);
  EXPECT_EQ(w.StoredDay(), 1);
  EXPECT_EQ(w.circle->timeType, TimeType::Open);
  EXPECT_EQ(w.circle->timer, w.circle->openDuration);
}

TEST(DailyTotalSummaryManagerTest, FailingBuildingCheckAfterEndDayLeavesTheCafeWaitingForOpen) {
  DayCycleWorld w(kFrame);
  OpenDay(w);
  DayTraces(w);
  w.SetLayoutOpenable(false);
  LogCapture log;
  RunOutOpen(w);
  const Transcript t = w.Take();
  ASSERT_FALSE(t.empty());
  EXPECT_EQ(t.back(), "TimeCircleManager.endDayTimeAction") << "no day starts after it";
  EXPECT_EQ(log.Count("[UIPhone]Warning: NeedTable"), 1);
  EXPECT_EQ(w.inventory->customerInDayAmount, 0) << "the day's summary is still made";
  EXPECT_EQ(w.impressions->todayImpressionList.size(), 2u);
  EXPECT_TRUE(w.menus->allMenu.empty());
  EXPECT_FALSE(w.customers->isOpenRestaurant);
  EXPECT_EQ(w.summary->currentDay, 1);
  EXPECT_EQ(w.StoredDay(), 1);
  EXPECT_EQ(w.circle->timeType, TimeType::Close);
  EXPECT_FALSE(w.circle->isTiming);
  EXPECT_FALSE(w.circle->isRealClose);
  w.StepSeconds(2);
  EXPECT_EQ(w.circle->timeType, TimeType::Close);

  // Fixed layout, the player's Open: the day follows an Open phase, so it starts in Open.
  w.SetLayoutOpenable(true);
  w.summary->StartNewDay();
  EXPECT_EQ(w.circle->timeType, TimeType::Open);
  EXPECT_EQ(w.background->currentTimePeriod, w.background->timePeriodList[0]) << "a new season was drawn";
  EXPECT_FLOAT_EQ(w.dayCircle->transform().localRotationZ, 90);
  EXPECT_TRUE(w.customers->isSpawnTiming);
}

TEST(DailyTotalSummaryManagerTest, StartNewDayByPhase) {
  struct Case {
    const char* name;
    bool secondStart;  // start once more right after a successful start
    bool openable;
    TimeType phase;
    bool employeesCalled, openPhaseSet;  // the steps of a Preparation, of an Open
  };
  const Case cases[] = {
      {"really closed", false, true, TimeType::Preparation, true, false},
      {"refused while really closed", false, false, TimeType::Close, false, false},
      {"right after a start", true, true, TimeType::Open, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DayCycleWorld w(kFrame);
    if (c.secondStart) {
      w.summary->StartNewDay();
      ASSERT_EQ(w.circle->timeType, TimeType::Preparation);
    }
    DayTraces(w);
    w.SetLayoutOpenable(c.openable);
    w.Take();
    LogCapture log;
    w.summary->StartNewDay();
    const bool started = c.openable;
    EXPECT_EQ(w.Take(), started ? Transcript{"TimeCircleManager.nextDayTimeAction"} : Transcript{});
    EXPECT_EQ(log.Count("[UIPhone]Warning: NeedTable"), started ? 0 : 1);
    EXPECT_EQ(w.circle->timeType, c.phase);
    EXPECT_EQ(w.circle->isRealClose, !started);
    EXPECT_EQ(w.circle->isTiming, started);
    EXPECT_EQ(w.impressions->todayImpressionList.empty(), started);
    EXPECT_EQ(w.work->finishEatList.empty(), started);
    EXPECT_EQ(w.menus->allMenu.size(), started ? 1u : 0u);
    EXPECT_EQ(w.customers->isOpenRestaurant, started);
    EXPECT_EQ(w.employees->isTiming, c.employeesCalled);
    EXPECT_EQ(w.work->isCanAddWorkToEmployee, c.employeesCalled || c.secondStart);
    EXPECT_EQ(w.background->currentTimePeriod, c.openPhaseSet ? TimePeriod::Dawn : TimePeriod::Night);
    // A started day's dial stands at its start, in preparation as in the open phase.
    EXPECT_FLOAT_EQ(w.dayCircle->transform().localRotationZ, started ? 90 : -90);
    EXPECT_EQ(w.customers->isSpawnTiming, c.openPhaseSet);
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
                                         "================= SetTimerToSpawnCustomer =================\n"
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
