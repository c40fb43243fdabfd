/*
 * Runs the café's day as a countdown: while isTiming is set, Update takes frame time off timer,
 * and a timer that has run out moves the phase on. Preparation passes straight to Open here, but
 * the end of Open goes through DailyTotalSummaryManager, which calls back into
 * SetStartPreparationDuration and CloseRestaurant. Writes around those calls are therefore
 * order-sensitive, because phase, timer and isTiming may have changed when they return. A full
 * streak adds a forced close and an automatic restart, shared by a routine and a transition
 * listener.
 */
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"

#include <cmath>
#include <string>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/TimeScale.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Transition/TransitionUI.h"
#include "Scripts/Utilities/Helper/RequireInstance.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

ZEVE_REGISTER_COMPONENT(TimeCircleManager);

using DailyTotalSummary::DailyTotalSummaryManager;

namespace {
constexpr std::size_t kTimePeriodCount = 4;

DailyTotalSummaryManager* Summary(const char* step) {
  return RequireInstance<DailyTotalSummaryManager>("TimeCircleManager", step);
}
}  // namespace

void TimeCircleManager::Awake() {
  Singleton::Awake();
  timeType = TimeType::Close;
  isRealClose = true;
  closeRestaurantButtonDuration = 0;
  // A phase of no length would end in the frame it starts: the day would never be a day.
  auto check = [](float& duration, float fallback, const char* name) {
    // Infinity is refused along with NaN, zero and negatives: a countdown from it would never run
    // out.
    if (std::isfinite(duration) && duration > 0) return;
    zeve::Log::Error(std::string("TimeCircleManager: ") + name + " " + std::to_string(duration) +
                     " is not a positive number of seconds; using " + std::to_string(fallback));
    duration = fallback;
  };
  check(preparationDuration, kDefaultPreparationDuration, "preparationDuration");
  check(openDuration, kDefaultOpenDuration, "openDuration");
}

void TimeCircleManager::OnDestroy() {
  Singleton::OnDestroy();
  lateClose_.Reset();
}

void TimeCircleManager::Start() {
  if (BackgroundManager* background = BackgroundManager::Instance;
      background && background->timePeriodList.size() != kTimePeriodCount)
    zeve::Log::Error("TimeCircleManager: BackgroundManager.timePeriodList holds " +
                     std::to_string(background->timePeriodList.size()) +
                     " entries, it needs 4 (one per quarter of the Open phase); the time of day will not change");
}

void TimeCircleManager::Update() {
  ChangeTimer();
  // The engine has already rendered this frame; this only hands out what the countdown queued.
  zeve::RenderAudioFrame();
}

void TimeCircleManager::ChangeTimer() {
  if (!isTiming) return;
  // The negated test also ends the phase for a NaN timer, for which timer <= 0 would be false. The
  // return below leaves a freshly set timer whole until the next frame.
  if (!(timer > 0)) {
    if (timeType == TimeType::Open)
      FinishOpenTime();
    else if (timeType == TimeType::Preparation)
      FinishPreparationTime();
    return;
  }
  timer -= zeve::Time::deltaTime;
  if (timeType != TimeType::Open) return;
  SetDayCircleUI();
  PickTimeOfDay();
}

void TimeCircleManager::PickTimeOfDay() {
  BackgroundManager* background = BackgroundManager::Instance;
  if (!background || background->timePeriodList.size() != kTimePeriodCount) return;
  const auto& list = background->timePeriodList;
  const float t = timer;
  const float d = openDuration;
  // The smallest limit is tested first, since a timer under a quarter is also under the other two.
  // With openDuration 600, 449 seconds left picks list[1], 299 list[2] and 149 list[3]; from 450
  // up nothing is requested.
  if (t < d * 0.25f)
    background->PlayChangeBackground(list[3]);
  else if (t < d * 0.5f)
    background->PlayChangeBackground(list[2]);
  else if (t < d * 0.75f)
    background->PlayChangeBackground(list[1]);
}

void TimeCircleManager::SetDayCircleUI() {
  if (UIPhone* phone = UIPhone::Instance)
    if (DayCircleUI* circle = phone->dayCircleUI.get()) circle->HalfCircleTimer(timer, openDuration);
}

