// The focus timer: its countdown on game time, what a finished stage pays, the cycle, its saved
// settings as outside input, and the outside panel's slide.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Engine/Core/TimeScale.h"
#include "Engine/UI/InputField.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/UI/CustomUI/LongClickButton.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroSetTime.h"
#include "Engine/UI/Text.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Inventory/EconomyWorld.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/PomodoroData.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroOutMenuUI.h"
#include "Scripts/UI/Phone/Pomodoro/PomodoroUI.h"

namespace zeve::test {
namespace {

// The asset lists no fields, so the timer keeps the values PomodoroData itself starts with; the
// tests count on 300 s for the plain countdown.
constexpr const char* kTimerAsset = R"({"assets": [{"type": "PomodoroData", "name": "Timer", "fields": {}}]})";

// One face's elements as the scene gives them.
struct FaceNodes {
  // The pointers are filled by Build and refer to objects that belong to the world, so they are
  // valid only as long as it lives.
  Text* current = nullptr;
  Text* reward = nullptr;
  Text* status = nullptr;
  GameObject* clockPage = nullptr;
  GameObject* rewardPage = nullptr;
  GameObject* start = nullptr;
  GameObject* pause = nullptr;

  // A template, because the widget and the outside panel are unrelated types that share these
  // field names. Each element is stored twice, in the owner for the code under test and here for
  // the checks.
  template <class Owner>
  void Build(TestWorld& w, Owner& owner, GameObject& root) {
    auto node = [&](const char* name) -> GameObject& {
      GameObject& go = w.Create(name, &root);
      RectTransform::Ensure(go);
      return go;
    };
    owner.currentTimeText = current = &node("Time").template AddComponent<Text>();
    owner.rewardText = reward = &node("Stars").template AddComponent<Text>();
    owner.pomodoroStatusText = status = &node("Stage").template AddComponent<Text>();
    owner.timerClockPage = clockPage = &node("ClockPage");
    owner.rewardPage = rewardPage = &node("RewardPage");
    start = &node("Start");
    owner.startButton = &start->template AddComponent<CustomButton>();
    owner.pauseButtonObject = pause = &node("Pause");
    pause->template AddComponent<CustomButton>();
    // Short, distinct labels let the tests compare whole status texts such as Focus#1 and Rest#3.
    owner.pomodoroStatusString = std::string("Focus");
    owner.shortRestStatusString = std::string("Rest");
    owner.longRestStatusString = std::string("LongRest");
  }
};

// Joins the economy world to a timer widget and its outside panel, linked in both directions. The
// widget's elements are in widget and the panel's in mirror, and the tests compare the two to see
// that both faces follow one timer.
class TimerWorld : public econtest::EconomyWorld {
 public:
  TimerWorld() {
    Audio();
    Catalogue("timer", kTimerAsset);
    Manager<SonavoPlaySound>();
    inventory->inventorySO = A<InventorySO>("Inventory");
    // Records each payment separately, a payment of 0 included, so {0} and an empty list mean
    // different things in the checks.
    inventory->getStar.Add([this](int amount) { paid.push_back(amount); });
    GameObject& widgetGo = Create("Widget");
    RectTransform::Ensure(widgetGo);
    timer = &widgetGo.AddComponent<PomodoroUI>();
    timer->pomodoroDataSO = A<PomodoroData>("Timer");
    widget.Build(*this, *timer, widgetGo);
    GameObject& outsideGo = Create("Outside");
    RectTransform::Ensure(outsideGo);
    outside = &outsideGo.AddComponent<PomodoroOutMenuUI>();
    GameObject& panelGo = Create("Panel", &outsideGo);
    outside->timerPanel = &RectTransform::Ensure(panelGo);
    GameObject& openGo = Create("OpenMarker", &outsideGo);
    RectTransform& open = RectTransform::Ensure(openGo);
    // The markers stand at -150 and 150, so the sign of the panel's x tells which end of the slide
    // it is nearer to.
    open.SetAnchoredPosition({-150, 0});
    outside->openPositionTransform = &open;
    GameObject& closedGo = Create("ClosedMarker", &outsideGo);
    RectTransform& closed = RectTransform::Ensure(closedGo);
    closed.SetAnchoredPosition({150, 0});
    outside->closePositionTransform = &closed;
    outside->pomodoroUI = timer;
    mirror.Build(*this, *outside, panelGo);
    timer->pomodoroOutMenuUI = outside;
    // One frame runs with all the links in place before SetToDefault loads the duration and writes
    // it to both faces.
    Step();
    timer->SetToDefault();
  }
  PomodoroData& data() { return timer->Data(); }
  // Sums the posts of all five alarm sounds, so the count does not depend on which alarm is
  // selected.
  int Alarms() const {
    int n = 0;
    for (const char* name : {"AnalogueAlarm", "DigitalAlarm", "Bell", "Chicken", "Cow"})
      n += Posts(std::string("Play_Pomodoro_") + name);
    return n;
  }
  // Frames until the timer stops or the seconds run out.
  void RunUntilStopped(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && timer->isTimer; ++i) Step();
  }
  // Pairs each world frame with one UpdateTimer call. Step alone is used where only the panel's
  // slide has to move on.
  void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Step();
      timer->UpdateTimer();  // the phone's tick
    }
  }
  // Converts seconds to whole frames at 60 per second, so 1.2 s becomes 72 frames and 3.1 s
  // becomes 186.
  void TickSeconds(float seconds) { Tick(static_cast<int>(std::lround(seconds * 60))); }
  // Frames until the time left reaches zero (its end is seen on the next one).
  // Long stages go in quarter-second frames.
  void TickToZero(float frame = 1.0f / 60.0f) {
    // The cap ends the loop even if the countdown stands still, for example at a time scale of 0.
    // With quarter-second frames a 1500 s stage takes about 6000 frames instead of 90000.
    for (int i = 0; i < 400000 && timer->timer > 0; ++i) {
      Runtime::Step(frame);
      timer->UpdateTimer();
    }
  }

  PomodoroUI* timer = nullptr;
  PomodoroOutMenuUI* outside = nullptr;
  FaceNodes widget, mirror;
  std::vector<int> paid;
};

