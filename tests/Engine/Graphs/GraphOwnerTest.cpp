/*
 * Runs behaviour graphs on a game object and checks when the owner starts, stops, switches and
 * idles. Scripted tasks append to a shared transcript: a task's name when it starts, and the name
 * with "~" when it is stopped while running. The fixture clears the transcript and loads a set of
 * small graphs; a test then starts one and advances it, through world steps or direct ticks, and
 * compares the transcript.
 */
#include "Engine/Graphs/GraphOwner.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "ScriptedTasks.h"
#include "support/TestWorld.h"

namespace zeve::test {
namespace {
using Graphs::GraphOwner;
using nlohmann::json;

// With ticks at 0 the task finishes at once and the sequence moves on. With -1 it runs until
// something stops it.
json TestTask(const std::string& name, int ticks = 0) {
  return {{"task", "TestStep"}, {"settings", {{"name", name}, {"ticks", ticks}}}};
}

class GraphOwnerTest : public ::testing::Test, public TestWorld {
 protected:
  void SetUp() override {
    GraphTranscript().clear();
    // Walk and Rest both declare speed as a float, but done is a bool in one and an int in the
    // other. The variable test needs that mismatch. A graph is asked for by its file name without
    // the extension.
    world.BehaviourGraphs({
        {"Walk.json",
         {{"variables", {{{"name", "speed"}, {"type", "float"}, {"value", 1.0}}, {{"name", "done"}, {"type", "bool"}}}},
          {"root", {{"type", "sequence"}, {"children", {TestTask("a"), TestTask("walk", -1)}}}}}},
        {"Rest.json",
         {{"variables", {{{"name", "speed"}, {"type", "float"}}, {{"name", "done"}, {"type", "int"}}}},
          {"root", TestTask("rest", -1)}}},
        {"Leave.json",
         {{"root", {{"type", "sequence"}, {"children", {TestTask("a"), {{"task", "TestSwitch"}, {"settings", {{"graph", "Rest"}}}}, TestTask("after")}}}}}},
        {"Vanish.json",
         {{"root",
           {{"type", "parallel"},
            {"children", {TestTask("hold", -1), {{"type", "sequence"}, {"children", {{{"task", "TestDestroy"}}, TestTask("after")}}}}}}}}},
        {"Once.json", {{"loop", false}, {"root", TestTask("once")}}},
    });
  }
  GraphOwner& Owner(const char* graph) {
    GameObject& go = world.Create("Character");
    GraphOwner& owner = go.AddComponent<GraphOwner>();
    owner.graph = graph;
    owner.StartGraph();
    return owner;
  }
};

TEST_F(GraphOwnerTest, StartsOverWhenItsObjectIsActivatedAgain) {
  GraphOwner& owner = Owner("Walk");
  world.Step(2);
  EXPECT_EQ(GraphTranscript(), "a walk");
  owner.gameObject().SetActive(false);
  // Deactivating stops the running task at once, before any further step.
  EXPECT_EQ(GraphTranscript(), "a walk walk~");
  world.Step();
  EXPECT_EQ(GraphTranscript(), "a walk walk~") << "an inactive owner does not tick";
  owner.gameObject().SetActive(true);
  world.Step();
  EXPECT_EQ(GraphTranscript(), "a walk walk~ a walk");
}

TEST_F(GraphOwnerTest, KeepsItsVariablesAcrossARestartAndTheMatchingOnesAcrossASwitch) {
  GraphOwner& owner = Owner("Walk");
  owner.blackboard().Set<float>("speed", 3.0f);
  owner.blackboard().Set<bool>("done", true);
  // Both values were set away from what the graph declares, so finding 3 afterwards shows that the
  // restart kept the live variables.
  owner.RestartGraph();
  EXPECT_EQ(*owner.blackboard().Find<float>("speed"), 3.0f);
  owner.SwitchGraph("Rest");
  EXPECT_EQ(owner.currentGraph(), "Rest");
  EXPECT_EQ(*owner.blackboard().Find<float>("speed"), 3.0f);
  EXPECT_EQ(*owner.blackboard().Find<int>("done"), 0) << "a variable of another type starts afresh";
}

TEST_F(GraphOwnerTest, ASwitchDuringATickTakesEffectOnTheNextTick) {
  GraphOwner& owner = Owner("Leave");
  // Ticks the owner directly, so that the switch request and its effect can be seen one tick
  // apart.
  owner.Tick(0.1f);
  EXPECT_EQ(GraphTranscript(), "a") << "nothing after the switch runs in its tick";
  EXPECT_EQ(owner.currentGraph(), "Leave");
  owner.Tick(0.1f);
  EXPECT_EQ(owner.currentGraph(), "Rest");
  EXPECT_EQ(GraphTranscript(), "a rest");
}

TEST_F(GraphOwnerTest, AnOwnerDestroyedByItsOwnTaskStopsCleanly) {
  GraphOwner& owner = Owner("Vanish");
  // This reference turns empty once the object is destroyed, so it can be tested after the step.
  // The plain owner reference must not be used by then.
  Ref<GameObject> go = &owner.gameObject();
  world.Step();
  EXPECT_FALSE(go) << "destroyed at the end of the frame";
  EXPECT_EQ(GraphTranscript(), "hold hold~") << "nothing after the destroy ran, and the running task was stopped";
}

TEST_F(GraphOwnerTest, AGraphThatIsNotLoadedLeavesTheOwnerIdleWithAWarning) {
  LogCapture log;
  GraphOwner& owner = Owner("Missing");
  world.Step(2);
  EXPECT_FALSE(owner.isRunning());
  EXPECT_TRUE(log.Contains("Behaviour graph 'Missing' is not loaded; Character stays idle"));
  // The failed start must not leave the owner stuck: a switch alone sets it running, with no new
  // StartGraph.
  owner.SwitchGraph("Walk");
  world.Step();
  EXPECT_EQ(GraphTranscript(), "a walk") << "a later switch to a loaded graph runs";
}

TEST_F(GraphOwnerTest, AGraphThatDoesNotLoopEndsAndTheOwnerIdles) {
  GraphOwner& owner = Owner("Once");
  // The task ends at once, so a looping graph would have written "once" more than one time over
  // three steps.
  world.Step(3);
  EXPECT_EQ(GraphTranscript(), "once");
  EXPECT_FALSE(owner.isRunning());
}

TEST_F(GraphOwnerTest, TicksByScaledTime) {
  json slow = {{"root",
                {{"type", "sequence"},
                 {"children", {{{"type", "wait"}, {"inputs", {{"seconds", 1.0}}}}, TestTask("late")}}}}};
  ASSERT_TRUE(Graphs::GraphLibrary::Load({{"Slow.json", slow}}).empty());
  Owner("Slow");
  Time::timeScale = 0.5f;
  // At half speed the first stretch gives 0.6 s of the 1 s wait. The next one adds 0.5 s, which
  // makes 1.1 s and lets the sequence reach "late".
  world.StepSeconds(1.2f, 0.1f);
  EXPECT_EQ(GraphTranscript(), "") << "1.2 s of real time are 0.6 s of game time";
  world.StepSeconds(1.0f, 0.1f);
  EXPECT_EQ(GraphTranscript(), "late");
  Time::timeScale = 1;
}

}  // namespace
}  // namespace zeve::test