void TimeCircleManager::SetStartPreparationDuration() {
  if (MenuManager* menu = MenuManager::Instance) menu->SetAllMenu();
  float duration;
  // Days that follow on without a close find isRealClose false and skip Preparation.
  if (isRealClose) {
    // The dial shows the whole day ahead while it is prepared, not where the last one (or an
    // earlier café behind the title) left it.
    if (UIPhone* phone = UIPhone::Instance)
      if (DayCircleUI* circle = phone->dayCircleUI.get()) circle->ResetHandClock();
    if (EmployeeManager* employees = EmployeeManager::Instance) employees->StartTimerSpawnEmployee();
    if (WorkManager* work = WorkManager::Instance) work->isCanAddWorkToEmployee = true;
    timeType = TimeType::Preparation;
    duration = preparationDuration;
  } else {
    if (BackgroundManager* background = BackgroundManager::Instance) background->RandomSeason();
    if (UIPhone* phone = UIPhone::Instance)
      if (DayCircleUI* circle = phone->dayCircleUI.get()) circle->ResetHandClock();
    if (CustomerManager* customers = CustomerManager::Instance) customers->SetTimerToSpawnCustomer();
    timeType = TimeType::Open;
    duration = openDuration;
  }
  isTiming = true;
  isRealClose = false;
  timer = duration;
}

void TimeCircleManager::FinishPreparationTime() {
  timeType = TimeType::Open;
  // Closed with 200 of 600 seconds left, the day reopens at 200, so the hand and the backdrop
  // carry on from there.
  if (closeRestaurantButtonDuration > 0) {
    // The interrupted day resumes with the open time it had left.
    timer = closeRestaurantButtonDuration;
    closeRestaurantButtonDuration = 0;
  } else {
    timer = openDuration;
  }
  if (CustomerManager* customers = CustomerManager::Instance) customers->SetTimerToSpawnCustomer();
}

void TimeCircleManager::FinishOpenTime() {
  // Both writes come before EndDay because it can start the next day, which sets Open and isTiming
  // again; made afterwards, they would stop that new day.
  timeType = TimeType::Close;
  isTiming = false;
  DailyTotalSummaryManager* summary = Summary("ending the day");
  if (summary) summary->EndDay();
  opening_streak += 1;
  // With the limit at 7, the seventh finished Open phase goes on to the forced close. The streak
  // returns to 0 in CloseRestaurant, not here.
  if (opening_streak < opening_streak_limit || !summary) return;

  summary->CloseRestaurant(true);
  if (summary->isClosingRestaurant && TransitionUI::Instance) {
    // Runs right after the close steps, once the screen is covered: a close that comes after
    // both checks of the restart routine restarts the day from here.
    // One pending listener per manager, however many closes come before the screen is covered.
    zeve::Ref<TimeCircleManager> self(this);
    lateClose_ = TransitionUI::Instance->onTransitionInEnd.Subscribe([self] {
      if (self) self->RestartAfterLateClose();
    });
  }
  StartCoroutine(StartNewDayDelay());
  auto_reopen = true;
}

// Looks for the closed café twice. If the close steps ran 0.3 seconds in, the first check starts
// the day; at 0.8 the second does; after both, RestartAfterLateClose takes over. Whichever makes
// the attempt clears auto_reopen, so the others do nothing.
zeve::Routine TimeCircleManager::StartNewDayDelay() {
  restartChecksDone_ = false;
  co_await zeve::WaitForSeconds{0.5f};
  if (timeType == TimeType::Close) {
    if (DailyTotalSummaryManager* summary = Summary("the automatic restart")) summary->StartNewDay();
    auto_reopen = false;
  } else {
    auto_reopen = true;
  }
  if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("Restart Zeve");
  co_await zeve::WaitForSeconds{0.5f};
  if (auto_reopen && timeType == TimeType::Close) {
    if (DailyTotalSummaryManager* summary = Summary("the automatic restart")) summary->StartNewDay();
    auto_reopen = false;
  }
  restartChecksDone_ = true;
}

void TimeCircleManager::RestartAfterLateClose() {
  // While the routine still has a check ahead, the restart is left to it.
  if (!restartChecksDone_ || !auto_reopen || timeType != TimeType::Close) return;
  auto_reopen = false;
  if (DailyTotalSummaryManager* summary = Summary("the automatic restart")) summary->StartNewDay();
}

void TimeCircleManager::CloseRestaurant() {
  isTiming = false;
  // Read before timeType changes, as the phase decides whether timer means open time left. A timer
  // already at or below zero counts as none in FinishPreparationTime.
  closeRestaurantButtonDuration = timeType == TimeType::Open ? timer : 0;
  timeType = TimeType::Close;
  isRealClose = true;
  closeRestaurantButtonAction.Invoke();
  opening_streak = 0;
}

void TimeCircleManager::SetTimeCircleNewGame() {
  timeType = TimeType::Close;
  isTiming = false;
  isRealClose = true;
  closeRestaurantButtonDuration = 0;
}

void TimeCircleManager::SetTimeScale(float time) {
  // The negated test turns NaN away along with negative values.
  if (!(time >= 0)) {
    zeve::Log::Error("TimeCircleManager.SetTimeScale: " + std::to_string(time) +
                     " is not a time scale (use 0 or more); the time scale stays " +
                     std::to_string(zeve::Time::timeScale));
    return;
  }
  zeve::TimeScale::Request(kTimeScaleRequest, time);
}
