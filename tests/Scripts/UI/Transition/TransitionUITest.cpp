#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Scripts/UI/Transition/TransitionUI.h"
#include "support/TestWorld.h"

using namespace zeve;
using zeve::test::TestWorld;

namespace {

using Lines = std::vector<std::string>;

// Each raise of the four lists, with the real time it happened at (steps of 1/8 s keep the sums exact).
struct Recorder {
  explicit Recorder(TransitionUI& t) : ui(t) {}
  void Listen() {
    ui.onTransitionInStart.Add([this] { Note("inStart"); });
    ui.onTransitionInEnd.Add([this] { Note("inEnd"); });
    ui.onTransitionOutStart.Add([this] { Note("outStart"); });
    ui.onTransitionOutEnd.Add([this] { Note("outEnd"); });
  }
  void Note(const std::string& what) {
    char at[16];
    std::snprintf(at, sizeof at, "%.3f", Time::unscaledTime);
    lines.push_back(what + "@" + at);
  }
  TransitionUI& ui;
  Lines lines;
};

}  // namespace

TEST(TransitionUITest, RunsTheSequenceOnRealTimeAndEmptiesEachList) {
  TestWorld w(0.125f);
  auto& ui = w.Create("TransitionUI").AddComponent<TransitionUI>();
  ui.inAnimationDuration = 0.5f;
  ui.outAnimationDuration = 0.25f;
  ui.SetDelay(1);
  Time::timeScale = 0;  // the world is paused; the wipe still runs
  Recorder rec(ui);
  rec.Listen();
  ui.StartTransition([&] { rec.Note("action"); });
  w.StepSeconds(3);
  EXPECT_EQ(rec.lines, (Lines{"inStart@0.000", "inEnd@0.500", "action@0.500", "outStart@1.500", "outEnd@1.750"}));
  EXPECT_EQ(ui.delay, 0);
  EXPECT_FALSE(ui.IsRunning());

  rec.lines.clear();
  ui.StartTransition(nullptr);
  w.StepSeconds(2);
  EXPECT_EQ(rec.lines.size(), 0u) << "listeners of the first transition were raised again";
}

TEST(TransitionUITest, ActionsAddedWhileCoveringRunOnceAtTheSameCover) {
  TestWorld w(0.125f);
  auto& ui = w.Create("TransitionUI").AddComponent<TransitionUI>();
  Recorder rec(ui);
  ui.StartTransition([&] { rec.Note("first"); });
  w.StepSeconds(0.25f);
  EXPECT_TRUE(ui.IsCovering());
  ui.StartTransition([&] { rec.Note("second"); });
  w.StepSeconds(3);
  EXPECT_EQ(rec.lines, (Lines{"first@0.500", "second@0.500"}));
}

TEST(TransitionUITest, TransitionStartedFromTheCoveredScreenCoversAgain) {
  TestWorld w(0.125f);
  auto& ui = w.Create("TransitionUI").AddComponent<TransitionUI>();
  Recorder rec(ui);
  ui.StartTransition([&] {
    rec.Note("first");
    ui.StartTransition([&] { rec.Note("second"); });
  });
  w.StepSeconds(3);
  EXPECT_EQ(rec.lines, (Lines{"first@0.500", "second@1.000"}));
  EXPECT_FALSE(ui.IsRunning());
}