int Sum(const std::vector<int>& v) {
  int s = 0;
  for (int x : v) s += x;
  return s;
}

TEST(PomodoroTimeText, WholeSecondsAndEveryHour) {
  // Fractions are cut off, so 299.99 shows 04:59. The hour part appears from 3600 s and does not
  // wrap at a day: 90000 s reads 25:00:00. Negative and NaN input both read 00:00.
  struct Case {
    float seconds;
    const char* text;
  } cases[] = {{300, "05:00"},          {299.99f, "04:59"}, {1500, "25:00"},     {3600, "01:00:00"},
               {86400, "24:00:00"},     {90000, "25:00:00"}, {359999, "99:59:59"}, {-0.01f, "00:00"},
               {std::numeric_limits<float>::quiet_NaN(), "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(PomodoroUI::TimeText(c.seconds), c.text) << c.seconds;
}

TEST(PomodoroTimer, APlainCountdownRingsOnceWaitsAndPaysOnCollect) {
  TimerWorld w;
  PomodoroUI& t = *w.timer;
  EXPECT_EQ(w.widget.current->text(), "05:00");
  EXPECT_EQ(w.widget.reward->text(), "5");
  t.StartTimer();
  EXPECT_TRUE(w.widget.pause->activeSelf());
  EXPECT_FALSE(w.widget.start->activeSelf());
  EXPECT_FALSE(w.mirror.start->activeSelf()) << "both panels swap start for pause";
  // One frame of 1/60 s leaves about 299.98 s, and cutting off the fraction gives 04:59.
  w.Tick();
  EXPECT_EQ(w.widget.current->text(), "04:59") << "the first frame already shows the second going";
  EXPECT_EQ(w.mirror.current->text(), "04:59");

  w.TickToZero();
  EXPECT_FALSE(t.isFinish) << "the end is seen on the frame after zero";
  w.Tick();
  EXPECT_TRUE(t.isFinish);
  EXPECT_FALSE(t.isTimer);
  EXPECT_EQ(w.Alarms(), 1);
  EXPECT_TRUE(w.widget.rewardPage->activeSelf());
  EXPECT_FALSE(w.widget.clockPage->activeSelf());
  EXPECT_TRUE(w.mirror.rewardPage->activeSelf()) << "the outside panel shows the reward page too";
  EXPECT_TRUE(w.paid.empty()) << "a plain countdown pays only on collect";

  // The finished timer has to refuse both calls. Were it to start again, the two seconds of ticks
  // below would run with isTimer set.
  t.StartTimer();
  t.PauseTimer();
  w.Tick(120);
  EXPECT_TRUE(t.isFinish) << "start and pause wait for the collect";
  EXPECT_FALSE(t.isTimer);
  EXPECT_EQ(w.Alarms(), 1) << "the alarm rang once";

  // The second call finds nothing left to collect, so the list holds a single 5, one star for each
  // of the five minutes in 300 s.
  t.CollectReward();
  t.CollectReward();
  EXPECT_EQ(w.paid, std::vector<int>{5});
  EXPECT_FALSE(t.isFinish);
  EXPECT_FALSE(t.isTimer) << "05:00 is loaded stopped";
  EXPECT_EQ(w.widget.current->text(), "05:00");
  EXPECT_TRUE(w.widget.clockPage->activeSelf());
  EXPECT_TRUE(w.widget.start->activeSelf());
}

// Only whole minutes count: 59 s pays 0, 119 s pays 1 and 300 s pays 5. The pause half-way shows
// that the pay comes from the configured duration and not from what was left at the last start.
TEST(PomodoroTimer, PlainStarsFollowTheConfiguredDuration) {
  struct Case {
    float seconds;
    int stars;
  } cases[] = {{59, 0}, {119, 1}, {300, 5}};
  for (const Case& c : cases) {
    TimerWorld w;
    w.data().defaultTime = c.seconds;
    w.timer->SetToDefault();
    w.timer->StartTimer();
    w.TickSeconds(c.seconds / 2);
    w.timer->PauseTimer();
    w.Tick(30);
    w.timer->StartTimer();
    // Half the time is already gone, so ticking the full duration again is certain to pass the
    // end.
    w.TickSeconds(c.seconds);
    ASSERT_TRUE(w.timer->isFinish) << c.seconds;
    w.timer->CollectReward();
    EXPECT_EQ(Sum(w.paid), c.stars) << c.seconds << " s, a pause in between";
  }
}

TEST(PomodoroTimer, ResetReloadsTheDurationAndKeepsRunningOrPaused) {
  for (bool running : {true, false}) {
    TimerWorld w;
    w.timer->StartTimer();
    // Ten seconds leave about 290 on the timer, which makes the 300 after the reset a real reload.
    w.TickSeconds(10);
    if (!running) w.timer->PauseTimer();
    w.timer->ResetTimer();
    EXPECT_FLOAT_EQ(w.timer->timer, 300);
    EXPECT_EQ(w.timer->isTimer, running);
    w.Tick();
    EXPECT_EQ(w.widget.current->text(), running ? "04:59" : "05:00");
  }
}

// Pay is one star a minute: 25 for focus, 5 for a rest and 15 for the long rest. The last round's
// focus leads straight to the long rest, so four rounds make eight stages and one round makes two.
// A round count of 0 runs like 1.
TEST(PomodoroTimer, TheCyclePaysEachStageAndWaitsAfterTheLongRest) {
  struct Case {
    int rounds;
    std::vector<int> pays;
  } cases[] = {{4, {25, 5, 25, 5, 25, 5, 25, 15}}, {1, {25, 15}}, {0, {25, 15}}};
  for (const Case& c : cases) {
    TimerWorld w;
    w.data().isPomodoro = true;
    w.data().maxPomodoroRound = c.rounds;
    w.timer->SetToDefault();
    EXPECT_EQ(w.widget.status->text(), "Focus#1");
    // The timer is started once only. Each later stage up to the long rest has to begin by itself,
    // or the loop below would not reach its end.
    w.timer->StartTimer();
    for (size_t stage = 0; stage < c.pays.size(); ++stage) {
      // A quarter of a second is exact in binary, so these long countdowns gather no rounding
      // error. The extra Tick afterwards is the frame on which the end is seen and paid.
      w.TickToZero(0.25f);
      w.Tick();
    }
    EXPECT_EQ(w.paid, c.pays) << c.rounds << " rounds";
    EXPECT_EQ(w.Alarms(), static_cast<int>(c.pays.size()));
    EXPECT_FALSE(w.timer->isTimer) << "after the long rest the cycle waits";
    EXPECT_EQ(w.timer->pomodoroStage, PomodoroStage::Focus);
    EXPECT_EQ(w.timer->pomodoroRound, 1);
    EXPECT_EQ(w.widget.status->text(), "Focus#1");
    EXPECT_FALSE(w.widget.rewardPage->activeSelf()) << "a cycle shows no reward page";
  }
}

TEST(PomodoroTimer, TheStageLabelNamesTheStageAndRound) {
  TimerWorld w;
  w.data().isPomodoro = true;
  w.timer->SetToDefault();
  // Stage and round are written directly, which skips the countdown and tests only the label. The
  // long rest comes once a cycle and shows no round number.
  w.timer->pomodoroStage = PomodoroStage::Rest;
  w.timer->pomodoroRound = 3;
  w.timer->SetCurrentPomodoroStatus();
  EXPECT_EQ(w.widget.status->text(), "Rest#3");
  EXPECT_EQ(w.mirror.status->text(), "Rest#3");
  w.timer->pomodoroStage = PomodoroStage::LongRest;
  w.timer->SetCurrentPomodoroStatus();
  EXPECT_EQ(w.widget.status->text(), "LongRest");
}

TEST(PomodoroTimer, TheTimeScaleRunsTheCountdown) {
  {
    TimerWorld w;
    TimeScale::Request("test", 2);
    w.timer->StartTimer();
    // 150.1 s are 9006 frames, each worth 1/30 s of game time at double speed, so about 300.2 s
    // pass.
    w.TickSeconds(150.1f);
    w.Tick();
    EXPECT_TRUE(w.timer->isFinish) << "300 s at double speed end after 150 s";
    w.timer->CollectReward();
    EXPECT_EQ(w.paid, std::vector<int>{5});
    // The scale is requested through static calls and not through the world, so it is released
    // before the next block builds another timer.
    TimeScale::Release("test");
  }
  {
    TimerWorld w;
    TimeScale::Request("test", 0);
    w.timer->StartTimer();
    // 400 s is longer than the whole countdown, so a timer that ignored the time scale would have
    // finished.
    w.TickSeconds(400);
    EXPECT_FLOAT_EQ(w.timer->timer, 300) << "a stopped game stops the timer";
    EXPECT_TRUE(w.timer->isTimer);
    TimeScale::Release("test");
  }
}

TEST(PomodoroTimer, ANonPositiveStarRatioPaysNothing) {
  TimerWorld w;
  // A ratio of 0 must not be divided by. The collect still reports one payment, of 0 stars.
  w.timer->rewardStarRatio = 0;
  w.data().defaultTime = 2;
  w.timer->SetToDefault();
  w.timer->StartTimer();
  w.TickSeconds(3);
  w.timer->CollectReward();
  EXPECT_EQ(w.paid, std::vector<int>{0});
}

// ---- settings ----

class TimerSettings : public ::testing::Test {
 protected:
  // The save folder and the timer asset are in place before the first frame, and the asset is
  // looked up after it.
  TimerSettings() {
    w.DataFolder().StartUpSaves();
    w.Catalogue("timer", kTimerAsset);
    saves = &w.Manager<Save::SaveSystem>();
    w.Step();
    data = TestWorld::A<PomodoroData>("Timer");
    keys = Save::SaveKeys::KeysOf(Save::SaveName::PomodoroDataSo);
  }
  TestWorld w;
  Save::SaveSystem* saves = nullptr;
  PomodoroData* data = nullptr;
  // The section's keys in their stored order. The tests below use 0 to 3 as the durations and 5 as
  // the alarm index.
  std::vector<std::string> keys;
};

TEST_F(TimerSettings, ANewGameTakesTheFactoryValuesAndSavesSixKeys) {
  // The four durations differ from one another and from the factory values, so two keys swapped
  // between Save and Load would show up below.
  data->defaultTime = 90;
  data->defaultFocusTime = 60;
  data->defaultRestTime = 30;
  data->defaultLongRestTime = 45;
  data->isPomodoro = true;
  data->alarmIndex = 3;
  data->maxPomodoroRound = 2;
  data->Save(false);
  data->NewGameInitData();
  EXPECT_FLOAT_EQ(data->defaultTime, 300);
  EXPECT_FLOAT_EQ(data->defaultFocusTime, 1500);
  EXPECT_FLOAT_EQ(data->defaultRestTime, 300);
  EXPECT_FLOAT_EQ(data->defaultLongRestTime, 900);
  EXPECT_FALSE(data->isPomodoro);
  EXPECT_EQ(data->alarmIndex, 0);
  EXPECT_EQ(data->maxPomodoroRound, 2) << "the cycle length is the asset's, never reset";

  data->Load();
  EXPECT_FLOAT_EQ(data->defaultTime, 90);
  EXPECT_FLOAT_EQ(data->defaultFocusTime, 60);
  EXPECT_FLOAT_EQ(data->defaultRestTime, 30);
  EXPECT_FLOAT_EQ(data->defaultLongRestTime, 45);
  EXPECT_TRUE(data->isPomodoro);
  EXPECT_EQ(data->alarmIndex, 3);
  ASSERT_EQ(keys.size(), 6u);
  EXPECT_EQ(keys[0], "PomodoroData-defaultTime");
}

TEST_F(TimerSettings, ASlotWithoutTheKeysKeepsTheFields) {
  // 77 is not the factory value, so finding it after Load shows that absent keys neither reset nor
  // overwrite a field.
  data->defaultTime = 77;
  data->isPomodoro = true;
  data->Load();
  EXPECT_FLOAT_EQ(data->defaultTime, 77);
  EXPECT_TRUE(data->isPomodoro);
}

TEST_F(TimerSettings, HostileValuesTakeTheFactoryValue) {
  // Accepted durations run from 1 s to 359999 s, which is 99:59:59. The value 0.5 is positive but
  // still too short, and 1e30 is finite but too long.
  struct Case {
    float seconds;
    bool kept;
  } cases[] = {{0, false},    {-5, false}, {std::numeric_limits<float>::quiet_NaN(), false},
               {1e30f, false}, {std::numeric_limits<float>::infinity(), false},
               {1, true},     {359999, true}, {0.5f, false}};
  for (const Case& c : cases) {
    // Going back to the factory values first keeps a duration accepted in one case from reaching
    // the next.
    data->NewGameInitData();
    for (int k = 0; k < 4; ++k) saves->SaveData(keys[k], c.seconds);
    data->Load();
    // The -1 is only a filler: for a refused value the check below compares with the factory entry
    // instead.
    const float want = c.kept ? c.seconds : -1;
    const float got[] = {data->defaultTime, data->defaultFocusTime, data->defaultRestTime, data->defaultLongRestTime};
    const float factory[] = {300, 1500, 300, 900};
    for (int k = 0; k < 4; ++k) EXPECT_FLOAT_EQ(got[k], c.kept ? want : factory[k]) << keys[k] << " = " << c.seconds;
  }
  // There are five alarms, numbered 0 to 4, so 5 is the first index past the end. The last valid
  // one, 4, is checked after the loop.
  for (int alarm : {9, -1, 5}) {
    saves->SaveData(keys[5], alarm);
    data->Load();
    EXPECT_EQ(data->alarmIndex, 0) << alarm;
  }
  saves->SaveData(keys[5], 4);
  data->Load();
  EXPECT_EQ(data->alarmIndex, 4);
}

// ---- the outside panel ----

TEST(PomodoroOutside, SlidesInWhileRunningAndTurnsRoundMidSlide) {
  TimerWorld w;
  PomodoroOutMenuUI& out = *w.outside;
  RectTransform& panel = *out.timerPanel.get();
  // A forced close skips the slide: the panel is hidden and stands at the closed marker at once.
  out.ForceCloseTimerPanel();
  EXPECT_FALSE(panel.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(panel.anchoredPosition().x, 150);

  out.OpenTimerPanel();
  EXPECT_TRUE(out.isMoving);
  EXPECT_TRUE(panel.gameObject().activeSelf());
  // Ten frames are enough to leave the closed marker but not to reach the open one, so the close
  // below really comes in mid-slide.
  w.Step(10);
  const float midway = panel.anchoredPosition().x;
  EXPECT_LT(midway, 150);
  EXPECT_GT(midway, -150);
  out.CloseTimerPanel();  // the phone opened again mid-slide
  w.Step(60);
  EXPECT_FALSE(out.isMoving);
  EXPECT_FALSE(out.isOpen);
  EXPECT_FALSE(panel.gameObject().activeSelf()) << "a slide asked back mid-way goes back";

  out.OpenTimerPanel();
  out.OpenTimerPanel();  // the same way again: nothing new
  w.Step(40);
  EXPECT_TRUE(out.isOpen);
  EXPECT_NEAR(panel.anchoredPosition().x, -150, 0.01f);

  w.timer->StartTimer();
  out.ClickPauseTimer();
  EXPECT_FALSE(w.timer->isTimer);
  EXPECT_TRUE(out.isOpen) << "pausing from the panel keeps it open";
  out.ClickStartTimer();
  EXPECT_TRUE(w.timer->isTimer);

  // SetToDefault closes the panel without a slide, which is why the checks follow with no frame in
  // between.
  w.timer->SetToDefault();  // continue, new game
  EXPECT_FALSE(out.isOpen);
  EXPECT_FALSE(panel.gameObject().activeSelf()) << "a reset removes the panel at once";
}

TEST(PomodoroOutside, APlainEndOutsideShowsTheRewardAndItsCollectPays) {
  TimerWorld w;
  w.data().defaultTime = 3;
  w.timer->SetToDefault();
  w.timer->StartTimer();
  w.outside->OpenTimerPanel();
  // The slide gets 40 frames to finish, so the panel is fully open before the countdown is ticked
  // to its end.
  w.Step(40);
  ASSERT_TRUE(w.outside->isOpen);
  w.TickSeconds(3.1f);
  EXPECT_TRUE(w.timer->isFinish);
  EXPECT_TRUE(w.outside->isOpen) << "the end leaves the panel open";
  EXPECT_TRUE(w.mirror.rewardPage->activeSelf());
  w.outside->ClickCollectReward();
  // 3 s is less than a whole minute, so the collect pays 0 stars, yet the payment is still
  // reported.
  EXPECT_EQ(w.paid, std::vector<int>{0});
  EXPECT_FALSE(w.mirror.rewardPage->activeSelf());
  EXPECT_EQ(w.mirror.current->text(), "00:03");
}

// ---- the set-time panel ----

// The timer with its set-time panel: both tabs' fields, the stage buttons, the minute hold
// buttons and five alarm rows.
class PanelWorld : public TimerWorld {
 public:
  PanelWorld() {
    input = &Manager<Controller::PlayerInputManager>();
    PomodoroUI& t = *timer;
    GameObject& panelGo = Create("SetTime");
    t.setTimePanel = &RectTransform::Ensure(panelGo);
    // Hidden before the first frame, so the set-time panel starts closed, as OpenSetTimePanel
    // expects to find it.
    panelGo.SetActive(false);
    auto node = [&](const char* name) -> GameObject& {
      GameObject& go = Create(name, &panelGo);
      RectTransform::Ensure(go);
      return go;
    };
    auto field = [&](const char* name) { return &node(name).AddComponent<InputField>(); };
    auto button = [&](const char* name) { return &node(name).AddComponent<CustomButton>(); };
    t.hourInputField = hour = field("Hour");
    t.minuteInputField = minute = field("Minute");
    t.secondInputField = second = field("Second");
    t.confirmButton = confirm = button("Confirm");
    t.hourPomodoroInputField = pHour = field("PHour");
    t.minutePomodoroInputField = pMinute = field("PMinute");
    t.secondPomodoroInputField = pSecond = field("PSecond");
    t.confirmPomodoroButton = confirmCycle = button("ConfirmCycle");
    // The order fixes the indices of stageText: 0 is focus, 1 the short rest and 2 the long rest.
    PomodoroPageSetting* settings[] = {&t.pomodoroPageSetting, &t.shortRestPageSetting, &t.longRestPageSetting};
    for (int k = 0; k < 3; ++k) {
      settings[k]->modeButton = button("Mode");
      settings[k]->durationText = stageText[k] = &node("Duration").AddComponent<Text>();
    }
    GameObject& up = node("UpMinute");
    t.upMinutePomodoroButton = &up.AddComponent<CustomButton>();
    // The tap button and the hold button sit on the same object, so one press can act as a tap or
    // as a repeated step.
    t.upMinutePomodoroLongClickButton = upHold = &up.AddComponent<LongClickButton>();
    // A held press steps once every 0.5 s. The hold test works out its times from this value.
    upHold->requiredHoldDuration = 0.5f;
    for (int k = 0; k < 5; ++k) {
      GameObject& row = node("Alarm");
      PomodoroSoundButton& b = row.AddComponent<PomodoroSoundButton>();
      b.pomodoroUI = &t;
      b.markImageObject = &node("Mark");
      rows.push_back(&b);
      t.soundButtonList.push_back(&b);
    }
    // The base class already ran a frame, but the components added here still need one of their
    // own.
    Step();
  }
  // The player selects the field, types and leaves it (which applies it).
  void Type(InputField* f, const std::string& text) {
    // The text is set without a notification, so the value is applied once, by onEndEdit, as when
    // a player leaves the field.
    f->onFocus.Invoke();
    f->SetTextWithoutNotify(text);
    f->onEndEdit.Invoke(text);
  }
  std::string Fields(InputField* a, InputField* b, InputField* c) { return a->text() + ":" + b->text() + ":" + c->text(); }
  // Half a second of frames lets the panel finish opening or closing.
  void Settle() { Step(30); }

  Controller::PlayerInputManager* input = nullptr;
  InputField *hour, *minute, *second, *pHour, *pMinute, *pSecond;
  CustomButton *confirm, *confirmCycle;
  Text* stageText[3] = {};
  LongClickButton* upHold = nullptr;
  std::vector<PomodoroSoundButton*> rows;
};

TEST(PomodoroSetTime, FieldsWrapWithoutCarryAndReadOnlyWholeNumbers) {
  // A value out of range goes to the opposite end and is not taken modulo: 75 minutes become 00,
  // and -5 become 59. Stepping 59 seconds up gives 00 and leaves the 03 minutes alone. Text that
  // is not a number, or a number too long to hold, reads as 0. The unit is 0 for hours, 1 for
  // minutes and 2 for seconds.
  struct Case {
    const char* h;
    const char* m;
    const char* s;
    int unit, step;
    const char* shown;
  } cases[] = {{"00", "75", "00", 1, 0, "00:00:00"},  {"00", "-5", "00", 1, 0, "00:59:00"},
               {"150", "00", "00", 0, 0, "00:00:00"}, {"00", "00", "00", 0, -1, "99:00:00"},
               {"00", "03", "59", 2, 1, "00:03:00"},  {"00", "abc", "00", 1, 0, "00:00:00"},
               {"00", "", "00", 1, 0, "00:00:00"},    {"00", "+5", "00", 1, 0, "00:05:00"},
               {"00", "123456789012345678901234567890", "00", 1, 0, "00:00:00"},
               {"00", "\xEF\xBC\x95", "00", 1, 0, "00:00:00"}};
  PanelWorld w;
  w.timer->OpenSetTimePanel();
  for (const Case& c : cases) {
    w.hour->SetTextWithoutNotify(c.h);
    w.minute->SetTextWithoutNotify(c.m);
    w.second->SetTextWithoutNotify(c.s);
    w.timer->ApplyTimerField(c.unit, c.step);
    // A step of 0 only tidies a field, so all three end up as two digits without a further change
    // of value.
    w.timer->ApplyTimerField(0, 0);
    w.timer->ApplyTimerField(1, 0);
    w.timer->ApplyTimerField(2, 0);
    EXPECT_EQ(w.Fields(w.hour, w.minute, w.second), c.shown) << c.h << ":" << c.m << ":" << c.s;
  }
}

TEST(PomodoroSetTime, ATimerOfZeroCannotBeConfirmedAndOneSecondPaysNothing) {
  PanelWorld w;
  w.timer->OpenSetTimePanel();
  w.Settle();
  EXPECT_EQ(w.Fields(w.hour, w.minute, w.second), "00:05:00") << "opened on the saved duration";
  // The panel opened on 00:05:00, so a zero in the minutes leaves a total of zero.
  w.Type(w.minute, "0");
  EXPECT_FALSE(w.confirm->interactable()) << "00:00:00 refuses the confirm";
  w.Type(w.second, "1");
  EXPECT_TRUE(w.confirm->interactable());
  w.timer->ConfirmSetTime();
  EXPECT_TRUE(w.timer->isTimer);
  EXPECT_FLOAT_EQ(w.data().defaultTime, 1);
  // 72 frames pass the one second. 1 s is no whole minute, so the collect pays 0.
  w.TickSeconds(1.2f);
  EXPECT_TRUE(w.timer->isFinish);
  w.timer->CollectReward();
  EXPECT_EQ(w.paid, std::vector<int>{0});
}

TEST(PomodoroSetTime, StageEditsLiveUntilTheNextOpening) {
  PanelWorld w;
  w.timer->OpenSetTimePanel();
  w.Settle();
  w.timer->OpenPomodoroPage();
  w.timer->ClickShortRestMode();
  EXPECT_EQ(w.Fields(w.pHour, w.pMinute, w.pSecond), "00:05:00");
  // The three stages share these input fields, so the typed minutes go to whichever stage is
  // selected, here the short rest, and its label follows.
  w.Type(w.pMinute, "7");
  EXPECT_EQ(w.stageText[1]->text(), "07:00");
  w.timer->ClickLongRestMode();
  EXPECT_EQ(w.Fields(w.pHour, w.pMinute, w.pSecond), "00:15:00");
  w.timer->ClickShortRestMode();
  EXPECT_EQ(w.Fields(w.pHour, w.pMinute, w.pSecond), "00:07:00") << "the edit survives a switch";
  // Closing without a confirm drops the edits, because the next opening reads the saved durations
  // again.
  w.timer->CloseSetTimePanel();
  w.Settle();
  w.timer->OpenSetTimePanel();
  w.Settle();
  w.timer->ClickShortRestMode();
  EXPECT_EQ(w.Fields(w.pHour, w.pMinute, w.pSecond), "00:05:00") << "an unconfirmed edit is gone";

  struct Reset {
    void (PomodoroUI::*select)();
    const char* shown;
  } resets[] = {{&PomodoroUI::ClickShortRestMode, "00:05:00"}, {&PomodoroUI::ClickLongRestMode, "00:15:00"}};
  // The reset is tried on both rests, because each has its own default, 300 s and 900 s, and must
  // not receive the other's.
  for (const Reset& r : resets) {
    (w.timer->*r.select)();
    w.Type(w.pMinute, "42");
    w.timer->ResetToDefaultPomodoro();
    EXPECT_EQ(w.Fields(w.pHour, w.pMinute, w.pSecond), r.shown);
  }
  EXPECT_FLOAT_EQ(w.data().defaultRestTime, 300) << "a reset saves nothing";
}

TEST(PomodoroSetTime, ACycleConfirmedAtRestThreeRestartsAtFocusOne) {
  PanelWorld w;
  w.data().isPomodoro = true;
  w.timer->SetToDefault();
  w.timer->pomodoroStage = PomodoroStage::Rest;
  w.timer->pomodoroRound = 3;
  w.timer->OpenSetTimePanel();
  w.Settle();
  // The panel opens with focus selected even though the timer stands at a rest, so 20 minutes
  // become a focus time of 1200 s.
  w.Type(w.pMinute, "20");
  w.timer->ConfirmSetPomodoroTime();
  EXPECT_EQ(w.timer->pomodoroStage, PomodoroStage::Focus);
  EXPECT_EQ(w.timer->pomodoroRound, 1);
  EXPECT_TRUE(w.timer->isTimer);
  EXPECT_FLOAT_EQ(w.timer->timer, 1200);
  EXPECT_FLOAT_EQ(w.data().defaultFocusTime, 1200);
  w.Settle();
  EXPECT_FALSE(w.timer->IsSetTimePanelShown()) << "the confirm closes the panel";
}

TEST(PomodoroSetTime, TheAlarmListShowsTheConfirmedAlarmFirstAndSavesAllSixKeys) {
  PanelWorld w;
  w.DataFolder().StartUpSaves();
  Save::SaveSystem& saves = w.Manager<Save::SaveSystem>();
  // The timer data is the only section registered, so a save started by the timer writes this
  // section alone.
  saves.saveDic = {{Save::SaveName::PomodoroDataSo, Save::SaveSectionRef(&w.data())}};
  w.Step();
  w.timer->OpenSetTimePanel();
  w.timer->OpenSettingPage();
  EXPECT_EQ(w.rows[0]->soundIndex, 0);
  EXPECT_TRUE(w.rows[0]->selectThis);
  w.rows[3]->ClickSelectSound();  // Chicken, previewed
  EXPECT_EQ(w.Posts("Play_Pomodoro_Chicken"), 1);
  EXPECT_FALSE(w.rows[0]->selectThis);
  // Leaving the settings page and coming back rebuilds the list from the saved alarm, which
  // discards the preview.
  w.timer->OpenTimerPage();
  w.timer->OpenSettingPage();
  EXPECT_EQ(w.rows[0]->soundIndex, 0) << "an unconfirmed preview is forgotten";
  w.rows[2]->ClickSelectSound();  // Bell
  w.timer->ConfirmSetSound();
  EXPECT_EQ(w.data().alarmIndex, 2);
  std::vector<int> order;
  for (auto* r : w.rows) order.push_back(r->soundIndex);
  // The confirmed alarm moves to the front and the others keep their rising order, so confirming 2
  // gives 2, 0, 1, 3, 4.
  EXPECT_EQ(order, (std::vector<int>{2, 0, 1, 3, 4}));
  EXPECT_TRUE(w.rows[0]->selectThis);
  // Only the alarm was confirmed, and yet the section's six keys are in the slot.
  w.data().NewGameInitData();
  w.data().Load();
  EXPECT_EQ(w.data().alarmIndex, 2);
  EXPECT_FLOAT_EQ(w.data().defaultTime, 300);
  for (const std::string& key : Save::SaveKeys::KeysOf(Save::SaveName::PomodoroDataSo)) {
    // Starting values the slot does not hold show whether anything was read. The key's type is
    // found by trying float, bool and int in turn, since a read with the wrong type throws.
    float f = -1;
    bool b = true;
    int i = -1;
    try {
      saves.LoadData(key, f);
    } catch (...) {
      try {
        saves.LoadData(key, b);
      } catch (...) {
        saves.LoadData(key, i);
      }
    }
    EXPECT_TRUE(f != -1 || !b || i != -1) << key << " was not written";
  }

  // The index 9 matches none of the five rows, so the page falls back to alarm 0 and marks its row
  // as selected.
  w.data().alarmIndex = 9;  // a hostile slot got past the load somehow
  w.timer->SetSettingSoundPage();
  EXPECT_EQ(w.rows[0]->soundIndex, 0);
  EXPECT_TRUE(w.rows[0]->selectThis);
}

TEST(PomodoroSetTime, AForcedCloseGivesTheKeysBackAndAHoldStepsOnlyTheSelectedStage) {
  PanelWorld w;
  w.timer->OpenSetTimePanel();
  w.Settle();
  // Focus alone switches the player's controls off. No end of edit follows, so the forced close
  // has to switch them back on.
  w.pMinute->onFocus.Invoke();
  EXPECT_FALSE(w.input->isControlPlayerInputEnable) << "a field takes the keyboard";
  w.timer->ForceCloseSetTimePanel();
  EXPECT_TRUE(w.input->isControlPlayerInputEnable) << "a forced close gives the keys back";

  w.timer->OpenSetTimePanel();
  w.Settle();
  w.timer->OpenPomodoroPage();
  PointerEventData press;
  w.upHold->OnPointerDown(press);
  // At 0.5 s an interval, 1.25 s completes two, each worth one minute, so 1500 becomes 1620. The
  // release adds no step of its own after a hold.
  w.StepSeconds(1.25f);  // two and a half intervals
  w.upHold->OnPointerUp(press);
  EXPECT_FLOAT_EQ(w.timer->setPomodoroDuration, 1500 + 120) << "a hold of 2.5 intervals steps twice";
  w.upHold->OnPointerDown(press);
  // 0.3 s is shorter than one interval, so nothing has been stepped when the stage changes. The
  // further second would be enough for two steps if the hold went on.
  w.StepSeconds(0.3f);
  w.timer->ClickShortRestMode();  // mid-hold
  w.StepSeconds(1.0f);
  w.upHold->OnPointerUp(press);
  EXPECT_FLOAT_EQ(w.timer->setPomodoroDuration, 1620);
  EXPECT_FLOAT_EQ(w.timer->setShortRestDuration, 300) << "a switch stops the held step";
  // A press released with no time in between counts as one tap of 60 s, taking the short rest from
  // 300 to 360. The focus duration staying at 1620 shows that the press reached one stage only.
  w.upHold->OnPointerDown(press);
  w.upHold->OnPointerUp(press);
  EXPECT_FLOAT_EQ(w.timer->setShortRestDuration, 360) << "a tap steps the stage now selected";
  EXPECT_FLOAT_EQ(w.timer->setPomodoroDuration, 1620) << "and no earlier binding survives";
}

}  // namespace
}  // namespace zeve::test
