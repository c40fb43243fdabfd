/*
 * Runs the café's day clock frame by frame in a DayCycleWorld and checks how it moves between
 * Close, Preparation and Open. A test usually starts a day through the summary manager, steps
 * until a condition holds and then reads the managers' fields. Order is checked in two ways: the
 * world's transcript lists what was raised since the last Take, and DayLog stamps the clock's
 * three actions with game time and phase. Phases change only on frame boundaries, so elapsed times
 * are compared within a few frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "tests/Scripts/DailyTotalSummary/DayCycleWorld.h"

using namespace zeve;
using namespace zeve::test;

namespace {

// One frame at time scale 1, about 0.0167 s. The usual tolerance of 2.5 frames, about 0.042 s,
// covers a start and an end that each fall on a frame boundary.
constexpr float kFrame = 1.0f / 60.0f;

// One entry per raise of endDayTimeAction / nextDayTimeAction, with the game time and phase.
struct DayEvent {
  std::string what;
  double at;
  // Read during the raise, so it tells a "next" that begins a Preparation from one that goes
  // straight into Open.
  TimeType phase;
  float timer;
};

class DayLog {
 public:
  // The listeners hold a plain pointer to this log and are never removed, so it must stay in place
  // while the clock can still raise an action.
  explicit DayLog(TimeCircleManager& c) : circle_(c) {
    circle_.endDayTimeAction.Add([this] { Push("end"); });
    circle_.nextDayTimeAction.Add([this] { Push("next"); });
    circle_.closeRestaurantButtonAction.Add([this] { Push("close"); });
  }
  std::vector<DayEvent> events;
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : events) n += e.what == what;
    return n;
  }
  // Searches from the newest entry. The result is null when the action was never raised, which
  // callers rule out first.
  const DayEvent* Last(const std::string& what) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it)
      if (it->what == what) return &*it;
    return nullptr;
  }

 private:
  void Push(const char* what) { events.push_back({what, Time::time, circle_.timeType, circle_.timer}); }
  TimeCircleManager& circle_;
};

// Short days from a really closed café until `days` have ended; the next day is then Open.
void RunShortDays(DayCycleWorld& w, int days) {
  // Only the first day has a Preparation, as the following ones go straight into Open: six days
  // take about 1 + 6 × 2 = 13 game seconds. The lengths stay short afterwards. A failed assertion
  // here leaves this helper only, not the calling test.
  w.circle->preparationDuration = 1;
  w.circle->openDuration = 2;
  w.summary->StartNewDay();
  ASSERT_TRUE(w.StepUntil([&] { return w.summary->currentDay == days; }));
}

}  // namespace

TEST(TimeCircleManagerTest, SceneStartsReallyClosedWithNothingStored) {
  DayCycleWorld w(kFrame);
  w.Step(3);
  EXPECT_EQ(w.circle->timeType, TimeType::Close);
  EXPECT_TRUE(w.circle->isRealClose);
  EXPECT_FALSE(w.circle->isTiming);
  EXPECT_EQ(w.circle->closeRestaurantButtonDuration, 0);
  EXPECT_EQ(w.circle->preparationDuration, 30);
  EXPECT_EQ(w.circle->openDuration, 600);
  EXPECT_EQ(w.circle->opening_streak_limit, 7);
}

TEST(TimeCircleManagerTest, BackdropMovesAtEachQuarterExactlyOnce) {
  DayCycleWorld w(kFrame);
  w.background->currentTimePeriod = TimePeriod::Dawn;  // as after a new game
  w.summary->StartNewDay();
  ASSERT_EQ(w.circle->timeType, TimeType::Preparation);
  EXPECT_FALSE(w.customers->isSpawnTiming);
  // Emptied before Preparation is stepped, so the list compared below also proves that Preparation
  // itself moves nothing.
  w.Take();
  ASSERT_TRUE(w.StepUntilPhase(TimeType::Open));
  EXPECT_EQ(w.circle->timer, 600);
  EXPECT_TRUE(w.customers->isSpawnTiming) << "customers are timed from the start of Open";
  // Run the whole Open phase up to the frame that ends it.
  ASSERT_TRUE(w.StepUntil([&] { return !(w.circle->timer > 0); }));
  EXPECT_EQ(w.Take(), (Transcript{"BackgroundManager: Day", "BackgroundManager: Dusk", "BackgroundManager: Night"}));
  // The quarter marks of 600 s. A change must be seen on the first frame below its mark: for 450
  // the timer then lies between about 449.983 and 450. The extra 1% absorbs rounding in the float
  // countdown.
  const float limits[] = {450, 300, 150};
  ASSERT_EQ(w.periods->changes.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(w.periods->changes[i].second, limits[i]);
    EXPECT_GE(w.periods->changes[i].second, limits[i] - kFrame * 1.01f);
  }
  // The loop stopped on the frame that took the timer to zero or below; the day is counted one
  // frame later.
  EXPECT_EQ(w.summary->currentDay, 0);
}

TEST(TimeCircleManagerTest, CloseDuringOpenResumesWithTheTimeLeftAfterAFullPreparation) {
  DayCycleWorld w(kFrame);
  w.transition->inAnimationDuration = 0.5f;
  w.summary->StartNewDay();
  ASSERT_TRUE(w.StepUntilPhase(TimeType::Open));
  ASSERT_TRUE(w.StepUntil([&] { return w.circle->timer <= 200; }));
  // What the close clears: a customer and an employee inside, a reserved egg, a group waiting on
  // the board, a table calling for its order.
  CustomerBehavior& guest = w.CustomerInside("Guest");
  CharacterWorkBehavior& cook = w.EmployeeInside("Cook");
  w.inventory->ReserveIngredient(AssetDatabase::Get<MenuData>("FriedEgg"));
  ASSERT_EQ(w.Eggs(), 19);
  w.work->AddReceiveList(w.work->NewCustomerGroup());
  w.table->callForOrderFood = true;
  size_t insideAtRefund = 0;
  bool clearedBeforeTheClock = false;
  // Sampled inside the raise: 1 means the guest was still in the café when the stock was refunded.
  w.inventory->updateAvailableMenu.Add([&] { insideAtRefund = w.customers->activeCustomer.size(); });
  w.circle->closeRestaurantButtonAction.Add([&] {
    // Evaluated while the clock raises its close, because afterwards everything is cleared and the
    // order can no longer be told. isOpenRestaurant must still be true at this moment and turns
    // false later.
    clearedBeforeTheClock = w.customers->activeCustomer.empty() && w.employees->activeEmployeesList.empty() &&
                            w.work->receiveList.empty() && !w.table->callForOrderFood && w.Eggs() == 20 &&
                            w.customers->isOpenRestaurant;
  });
  w.Take();

  // The HUD's Close: nothing changes until the screen is covered.
  w.summary->CloseRestaurant(true);
  EXPECT_TRUE(w.summary->isClosingRestaurant);
  const float atClose = w.circle->timer;
  // Ten frames are about 0.17 s, well inside the 0.5 s cover, so the clock must still be counting
  // down.
  w.Step(10);
  EXPECT_EQ(w.circle->timeType, TimeType::Open);
  EXPECT_TRUE(w.customers->isOpenRestaurant);
  EXPECT_LT(w.circle->timer, atClose);
  ASSERT_TRUE(w.StepUntil([&] { return !w.summary->isClosingRestaurant; }));
  EXPECT_EQ(w.Take(),
            (Transcript{"InventoryManager.updateAvailableMenu", "TimeCircleManager.closeRestaurantButtonAction"}));
  EXPECT_EQ(insideAtRefund, 1u) << "the stock is refunded first";
  EXPECT_TRUE(clearedBeforeTheClock) << "customers, board, furniture and employees are cleared before the clock closes";
  EXPECT_FALSE(w.customers->isOpenRestaurant);
  EXPECT_FALSE(guest.gameObject().activeSelf());
  EXPECT_FALSE(cook.gameObject().activeSelf());
  EXPECT_NE(std::find(w.employees->employeePooling.begin(), w.employees->employeePooling.end(), Ref<CharacterWorkBehavior>(&cook)),
            w.employees->employeePooling.end());
  EXPECT_EQ(w.circle->timeType, TimeType::Close);
  EXPECT_TRUE(w.circle->isRealClose);
  EXPECT_FALSE(w.circle->isTiming);
  EXPECT_FALSE(w.work->isCanAddWorkToEmployee);
  const float stored = w.circle->closeRestaurantButtonDuration;
  // The time left is taken when the screen is covered, not at the click: a close at 200 s stores
  // about 199.5.
  EXPECT_NEAR(stored, atClose - 0.5f, 2.5 * kFrame);
  EXPECT_EQ(w.background->currentTimePeriod, TimePeriod::Dusk);

  // The Open button: a full Preparation, then an Open phase of the stored length.
  w.periods->changes.clear();
  w.summary->StartNewDay();
  EXPECT_EQ(w.circle->timeType, TimeType::Preparation);
  EXPECT_TRUE(w.work->isCanAddWorkToEmployee);
  const double prepStart = Time::time;
  ASSERT_TRUE(w.StepUntilPhase(TimeType::Open));
  EXPECT_NEAR(Time::time - prepStart, 30, 2.5 * kFrame);
  EXPECT_EQ(w.circle->timer, stored);
  // The stored length is used once. Zero means nothing is stored, and the next Open then gets the
  // full openDuration.
  EXPECT_EQ(w.circle->closeRestaurantButtonDuration, 0);
  const double openStart = Time::time;
  ASSERT_TRUE(w.StepUntil([&] { return !(w.circle->timer > 0); }));
  EXPECT_NEAR(Time::time - openStart, stored, 2.5 * kFrame);
  EXPECT_EQ(w.summary->currentDay, 0);
  ASSERT_EQ(w.periods->changes.size(), 1u);  // stays Dusk until below 150 s, and no new season is drawn
  EXPECT_EQ(w.periods->changes[0].first, TimePeriod::Night);
  EXPECT_LT(w.periods->changes[0].second, 150);
  w.Step();
  EXPECT_EQ(w.summary->currentDay, 1);
}

TEST(TimeCircleManagerTest, CloseDuringPreparationForgetsTheStoredOpenTime) {
  DayCycleWorld w(kFrame);
  w.summary->StartNewDay();
  ASSERT_TRUE(w.StepUntilPhase(TimeType::Open));
  ASSERT_TRUE(w.StepUntil([&] { return w.circle->timer <= 200; }));
  // With false there is no transition: the stored time can be read at once, with no frame stepped.
  w.summary->CloseRestaurant(false);
  ASSERT_GT(w.circle->closeRestaurantButtonDuration, 0);

  w.summary->StartNewDay();
  w.StepSeconds(5);
  ASSERT_EQ(w.circle->timeType, TimeType::Preparation);
  w.summary->CloseRestaurant(false);
  // The roughly 200 s kept by the first close are dropped here, so the Open phase below lasts the
  // full 600.
  EXPECT_EQ(w.circle->closeRestaurantButtonDuration, 0);

  w.summary->StartNewDay();
  ASSERT_TRUE(w.StepUntilPhase(TimeType::Open));
  EXPECT_EQ(w.circle->timer, 600);
}

// The seventh completed day in a row closes the café at the transition's midpoint and starts
// a Preparation 0.5 s after the day ended, or 1 s when the midpoint comes later, or at the
// close itself when it comes later still (slow transition, high time scale).
struct StreakCase {
  const char* name;
  float coverSeconds;  // real seconds until the transition covers the screen
  float timeScale;
  double restartAfter;  // game seconds from the seventh day's end to the Preparation
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in StreakCase's namespace;
// without it failures would print the parameter as raw bytes.
void PrintTo(const StreakCase& c, std::ostream* os) { *os << c.name; }

class StreakLimitTest : public ::testing::TestWithParam<StreakCase>, public DayCycleWorld {
 protected:
  StreakLimitTest() : DayCycleWorld(kFrame) {}
  DayCycleWorld& w = *this;  // the world this fixture is, by its old name
};

TEST_P(StreakLimitTest, ClosesAtTheMidpointAndRestartsWithTheInterruptedDay) {
  const StreakCase& c = GetParam();
  Save::SaveSystem::IsShowDebug = true;
  LogCapture log;
  w.circle->preparationDuration = 1;
  // Long enough for the slowest cases: the close comes 1.6 s into the eighth day and still leaves
  // 2.4 s to store.
  w.circle->openDuration = 4;
  w.transition->inAnimationDuration = c.coverSeconds;
  Time::timeScale = c.timeScale;
  DayLog days(*w.circle);
  w.summary->StartNewDay();

  ASSERT_TRUE(w.StepUntil([&] { return days.Count("end") == 7; }));
  const DayEvent seventhEnd = *days.Last("end");
  const DayEvent* next = days.Last("next");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->phase, TimeType::Open);  // the next day has started at once
  EXPECT_EQ(days.Count("close"), 0);
  EXPECT_TRUE(w.summary->isClosingRestaurant);
  EXPECT_EQ(w.circle->opening_streak, 7);

  ASSERT_TRUE(w.StepUntil([&] { return w.circle->timeType == TimeType::Preparation; }, 2000));
  const DayEvent* close = days.Last("close");
  ASSERT_NE(close, nullptr);
  const DayEvent* prep = days.Last("next");
  ASSERT_EQ(prep->phase, TimeType::Preparation);
  const double frame = kFrame * c.timeScale;
  EXPECT_NEAR(prep->at - seventhEnd.at, c.restartAfter, 2.5 * frame);
  // The cover runs in real time and the clock in game time, hence the factor: 0.4 real seconds at
  // scale 4 are 1.6 game seconds.
  EXPECT_NEAR(close->at - seventhEnd.at, c.coverSeconds * c.timeScale, 2.5 * frame);
  const float stored = w.circle->closeRestaurantButtonDuration;
  EXPECT_NEAR(stored, 4 - (close->at - seventhEnd.at), 2.5 * frame);
  EXPECT_EQ(w.circle->opening_streak, 0);
  EXPECT_FALSE(w.circle->auto_reopen);

  ASSERT_TRUE(w.StepUntilPhase(TimeType::Open));
  EXPECT_NEAR(Time::time - prep->at, 1, 2.5 * frame);
  EXPECT_EQ(w.circle->timer, stored);
  EXPECT_EQ(log.Count("Restart Zeve"), 1);
  EXPECT_EQ(days.Count("close"), 1);
  // The eighth day was interrupted and has only resumed, so it is not counted yet.
  EXPECT_EQ(w.summary->currentDay, 7);
}

// Covered at 0.3 s, the restart waits for the 0.5 s mark; covered at 0.7 s, it waits for the 1 s
// mark; at 1.6 s both marks have passed and the close itself restarts. The stored Open time is 4
// less the cover in game seconds: 3.7, 3.3, 2.4 and 2.4.
INSTANTIATE_TEST_SUITE_P(Timings, StreakLimitTest,
                         ::testing::Values(StreakCase{"CoveredWithinHalfASecond", 0.3f, 1, 0.5},
                                           StreakCase{"CoveredWithinOneSecond", 0.7f, 1, 1.0},
                                           StreakCase{"CoveredAfterOneSecond", 1.6f, 1, 1.6},
                                           StreakCase{"UnscaledTransitionAtTimeScaleFour", 0.4f, 4, 1.6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeCircleManagerTest, PlayersCloseResetsTheStreak) {
  DayCycleWorld w(kFrame);
  DayLog days(*w.circle);
  RunShortDays(w, 6);
  EXPECT_EQ(w.circle->opening_streak, 6);
  w.summary->CloseRestaurant(false);
  EXPECT_EQ(w.circle->opening_streak, 0);
  w.summary->StartNewDay();

  // The log also holds the first six ends, so 12 means six more days since the close, one short of
  // the limit. Without the reset the seventh end would already have closed the café; with it, the
  // 13th does.
  ASSERT_TRUE(w.StepUntil([&] { return days.Count("end") == 12; }));
  EXPECT_FALSE(w.summary->isClosingRestaurant);
  EXPECT_EQ(days.Count("close"), 1);
  ASSERT_TRUE(w.StepUntil([&] { return days.Count("end") == 13; }));
  EXPECT_TRUE(w.summary->isClosingRestaurant);
  ASSERT_TRUE(w.StepUntil([&] { return days.Count("close") == 2; }, 600));
}

// Closes that come faster than the transition covers the screen leave one listener of the
// manager's, and it goes with the manager.
TEST(TimeCircleManagerTest, LateCloseListenerIsKeptOnceAndLeavesWithTheManager) {
  DayCycleWorld w(kFrame);
  w.transition->inAnimationDuration = 100;
  // One below the limit, so the first finish already asks for a close. With 100 s of cover none of
  // the three closes reaches its midpoint, so one listener added per close would pile up to three.
  w.circle->opening_streak = w.circle->opening_streak_limit - 1;
  w.circle->FinishOpenTime();
  w.circle->FinishOpenTime();
  w.circle->FinishOpenTime();
  // Taking the difference of two counts leaves other listeners on the transition out of it. The
  // step lets the destruction take effect before the second count.
  const size_t withManager = w.transition->onTransitionInEnd.Count();
  Object::Destroy(&w.circle->gameObject());
  w.Step();
  EXPECT_EQ(withManager - w.transition->onTransitionInEnd.Count(), 1u);
}

TEST(TimeCircleManagerTest, ZeroCrossingFrameStillTurnsTheHandAndTheDayEndsOnTheNext) {
  DayCycleWorld w(kFrame);
  w.summary->StartNewDay();
  w.summary->StartNewDay();  // no longer really closed: straight into Open
  ASSERT_EQ(w.circle->timeType, TimeType::Open);
  // Less than one frame, so the step takes the timer past zero to about -0.0067.
  w.circle->timer = 0.01f;
  w.Step();
  EXPECT_LT(w.circle->timer, 0);
  EXPECT_EQ(w.circle->timeType, TimeType::Open);
  // The hand goes from 90 at 600 s through 0 at 300 s to -90 at zero. The timer is not clamped
  // first, so here the hand stands just past the end, at about -90.002.
  EXPECT_FLOAT_EQ(w.dayCircle->transform().localRotationZ, w.circle->timer * 180 / 600 - 90);
  EXPECT_EQ(w.background->currentTimePeriod, TimePeriod::Night);
  EXPECT_EQ(w.summary->currentDay, 0);
  w.Step();
  EXPECT_EQ(w.summary->currentDay, 1);
  EXPECT_FLOAT_EQ(w.dayCircle->transform().localRotationZ, 90) << "the next day's hand, not turned on the day's last frame";
}

// A day's dial stands at the start while the day is prepared, whatever it showed before: the
// end of the last day, a new café's empty clock or the twelve o'clock of a fresh scene.
TEST(TimeCircleManagerTest, APreparedDaysHandStandsAtTheStart) {
  for (float before : {-90.0f, 0.0f, 37.0f}) {
    DayCycleWorld w(kFrame);
    w.dayCircle->transform().localRotationZ = before;
    w.summary->StartNewDay();
    ASSERT_EQ(w.circle->timeType, TimeType::Preparation);
    w.StepSeconds(5);
    EXPECT_FLOAT_EQ(w.dayCircle->transform().localRotationZ, 90) << "from " << before;
  }
}

TEST(TimeCircleManagerTest, PreparationLeavesTheHandAndTheBackdropAlone) {
  DayCycleWorld w(kFrame);
  w.summary->StartNewDay();
  // A value the dial would not show by itself at this point, set after the day's start, so a write
  // during Preparation would be noticed.
  w.dayCircle->transform().localRotationZ = 12;
  w.Take();
  w.StepSeconds(29);
  EXPECT_EQ(w.circle->timeType, TimeType::Preparation);
  EXPECT_FLOAT_EQ(w.dayCircle->transform().localRotationZ, 12);
  EXPECT_TRUE(w.Take().empty());
}

TEST(TimeCircleManagerTest, TimePeriodListWithoutFourEntriesIsReportedAndSkipped) {
  for (size_t size : {0u, 3u, 5u}) {
    SCOPED_TRACE(size);
    LogCapture log;
    DayCycleWorld w(kFrame);
    w.circle->openDuration = 4;
    w.circle->preparationDuration = 0.5f;
    w.background->timePeriodList.assign(size, TimePeriod::Dusk);
    // Asks for the spare capacity to go, so that an index past the end would leave the allocation
    // instead of reading an old entry.
    w.background->timePeriodList.shrink_to_fit();
    w.Step();
    EXPECT_EQ(log.Count("timePeriodList holds " + std::to_string(size) + " entries"), 1);
    w.summary->StartNewDay();
    ASSERT_TRUE(w.StepUntilPhase(TimeType::Open));
    ASSERT_TRUE(w.StepUntil([&] { return !(w.circle->timer > 0); }));
    EXPECT_TRUE(w.periods->changes.empty());
    // Still the single report from the first frame: a whole Open phase must not repeat it.
    EXPECT_EQ(log.Count("timePeriodList"), 1);
  }
}

TEST(TimeCircleManagerTest, NewGameClosesWithNothingStoredAndKeepsTheStreak) {
  DayCycleWorld w(kFrame);
  RunShortDays(w, 2);
  w.circle->closeRestaurantButtonDuration = 1;
  w.circle->SetTimeCircleNewGame();
  EXPECT_EQ(w.circle->timeType, TimeType::Close);
  EXPECT_TRUE(w.circle->isRealClose);
  EXPECT_FALSE(w.circle->isTiming);
  EXPECT_EQ(w.circle->closeRestaurantButtonDuration, 0);
  EXPECT_EQ(w.circle->opening_streak, 2);
  // Longer than a short Preparation and Open together, so a clock still running would have ended
  // another day.
  w.StepSeconds(5);
  EXPECT_EQ(w.summary->currentDay, 2);
}

TEST(TimeCircleManagerTest, NegativeTimeScaleIsRefused) {
  DayCycleWorld w(kFrame);
  LogCapture log;
  w.circle->SetTimeScale(2);
  EXPECT_EQ(Time::timeScale, 2);
  w.circle->SetTimeScale(-1);
  // NaN needs its own case because it compares false with everything, so a plain test for below
  // zero would let it through.
  w.circle->SetTimeScale(std::nanf(""));
  EXPECT_EQ(Time::timeScale, 2);
  EXPECT_EQ(log.Count("is not a time scale"), 2);
}

TEST(TimeCircleManagerTest, ALoadedCafeStartsReallyClosedWhateverItsPhaseWhenSaved) {
  DayCycleWorld w(kFrame);
  RunShortDays(w, 2);
  ASSERT_EQ(w.circle->timeType, TimeType::Open);
  w.saves->Save(false);  // as the quit save does while the café is open

  // Builds every manager anew and loads the slot on its first frame. The pointers in w now lead to
  // new objects, so nothing fetched before this may be used after it.
  w.Restart();
  EXPECT_EQ(w.summary->currentDay, 2);
  EXPECT_EQ(w.circle->timeType, TimeType::Close);
  EXPECT_TRUE(w.circle->isRealClose);
  EXPECT_FALSE(w.circle->isTiming);
  EXPECT_EQ(w.circle->closeRestaurantButtonDuration, 0);
  w.summary->StartNewDay();
  EXPECT_EQ(w.circle->timeType, TimeType::Preparation);
}
