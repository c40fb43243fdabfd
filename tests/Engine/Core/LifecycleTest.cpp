/*
 * Records the callbacks of small behaviours in a TestWorld and compares them, in exact order, with
 * what the engine promises. The behaviours append lines to the vector behind g_log, which the
 * fixture points at its own log. A test makes objects, drives frames with Step and reads the lines
 * since its last look with Take.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "support/TestWorld.h"

using namespace zeve;
using zeve::test::TestWorld;

namespace {

// Not owned. Set only while a fixture test runs, and the behaviours write through it unchecked, so
// none of them may get a callback after it is cleared.
std::vector<std::string>* g_log = nullptr;

// Writes "tag.Callback" for each callback it gets, so the lines of several objects can be told
// apart in one log.
class Probe : public Behaviour {
 public:
  explicit Probe(std::string tag) : tag_(std::move(tag)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    if (logUpdates) Note("Update");
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (logUpdates) Note("LateUpdate");
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationQuit() override { Note("Quit"); }
  void OnApplicationPause(bool p) override { Note(p ? "Pause" : "Resume"); }
  void OnApplicationFocus(bool f) override { Note(f ? "Focus" : "Blur"); }
  // Turned off where a test cares only about the other callbacks; onUpdate runs either way.
  bool logUpdates = true;
  std::function<void()> onUpdate;

 private:
  void Note(const char* what) { g_log->push_back(tag_ + "." + what); }
  std::string tag_;
};

// Frame callbacks reached in different ways: none, inherited, private, LateUpdate only.
class Quiet : public Behaviour {
 public:
  // Overrides no frame callback, yet its Start must still come.
  void Start() override { g_log->push_back("quiet.Start"); }
};
class InheritsProbe : public Probe {
 public:
  using Probe::Probe;
};
class PrivateUpdate : public Behaviour {
  void Update() override { g_log->push_back("private.Update"); }
};
class LateOnly : public Behaviour {
 public:
  void LateUpdate() override { g_log->push_back("late.LateUpdate"); }
};

// The hooks are worked out from the type at compile time, so a behaviour that overrides neither
// callback has none. An inherited override counts as well as an own one, and so does one declared
// private.
static_assert(detail::FrameHooksOf<Quiet>() == 0);
static_assert(detail::FrameHooksOf<Probe>() == (detail::kHookUpdate | detail::kHookLateUpdate));
static_assert(detail::FrameHooksOf<InheritsProbe>() == (detail::kHookUpdate | detail::kHookLateUpdate));
static_assert(detail::FrameHooksOf<PrivateUpdate>() & detail::kHookUpdate);
static_assert(detail::FrameHooksOf<LateOnly>() == detail::kHookLateUpdate);

// TestWorld is a base, so tests call Create, Step and scene directly. The log is declared here and
// must outlive the objects' last callbacks, which is why TearDown drops them itself.
class LifecycleTest : public ::testing::Test, public TestWorld {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override {
    DropObjects();  // their last calls are recorded too
    g_log = nullptr;
  }
  // Hands over the lines and leaves the log empty, so each expectation covers only what happened
  // since the previous Take.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, CreatedObjectRunsCallbacksInEngineOrder) {
  auto& go = Create("a");
  go.AddComponent<Probe>("a");
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
  Step();
  EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate"}));
  Object::Destroy(&go);
  EXPECT_TRUE(Take().empty()) << "Destroy only marks";
  Step();
  // A marked object still lives through its last frame; the destruction comes after LateUpdate,
  // with OnDisable ahead of OnDestroy.
  EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectCreatedMidFrameJoinsAfterUpdate) {
  auto& a = Create("a");
  auto& pa = a.AddComponent<Probe>("a");
  Step();
  Take();
  pa.onUpdate = [&] {
    pa.onUpdate = nullptr;
    Create("b").AddComponent<Probe>("b");
  };
  Step();
  // b wakes at once but neither starts nor updates until the next frame.
  EXPECT_EQ(Take(), (Lines{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  Step();
  // The phases run one after another over all objects: every waiting Start, then every Update,
  // then every LateUpdate.
  EXPECT_EQ(Take(), (Lines{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DisableEnableAndInactiveObjects) {
  auto& parent = Create("p");
  auto& child = Create("c", &parent);
  parent.SetActive(false);
  // Adding to an inactive object builds the component but holds back Awake until the whole chain
  // of parents is active.
  auto& pc = child.AddComponent<Probe>("c");
  pc.logUpdates = false;
  EXPECT_TRUE(Take().empty()) << "no Awake while the parent is inactive";
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"c.Awake", "c.OnEnable"}));
  pc.SetEnabled(false);
  // A second disable changes nothing and must not send a second OnDisable.
  pc.SetEnabled(false);
  EXPECT_EQ(Take(), (Lines{"c.OnDisable"}));
  Step();
  EXPECT_TRUE(Take().empty()) << "a disabled behaviour does not start";
  pc.SetEnabled(true);
  Step();
  // Start was still owed from before the disable and comes in the first frame the behaviour is
  // enabled.
  EXPECT_EQ(Take(), (Lines{"c.OnEnable", "c.Start"}));
  parent.SetActive(false);
  EXPECT_EQ(Take(), (Lines{"c.OnDisable"}));
  Object::Destroy(&parent);
  Step();
  // The behaviour was disabled along with its parent, so OnDisable is not sent again.
  EXPECT_EQ(Take(), (Lines{"c.OnDestroy"}));
}

// Destroying a asks for b's destruction while the marked objects are already being worked through,
// so that work must go on until nothing new has been added.
TEST_F(LifecycleTest, DestroyDuringDestroyIsFlushedInTheSameFrame) {
  auto& a = Create("a");
  auto& b = Create("b");
  a.AddComponent<Probe>("a").logUpdates = false;
  b.AddComponent<Probe>("b").logUpdates = false;
  struct Chain : Behaviour {
    GameObject* next = nullptr;
    // Runs in the middle of the flush; next must be set beforehand.
    void OnDestroy() override { Object::Destroy(next); }
  };
  a.AddComponent<Chain>().next = &b;
  Step();
  Take();
  Object::Destroy(&a);
  Object::Destroy(&a);  // twice is harmless
  Step();
  EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_TRUE(scene().roots().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  auto& a = Create("a");
  a.AddComponent<Probe>("a").logUpdates = false;
  Take();
  Ref<GameObject> ref(&a);
  // The delay lies between two steps of 0.1, so float rounding cannot decide the result: at about
  // 0.3 the object lives, at about 0.4 it is gone.
  Object::Destroy(&a, 0.35f);
  StepSeconds(0.3f, 0.1f);
  EXPECT_TRUE(ref);
  StepSeconds(0.1f, 0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyedAndNeverAliasesANewObject) {
  auto& a = Create("a");
  auto& probe = a.AddComponent<Probe>("a");
  Ref<GameObject> goRef(&a);
  Ref<Probe> compRef(&probe);
  // A Ref to a derived type converts to one of its base, and both must go null together.
  Ref<Behaviour> baseRef = compRef;
  EXPECT_EQ(goRef.get(), &a);
  EXPECT_EQ(baseRef.get(), &probe);
  Object::Destroy(&a);
  // A Ref follows the object's real end, not the mark that Destroy sets.
  EXPECT_TRUE(goRef) << "alive until the end of the frame";
  Step();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(baseRef);
  // The freed slot is reused, but the old handle must stay null.
  Create("b");
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(Ref<GameObject>());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  auto& a = Create("a");
  auto& p = a.AddComponent<Probe>("a");
  p.logUpdates = false;
  Take();
  Object::Destroy(&p);
  // GetComponent already passes over a marked component, although its OnDisable and OnDestroy only
  // come with the next Step.
  EXPECT_EQ(a.GetComponent<Probe>(), nullptr) << "a component being destroyed is not found";
  Step();
  EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_TRUE(a.components().empty());
}

TEST_F(LifecycleTest, ApplicationCallbacksReachAwokenBehaviours) {
  Create("a").AddComponent<Probe>("a").logUpdates = false;
  Take();
  // These calls reach the behaviours at once, with no Step between them and the check.
  Runtime::SendPause(true);
  Runtime::SendFocus(false);
  Runtime::SendQuit();
  EXPECT_EQ(Take(), (Lines{"a.Pause", "a.Blur", "a.Quit"}));
}

TEST_F(LifecycleTest, FrameCallbacksReachEveryOverrideInJoinOrder) {
  Create("a").AddComponent<Probe>("a");
  Create("q").AddComponent<Quiet>();
  Create("p").AddComponent<PrivateUpdate>();
  Create("l").AddComponent<LateOnly>();
  Create("i").AddComponent<InheritsProbe>("i");
  Take();
  Step();
  // Every Start comes before the first Update, and within a phase the order is that of joining.
  // Behaviours without the hook are simply passed over: quiet shows up only in Start, and l, which
  // has no Start of its own, only in LateUpdate.
  EXPECT_EQ(Take(), (Lines{"a.Start", "quiet.Start", "i.Start", "a.Update", "private.Update", "i.Update",
                           "a.LateUpdate", "late.LateUpdate", "i.LateUpdate"}));
}

TEST_F(LifecycleTest, AWaitingStartKeepsItsPlaceAheadOfNewcomers) {
  auto& waiting = Create("w").AddComponent<Probe>("w");
  waiting.logUpdates = false;
  // Disabled before its first frame, so w has woken but not started, and the three frames below
  // must not cost it its place.
  waiting.SetEnabled(false);
  Step(3);
  Take();
  // Enabled in the same frame as a newer behaviour awakes: the older one starts first, as if it
  // had been waiting in line all along.
  auto& fresh = Create("n").AddComponent<Probe>("n");
  fresh.logUpdates = false;
  waiting.SetEnabled(true);
  Step();
  // n was enabled before w, yet w starts first: the place in line dates from when a behaviour
  // joined, not from when it was last enabled.
  EXPECT_EQ(Take(), (Lines{"n.Awake", "n.OnEnable", "w.OnEnable", "w.Start", "n.Start"}));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  auto& a = Create("a");
  auto& p = a.AddComponent<Probe>("a");
  auto& q = Create("b").AddComponent<Probe>("b");
  p.logUpdates = false;
  q.logUpdates = false;
  // a joined first, so its exception comes before b's update in each frame and would cut it off if
  // it escaped.
  p.onUpdate = [] { throw std::runtime_error("boom"); };
  int bUpdates = 0;
  q.onUpdate = [&] { bUpdates++; };
  LogCapture logs;
  Step(2);
  EXPECT_EQ(bUpdates, 2);
  // One line per frame: the throwing behaviour is called again in the second frame rather than
  // dropped after the first failure.
  EXPECT_EQ(logs.Count("boom"), 2);
}

}  // namespace
