#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/UI/Transition/TransitionAnimationEvent.h"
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

TEST(TransitionUITest, TransitionsStartedOnceCoveredRunAfterTheRunningOneWithTheirActions) {
  struct Case {
    const char* name;
    float startAt;  // seconds after the first request; < 0: from inside onTransitionInEnd
    Lines expected;
  };
  // The first covers at 0.5, holds 1 s, uncovers by 1.75; the next covers from there.
  const Case cases[] = {
      {"inside onTransitionInEnd", -1, {"first@0.500", "second@2.250"}},
      {"during the hold", 1.0f, {"first@0.500", "second@2.250"}},
      {"while uncovering", 1.625f, {"first@0.500", "second@2.250"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestWorld w(0.125f);
    auto& ui = w.Create("TransitionUI").AddComponent<TransitionUI>();
    ui.inAnimationDuration = 0.5f;
    ui.outAnimationDuration = 0.25f;
    ui.SetDelay(1);
    Recorder rec(ui);
    auto second = [&] { rec.Note("second"); };
    ui.StartTransition([&] {
      rec.Note("first");
      if (c.startAt < 0) ui.StartTransition(second);
    });
    if (c.startAt >= 0) {
      w.StepSeconds(c.startAt);
      ui.StartTransition(second);
    }
    w.StepSeconds(4);
    EXPECT_EQ(rec.lines, c.expected);
    EXPECT_FALSE(ui.IsRunning());
    EXPECT_EQ(ui.delay, 0);
  }
}

TEST(TransitionUITest, ClipEventsDriveTheStepsAndARepeatedEventDoesNothing) {
  TestWorld w(0.125f);
  // In: covers over 0.5 s with its events; out: uncovers over 0.25 s and has no end event.
  auto clip = [](const char* name, float length, std::vector<ClipEvent> events) {
    auto c = std::make_unique<Clip>();
    c->name = name;
    c->length = length;
    c->events = std::move(events);
    return Clip::Add(std::move(c));
  };
  const Clip* in = clip("Test/TransitionIn", 0.5f, {{0, "OnTransitionInStart"}, {0.5f, "OnTransitionInEnd"}, {0.5f, "OnTransitionInEnd"}});
  const Clip* out = clip("Test/TransitionOut", 0.25f, {{0, "OnTransitionOutStart"}});
  GameObject& root = w.Create("TransitionUI");
  auto makeObject = [&](const char* name, const Clip* c) {
    GameObject& go = w.Create(name, &root);
    RectTransform::Ensure(go);
    auto& player = go.AddComponent<ClipPlayer>();
    player.clip = c;
    player.unscaledTime = true;
    go.AddComponent<TransitionAnimationEvent>();
    go.SetActive(false);
    return &RectTransform::Ensure(go);
  };
  RectTransform* inObject = makeObject("In", in);
  RectTransform* outObject = makeObject("Out", out);
  root.SetActive(false);
  auto& ui = root.AddComponent<TransitionUI>();
  ui.transitionInObject = inObject;
  ui.transitionOutObject = outObject;
  ui.inAnimationDuration = ui.outAnimationDuration = 9;  // must not be used
  root.SetActive(true);
  Recorder rec(ui);
  rec.Listen();
  ui.StartTransition([&] { rec.Note("action"); });
  EXPECT_TRUE(inObject->gameObject().activeSelf());
  w.StepSeconds(2);
  // Delay 0: the out animation starts on the frame after the cover; its clip's end ends it.
  EXPECT_EQ(rec.lines, (Lines{"inStart@0.125", "inEnd@0.500", "action@0.500", "outStart@0.750", "outEnd@0.875"}));
  EXPECT_FALSE(inObject->gameObject().activeSelf());
  EXPECT_FALSE(outObject->gameObject().activeSelf());
  EXPECT_FALSE(ui.IsRunning());
}
