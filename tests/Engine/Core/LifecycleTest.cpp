#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "support/TestWorld.h"

using namespace zeve;
using zeve::test::TestWorld;

namespace {

std::vector<std::string>* g_log = nullptr;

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
  bool logUpdates = true;
  std::function<void()> onUpdate;

 private:
  void Note(const char* what) { g_log->push_back(tag_ + "." + what); }
  std::string tag_;
};

// Frame callbacks reached in different ways: none, inherited, private, LateUpdate only.
class Quiet : public Behaviour {
 public:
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

static_assert(detail::FrameHooksOf<Quiet>() == 0);
static_assert(detail::FrameHooksOf<Probe>() == (detail::kHookUpdate | detail::kHookLateUpdate));
static_assert(detail::FrameHooksOf<InheritsProbe>() == (detail::kHookUpdate | detail::kHookLateUpdate));
static_assert(detail::FrameHooksOf<PrivateUpdate>() & detail::kHookUpdate);
static_assert(detail::FrameHooksOf<LateOnly>() == detail::kHookLateUpdate);

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_log = &log; }
  void TearDown() override { g_log = nullptr; }
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, CreatedObjectRunsCallbacksInEngineOrder) {
  TestWorld w;
  auto& go = w.Create("a");
  go.AddComponent<Probe>("a");
  EXPECT_EQ(Take(), (Lines{"a.Awake", "a.OnEnable"}));
  w.Step();
  EXPECT_EQ(Take(), (Lines{"a.Start", "a.Update", "a.LateUpdate"}));
  w.Step();
  EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate"}));
  Object::Destroy(&go);
  EXPECT_TRUE(Take().empty()) << "Destroy only marks";
  w.Step();
  EXPECT_EQ(Take(), (Lines{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectCreatedMidFrameJoinsAfterUpdate) {
  TestWorld w;
  auto& a = w.Create("a");
  auto& pa = a.AddComponent<Probe>("a");
  w.Step();
  Take();
  pa.onUpdate = [&] {
    pa.onUpdate = nullptr;
    w.Create("b").AddComponent<Probe>("b");
  };
  w.Step();
  // b wakes at once but neither starts nor updates until the next frame.
  EXPECT_EQ(Take(), (Lines{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
  w.Step();
  EXPECT_EQ(Take(), (Lines{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, DisableEnableAndInactiveObjects) {
  TestWorld w;
  auto& parent = w.Create("p");
  auto& child = w.Create("c", &parent);
  parent.SetActive(false);
  auto& pc = child.AddComponent<Probe>("c");
  pc.logUpdates = false;
  EXPECT_TRUE(Take().empty()) << "no Awake while the parent is inactive";
  parent.SetActive(true);
  EXPECT_EQ(Take(), (Lines{"c.Awake", "c.OnEnable"}));
  pc.SetEnabled(false);
  pc.SetEnabled(false);
  EXPECT_EQ(Take(), (Lines{"c.OnDisable"}));
  w.Step();
  EXPECT_TRUE(Take().empty()) << "a disabled behaviour does not start";
  pc.SetEnabled(true);
  w.Step();
  EXPECT_EQ(Take(), (Lines{"c.OnEnable", "c.Start"}));
  parent.SetActive(false);
  EXPECT_EQ(Take(), (Lines{"c.OnDisable"}));
  Object::Destroy(&parent);
  w.Step();
  EXPECT_EQ(Take(), (Lines{"c.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyDuringDestroyIsFlushedInTheSameFrame) {
  TestWorld w;
  auto& a = w.Create("a");
  auto& b = w.Create("b");
  a.AddComponent<Probe>("a").logUpdates = false;
  b.AddComponent<Probe>("b").logUpdates = false;
  struct Chain : Behaviour {
    GameObject* next = nullptr;
    void OnDestroy() override { Object::Destroy(next); }
  };
  a.AddComponent<Chain>().next = &b;
  w.Step();
  Take();
  Object::Destroy(&a);
  Object::Destroy(&a);  // twice is harmless
  w.Step();
  EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy", "b.OnDisable", "b.OnDestroy"}));
  EXPECT_TRUE(w.scene().roots().empty());
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForGameTime) {
  TestWorld w(0.1f);
  auto& a = w.Create("a");
  a.AddComponent<Probe>("a").logUpdates = false;
  Take();
  Ref<GameObject> ref(&a);
  Object::Destroy(&a, 0.35f);
  w.Step(3);
  EXPECT_TRUE(ref);
  w.Step();
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, RefReadsNullOnceDestroyedAndNeverAliasesANewObject) {
  TestWorld w;
  auto& a = w.Create("a");
  auto& probe = a.AddComponent<Probe>("a");
  Ref<GameObject> goRef(&a);
  Ref<Probe> compRef(&probe);
  Ref<Behaviour> baseRef = compRef;
  EXPECT_EQ(goRef.get(), &a);
  EXPECT_EQ(baseRef.get(), &probe);
  Object::Destroy(&a);
  EXPECT_TRUE(goRef) << "alive until the end of the frame";
  w.Step();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(baseRef);
  // The freed slot is reused, but the old handle must stay null.
  w.Create("b");
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(Ref<GameObject>());
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
  TestWorld w;
  auto& a = w.Create("a");
  auto& p = a.AddComponent<Probe>("a");
  p.logUpdates = false;
  Take();
  Object::Destroy(&p);
  EXPECT_EQ(a.GetComponent<Probe>(), nullptr) << "a component being destroyed is not found";
  w.Step();
  EXPECT_EQ(Take(), (Lines{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_TRUE(a.components().empty());
}

TEST_F(LifecycleTest, ApplicationCallbacksReachAwokenBehaviours) {
  TestWorld w;
  w.Create("a").AddComponent<Probe>("a").logUpdates = false;
  Take();
  Runtime::SendPause(true);
  Runtime::SendFocus(false);
  Runtime::SendQuit();
  EXPECT_EQ(Take(), (Lines{"a.Pause", "a.Blur", "a.Quit"}));
}

TEST_F(LifecycleTest, FrameCallbacksReachEveryOverrideInJoinOrder) {
  TestWorld w;
  w.Create("a").AddComponent<Probe>("a");
  w.Create("q").AddComponent<Quiet>();
  w.Create("p").AddComponent<PrivateUpdate>();
  w.Create("l").AddComponent<LateOnly>();
  w.Create("i").AddComponent<InheritsProbe>("i");
  Take();
  w.Step();
  EXPECT_EQ(Take(), (Lines{"a.Start", "quiet.Start", "i.Start", "a.Update", "private.Update", "i.Update",
                           "a.LateUpdate", "late.LateUpdate", "i.LateUpdate"}));
}

TEST_F(LifecycleTest, AWaitingStartKeepsItsPlaceAheadOfNewcomers) {
  TestWorld w;
  auto& waiting = w.Create("w").AddComponent<Probe>("w");
  waiting.logUpdates = false;
  waiting.SetEnabled(false);
  w.Step(3);
  Take();
  // Enabled in the same frame as a newer behaviour awakes: the older one starts first, as if it
  // had been waiting in line all along.
  auto& fresh = w.Create("n").AddComponent<Probe>("n");
  fresh.logUpdates = false;
  waiting.SetEnabled(true);
  w.Step();
  EXPECT_EQ(Take(), (Lines{"n.Awake", "n.OnEnable", "w.OnEnable", "w.Start", "n.Start"}));
}

TEST_F(LifecycleTest, ExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  TestWorld w;
  auto& a = w.Create("a");
  auto& p = a.AddComponent<Probe>("a");
  auto& q = w.Create("b").AddComponent<Probe>("b");
  p.logUpdates = false;
  q.logUpdates = false;
  p.onUpdate = [] { throw std::runtime_error("boom"); };
  int bUpdates = 0;
  q.onUpdate = [&] { bUpdates++; };
  LogCapture logs;
  w.Step(2);
  EXPECT_EQ(bUpdates, 2);
  EXPECT_EQ(logs.Count("boom"), 2);
}

}  // namespace
