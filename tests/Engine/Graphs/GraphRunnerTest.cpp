/*
 * Builds behaviour graphs as JSON in memory and checks both what running them gives and which of
 * them the library refuses. The run tests tick a GraphHarness and compare one letter per tick (R,
 * S or F), then mostly compare the transcript that the scripted tasks wrote. The load tests pass
 * file names and documents to GraphLibrary::Load and look for an error with the right file, path
 * and message, both in the returned list and in the log. The last test writes files to a resource
 * folder, because it is about missing and irregular files. Transcript and library are shared
 * state, so tests clear them where old content would mislead.
 */
#include "Engine/Graphs/GraphRunner.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "ScriptedTasks.h"
#include "support/GraphHarness.h"
#include "support/TestWorld.h"

namespace zeve::test {
namespace {
using nlohmann::json;

// `ticks` counts the updates that answer Running before `result` comes. With 0 the step ends in
// the same tick that starts it, with 2 it gives R, R and then the result, and with -1 it never
// ends by itself.
json TestTask(const std::string& name, int ticks = 0, const char* result = "Success") {
  return {{"task", "TestStep"}, {"settings", {{"name", name}, {"ticks", ticks}, {"result", result}}}};
}
json Fail(const std::string& name, int ticks = 0) { return TestTask(name, ticks, "Failure"); }
// The value is an input, not a setting, so a graph may give it as a fixed bool, as here, or as
// {"var": name}, as some load cases do.
json Answer(const std::string& name, bool value) {
  return {{"task", "TestAnswer"}, {"inputs", {{"value", value}}}, {"settings", {{"name", name}}}};
}
// The callers pass the children as a braced list. Each child is an object, so the JSON library
// makes an array of the list; a list of pairs that each begin with a string would become an object
// instead.
json Node(const char* type, json children) { return {{"type", type}, {"children", std::move(children)}}; }
// `extra` holds the keys that belong to one kind of decorator, such as "times" or "until". "type"
// and "child" are written last and so replace the same keys in `extra`.
json Decorate(const char* type, json child, json extra = json::object()) {
  extra["type"] = type;
  extra["child"] = std::move(child);
  return extra;
}

// One row of the table below: a root node, how to tick it, and the two strings it must produce.
// The strings check different things: `results` shows what the root answered, `transcript` shows
// which steps were started, asked or stopped on the way.
struct CompositeCase {
  const char* what;
  json root;
  int ticks;
  // Seconds per tick. It is 0 in the cases where time plays no part; the wait case uses 0.5.
  float dt;
  const char* results;     // per tick
  const char* transcript;  // what the steps saw
};

class GraphRunnerTest : public ::testing::TestWithParam<CompositeCase>, public TestWorld {
 protected:
  void SetUp() override {
    // The last case has a sub-graph node that names "Sub", the file name without its extension.
    // This graph must be in place before the harness loads the case.
    world.BehaviourGraphs({{"Sub.json", {{"root", Node("sequence", {TestTask("s")})}}}});
    // The transcript is a static string that outlives each test, so without this a case would
    // begin with the steps of the one before.
    GraphTranscript().clear();
  }
};

TEST_P(GraphRunnerTest, ResultsPerTickAndWhatRan) {
  const CompositeCase& c = GetParam();
  GraphHarness graph(world.Create("Owner"), {{"root", c.root}});
  // A graph that did not load ends the test here and shows its first error. The test for an empty
  // list keeps errors[0] from being read when there is none.
  ASSERT_TRUE(graph.ok()) << (graph.errors.empty() ? "" : graph.errors[0].Text());
  EXPECT_EQ(graph.Ticks(c.ticks, c.dt), c.results) << c.what;
  EXPECT_EQ(GraphTranscript(), c.transcript) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Composites, GraphRunnerTest,
    ::testing::Values(
        CompositeCase{"sequence runs all, then starts again", Node("sequence", {TestTask("a"), TestTask("b")}), 2, 0, "SS",
                      "a b a b"},
        CompositeCase{"sequence stops at a failure", Node("sequence", {TestTask("a"), Fail("b"), TestTask("c")}), 1, 0, "F",
                      "a b"},
        CompositeCase{"sequence carries on from the running child",
                      Node("sequence", {TestTask("a"), TestTask("b", 1), TestTask("c")}), 2, 0, "RS", "a b c"},
        CompositeCase{"selector stops at a success", Node("selector", {Fail("a"), TestTask("b"), TestTask("c")}), 1, 0, "S",
                      "a b"},
        CompositeCase{"selector fails when all fail", Node("selector", {Fail("a"), Fail("b")}), 1, 0, "F", "a b"},
        CompositeCase{"selector carries on after a running failure", Node("selector", {Fail("a", 1), TestTask("b")}), 2,
                      0, "RS", "a b"},
        CompositeCase{"parallel succeeds when all have", Node("parallel", {TestTask("a", 2), TestTask("b")}), 3, 0, "RRS",
                      "a b"},
        CompositeCase{"parallel fails at a failure and stops the rest",
                      Node("parallel", {TestTask("a", -1), Fail("b", 1)}), 2, 0, "RF", "a b a~"},
        CompositeCase{"repeat counts its runs, one a tick", Decorate("repeat", TestTask("a"), {{"times", 3}}), 3, 0,
                      "RRS", "a a a"},
        CompositeCase{"repeat with no count goes on", Decorate("repeat", Fail("a")), 3, 0, "RRR", "a a a"},
        CompositeCase{"repeat with a count of 0 goes on", Decorate("repeat", Fail("a"), {{"times", 0}}), 3, 0, "RRR",
                      "a a a"},
        CompositeCase{"repeat-until ends on the wanted result",
                      Decorate("repeat-until", Fail("a"), {{"until", "failure"}}), 1, 0, "S", "a"},
        CompositeCase{"repeat-until starts again on the other result",
                      Decorate("repeat-until", Fail("a"), {{"until", "success"}}), 3, 0, "RRR", "a a a"},
        CompositeCase{"inverter turns success into failure", Decorate("inverter", TestTask("a", 1)), 2, 0, "RF", "a"},
        CompositeCase{"inverter turns failure into success", Decorate("inverter", Fail("a")), 1, 0, "S", "a"},
        CompositeCase{"succeeder turns failure into success", Decorate("succeeder", Fail("a")), 1, 0, "S", "a"},
        CompositeCase{"wait ends once its seconds have passed",
                      json{{"type", "wait"}, {"inputs", {{"seconds", 1.0}}}}, 3, 0.5f, "RRS", ""},
        CompositeCase{"wait-until asks every tick", json{{"type", "wait-until"}, {"condition", Answer("x", false)}}, 3,
                      0, "RRR", "x? x? x?"},
        CompositeCase{"wait-until ends when the condition holds",
                      json{{"type", "wait-until"}, {"condition", Answer("x", true)}}, 1, 0, "S", "x?"},
        CompositeCase{"a false condition fails its sequence", Node("sequence", {Answer("x", false), TestTask("a")}), 1, 0,
                      "F", "x?"},
        CompositeCase{"a sub-graph runs in place", Node("sequence", {json{{"type", "subgraph"}, {"graph", "Sub"}}, TestTask("b")}),
                      1, 0, "S", "s b"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(GraphRunner, StopEndsRunningTasksAndTheNextTickStartsOver) {
  TestWorld world;
  GraphTranscript().clear();
  // b never ends by itself, so the sequence is sure to be in the middle of a child when Stop is
  // called.
  GraphHarness graph(world.Create("Owner"), {{"root", Node("sequence", {TestTask("a"), TestTask("b", -1)})}});
  ASSERT_TRUE(graph.ok());
  EXPECT_EQ(graph.Ticks(2), "RR");
  graph.Stop();
  // Only b is told to stop. a had already succeeded in the first tick, so there is no "a~".
  EXPECT_EQ(GraphTranscript(), "a b b~");
  EXPECT_EQ(graph.Ticks(1), "R");
  // The transcript was not cleared, so it holds the whole history. The new "a b" at its end shows
  // that the sequence began at its first child and did not resume at b.
  EXPECT_EQ(GraphTranscript(), "a b b~ a b");
}

TEST(GraphRunner, WaitReadsItsSecondsFromAVariable) {
  TestWorld world;
  // "seconds" is given as a variable reference instead of a number, so the document must also
  // declare "delay" as a float under "variables", here starting at 2.0.
  json doc = {{"variables", {{{"name", "delay"}, {"type", "float"}, {"value", 2.0}}}},
              {"root", {{"type", "wait"}, {"inputs", {{"seconds", {{"var", "delay"}}}}}}}};
  GraphHarness graph(world.Create("Owner"), doc);
  ASSERT_TRUE(graph.ok());
  // Two ticks of one second leave a wait of 2 seconds running, just as two ticks of 0.5 leave the
  // 1 second wait running in the table above.
  EXPECT_EQ(graph.Ticks(2, 1.0f), "RR");
  graph.blackboard.Set<float>("delay", 1.0f);
  EXPECT_EQ(graph.Ticks(1, 1.0f), "S");
}

// One faulty graph and the error it must give. The file and path must match exactly, while the
// message need only be contained in the error's text.
struct LoadCase {
  const char* what;
  std::vector<std::pair<std::string, json>> docs;  // the first is the graph that must not load
  const char* file;
  // Where in the document the fault lies: keys and zero-based indexes joined by slashes.
  // "/variables/1/name" is the name of the second variable.
  const char* path;
  const char* message;
};

// Writes "variables" even when there are none. The "no root" case therefore builds its document by
// hand, since this helper would give it a root.
json Graph(json root, json variables = json::array()) { return {{"variables", variables}, {"root", root}}; }
json Var(const char* name, const char* type) { return {{"name", name}, {"type", type}}; }
// Refers to the graph by its file name without the extension: "B" for B.json.
json Sub(const char* name) { return {{"type", "subgraph"}, {"graph", name}}; }

class GraphLoadTest : public ::testing::TestWithParam<LoadCase>, public TestWorld {};

TEST_P(GraphLoadTest, RefusesTheGraphNamingFileAndPath) {
  const LoadCase& c = GetParam();
  LogCapture log;
  auto errors = Graphs::GraphLibrary::Load(c.docs);
  bool found = false;
  // A single error must match in all three respects. Others may stand beside it, for example one
  // for B.json when the fault under test is that A uses a graph that failed.
  for (const auto& e : errors) found |= e.file == c.file && e.path == c.path && e.Text().find(c.message) != std::string::npos;
  // Joined only for the failure message, so that a case that finds no match shows which errors
  // came instead.
  std::string all;
  for (const auto& e : errors) all += e.Text() + "\n";
  EXPECT_TRUE(found) << c.what << "; got:\n" << all;
  // An error alone is not enough: the refused graph must not be found by name either. The stem of
  // "A.json" gives the name "A".
  EXPECT_EQ(Graphs::GraphLibrary::Find(std::filesystem::path(c.docs[0].first).stem().string()), nullptr) << c.what;
  // The same error must reach the log, in the form "Behaviour graph A.json /root/task: " followed
  // by the message.
  EXPECT_TRUE(log.Contains(std::string("Behaviour graph ") + c.file + " " + c.path + ": ")) << c.what;
}

// Each case expects its error in A.json, even when the cause is in B.json; the path then points at
// the node that names B. An unreachable branch is reported at the child that can't be reached: an
// inverted wait always fails, so in a sequence the child after it, index 1, never runs. An input
// that was left out is still named by the path it would have had, "/root/inputs/flag". An optional
// object input may be absent, but a name, a number or null in its place is refused.
INSTANTIATE_TEST_SUITE_P(
    Faults, GraphLoadTest,
    ::testing::Values(
        LoadCase{"unknown task", {{"A.json", Graph({{"task", "NoSuchTask"}})}}, "A.json", "/root/task",
                 "unknown task 'NoSuchTask'"},
        LoadCase{"unknown variable",
                 {{"A.json", Graph({{"task", "TestAnswer"}, {"inputs", {{"value", {{"var", "ghost"}}}}}})}},
                 "A.json", "/root/inputs/value/var", "unknown variable 'ghost'"},
        LoadCase{"mistyped variable",
                 {{"A.json", Graph({{"task", "TestAnswer"}, {"inputs", {{"value", {{"var", "n"}}}}}}, {Var("n", "int")})}},
                 "A.json", "/root/inputs/value/var", "variable 'n' is int, but TestAnswer input 'value' takes bool"},
        LoadCase{"input given a fixed value where a variable is written",
                 {{"A.json", Graph({{"task", "TestFlag"}, {"inputs", {{"flag", true}}}})}}, "A.json",
                 "/root/inputs/flag", "TestFlag input 'flag' names no variable"},
        LoadCase{"input left out where a variable is written", {{"A.json", Graph({{"task", "TestFlag"}})}}, "A.json",
                 "/root/inputs/flag", "names no variable"},
        LoadCase{"fixed value of the wrong type",
                 {{"A.json", Graph({{"task", "TestAnswer"}, {"inputs", {{"value", "yes"}}}})}}, "A.json",
                 "/root/inputs/value", "takes a bool"},
        LoadCase{"input the task does not have",
                 {{"A.json", Graph({{"task", "TestAnswer"}, {"inputs", {{"valeu", true}}}})}}, "A.json",
                 "/root/inputs/valeu", "TestAnswer has no input 'valeu'"},
        LoadCase{"enumeration value that does not exist",
                 {{"A.json", Graph({{"task", "TestStep"}, {"settings", {{"result", "Maybe"}}}})}}, "A.json",
                 "/root/settings/result", "is one of Running, Success, Failure"},
        LoadCase{"sub-graph cycle", {{"A.json", Graph(Sub("B"))}, {"B.json", Graph(Node("sequence", {Sub("A")}))}},
                 "A.json", "/root/graph", "sub-graph cycle: A -> B -> A"},
        LoadCase{"sub-graph that does not exist", {{"A.json", Graph(Sub("Nowhere"))}}, "A.json", "/root/graph",
                 "unknown graph 'Nowhere'"},
        LoadCase{"sub-graph that failed", {{"A.json", Graph(Sub("B"))}, {"B.json", Graph({{"task", "NoSuchTask"}})}},
                 "A.json", "/root/graph", "graph 'B' did not load"},
        LoadCase{"sub-graph declaring a variable with another type",
                 {{"A.json", Graph(Sub("B"), {Var("x", "int")})}, {"B.json", Graph(TestTask("b"), {Var("x", "float")})}},
                 "A.json", "/root/graph", "variable 'x' of graph 'B' is float there and int here"},
        LoadCase{"branch after a child that always succeeds, in a selector",
                 {{"A.json", Graph(Node("selector", {Decorate("succeeder", Fail("a")), TestTask("b")}))}}, "A.json",
                 "/root/children/1", "unreachable branch"},
        LoadCase{"branch after a child that never ends, in a sequence",
                 {{"A.json", Graph(Node("sequence", {Decorate("repeat", TestTask("a")), TestTask("b")}))}}, "A.json",
                 "/root/children/1", "unreachable branch"},
        LoadCase{"branch after a child that always fails, in a sequence, deeper down",
                 {{"A.json", Graph(Node("selector", {Node("sequence", {Decorate("inverter", json{{"type", "wait"}, {"inputs", {{"seconds", 1}}}}), TestTask("b")})}))}},
                 "A.json", "/root/children/0/children/1", "unreachable branch"},
        LoadCase{"unknown node type", {{"A.json", Graph(json{{"type", "sequnce"}, {"children", json::array()}})}},
                 "A.json", "/root/type", "unknown node type 'sequnce'"},
        LoadCase{"misspelt key", {{"A.json", Graph(json{{"type", "sequence"}, {"chidren", json::array()}})}}, "A.json",
                 "/root/chidren", "a sequence node has no 'chidren'"},
        LoadCase{"wait-until on an action", {{"A.json", Graph(json{{"type", "wait-until"}, {"condition", TestTask("a")}})}},
                 "A.json", "/root/condition", "waits on a condition task"},
        LoadCase{"wait without seconds", {{"A.json", Graph(json{{"type", "wait"}})}}, "A.json", "/root/inputs",
                 "a wait has the input \"seconds\""},
        LoadCase{"starting value of the wrong type",
                 {{"A.json", Graph(TestTask("a"), {{{"name", "x"}, {"type", "bool"}, {"value", 3}}})}}, "A.json",
                 "/variables/0/value", "is not a bool"},
        LoadCase{"the first variable declared twice", {{"A.json", Graph(TestTask("a"), {Var("x", "int"), Var("x", "int")})}},
                 "A.json", "/variables/1/name", "variable 'x' is declared twice"},
        LoadCase{"variable type that does not exist", {{"A.json", Graph(TestTask("a"), {Var("x", "double")})}}, "A.json",
                 "/variables/0/type", "unknown variable type 'double'"},
        LoadCase{"a name where an optional object input takes a variable",
                 {{"A.json", Graph({{"task", "TestHasObjects"}, {"inputs", {{"target", {{"var", "t"}}}, {"helper", "helper"}}}},
                                   {Var("t", "object")})}},
                 "A.json", "/root/inputs/helper", "TestHasObjects input 'helper' names no variable"},
        LoadCase{"a number where an optional object input takes a variable",
                 {{"A.json", Graph({{"task", "TestHasObjects"}, {"inputs", {{"target", {{"var", "t"}}}, {"helper", 5}}}},
                                   {Var("t", "object")})}},
                 "A.json", "/root/inputs/helper", "TestHasObjects input 'helper' names no variable"},
        LoadCase{"null where an optional object input takes a variable",
                 {{"A.json", Graph({{"task", "TestHasObjects"}, {"inputs", {{"target", {{"var", "t"}}}, {"helper", nullptr}}}},
                                   {Var("t", "object")})}},
                 "A.json", "/root/inputs/helper", "TestHasObjects input 'helper' names no variable"},
        LoadCase{"a list where an object input takes a variable",
                 {{"A.json", Graph(json{{"task", "TestHasObjects"}, {"inputs", {{"target", json::array({1, 2})}}}})}},
                 "A.json", "/root/inputs/target", "TestHasObjects input 'target' names no variable"},
        LoadCase{"no root", {{"A.json", json{{"variables", json::array()}}}}, "A.json", "/root", "a graph has a root"}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(GraphLoad, ASoundGraphLoadsBesideABrokenOne) {
  LogCapture log;
  // Both documents go into one Load call. Exactly one error may come back, and the good graph must
  // be kept although the broken one stands before it in the list.
  auto errors = Graphs::GraphLibrary::Load({{"Bad.json", Graph({{"task", "NoSuchTask"}})}, {"Good.json", Graph(TestTask("a"))}});
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_NE(Graphs::GraphLibrary::Find("Good"), nullptr);
  EXPECT_EQ(Graphs::GraphLibrary::Find("Bad"), nullptr);
}

// What the game starts by name must load, and a graph "file" that is a FIFO or a link to a
// device is a load error, not a file passed over (or read for ever).
TEST(GraphLoad, TheGraphsTheGameStartsAreRequiredAndOnlyRegularFilesRead) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path& board)> plant;  // puts Board.json in place, or not
    std::vector<std::string> logged;
  };
  // The space before the colon is where the path would stand: file, space, path, colon. This error
  // concerns the whole file, so its path is empty.
  const std::string missing = "Behaviour graph Board.json : graph 'Board' is started by Scenes/Main.json but is missing";
  // Whatever stands in place of Board.json, the graph must also be reported as missing. An
  // irregular file gives a second message saying that it cannot be read; for the link to nothing
  // only the start of that message is checked, without a reason.
  const Case cases[] = {
      {"left out", [](const std::filesystem::path&) {}, {missing}},
      {"a FIFO", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       {"Data file Board.json cannot be read (not a regular file)", missing}},
      {"a link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
       {"Data file Board.json cannot be read (not a regular file)", missing}},
      {"a link to nothing", [](const std::filesystem::path& p) { std::filesystem::create_symlink("gone.json", p); },
       {"Data file Board.json cannot be read", missing}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // mkfifo and create_symlink fail when the path already exists, so a case can't work in a
    // folder that still has the last Board.json. Each case makes its own world.
    TestWorld world;
    world.ResourceFolder();
    // Graphs can be started from a template or from a scene, so the test uses one of each: Walk
    // from the template, Board from the scene. Only Walk gets a proper file below.
    world.WriteResource("Data/Templates/Walker.json",
                        R"({"name": "Walker", "components": [{"type": "GraphOwner", "fields": {"graph": "Walk"}}]})");
    world.WriteResource("Data/Scenes/Main.json", R"({"objects": [{"name": "Board", "components": [)"
                                                 R"({"type": "GraphOwner", "fields": {"graph": "Board"}}]}]})");
    world.WriteResource("Data/Graphs/Walk.json", Graph(TestTask("w")).dump());
    // An ASSERT that fails inside `plant` leaves only the lambda; the checks below still run.
    c.plant(world.folder() / "Data/Graphs/Board.json");
    // The library keeps its graphs between cases. Without this, Find("Walk") could succeed on a
    // graph that an earlier case had loaded.
    Graphs::GraphLibrary::Clear();
    LogCapture log;
    EXPECT_GT(Graphs::GraphLibrary::LoadAll(), 0);
    EXPECT_NE(Graphs::GraphLibrary::Find("Walk"), nullptr);
    for (const std::string& line : c.logged) EXPECT_TRUE(log.Contains(line)) << line;

    const auto started = Graphs::GraphLibrary::StartedIn(world.folder() / "Data");
    // This is an ASSERT because started[1] is read next. The checks also rely on the order: the
    // graph named by the scene comes second.
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].graph, "Board");
    EXPECT_EQ(started[1].namedIn, "Scenes/Main.json");
    // Lint takes the graph folder and the list of started graphs as arguments and returns what it
    // finds, so this check searches the returned errors and not the log.
    auto errors = Graphs::GraphLibrary::Lint(world.folder() / "Data/Graphs", started);
    std::string all;
    for (const auto& e : errors) all += e.Text() + "\n";
    EXPECT_NE(all.find("Board.json : graph 'Board' is started by Scenes/Main.json"), std::string::npos) << all;
  }
  // Leaves no graph of the last case behind for tests that run later in the same process.
  Graphs::GraphLibrary::Clear();
}

}  // namespace
}  // namespace zeve::test
