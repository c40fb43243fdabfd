/*
 * Supplies small tasks that let graph tests see which steps ran and in what order. TestStep and
 * TestAnswer append to one shared transcript; the others act on a variable, their owner or their
 * object inputs and write nothing to it. The registrations at the end go by class name, the name
 * graph documents use under "task".
 */
#include "ScriptedTasks.h"

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Graphs/TaskRegistry.h"
#include "Engine/Core/GameObject.h"

namespace zeve::test {
using namespace zeve::Graphs;

// Returned by reference so that tests can clear it as well as read it.
std::string& GraphTranscript() {
  static std::string transcript;
  return transcript;
}

namespace {
void Note(const std::string& what) { GraphTranscript() += (GraphTranscript().empty() ? "" : " ") + what; }

class TestStep : public ActionTask {
 public:
  void Bind(Binder& b) override {
    b.Setting("name", name);
    b.Setting("ticks", ticks);
    b.Setting("result", result, {"Running", "Success", "Failure"});
  }
  Status OnExecute(TaskContext&) override {
    Note(name);
    // Set at each start, so a step that is repeated runs its full number of ticks again.
    left = ticks;
    return Status::Running;
  }
  Status OnUpdate(TaskContext&) override {
    // Must come before the countdown, which would otherwise treat a negative count as finished and
    // return the result.
    if (left < 0) return Status::Running;
    // With ticks 2, `left` goes 2, 1, 0 over two Running answers, and the third update returns the
    // result. That update leaves `left` at -1, which means endless until OnExecute sets it again.
    if (left-- > 0) return Status::Running;
    return result;
  }
  void OnStop(TaskContext&) override { Note(name + "~"); }

 private:
  std::string name;
  int ticks = 0, left = 0;
  Status result = Status::Success;
};

class TestAnswer : public ConditionTask {
 public:
  void Bind(Binder& b) override {
    b.Input("value", value);
    b.Setting("name", name);
  }
  bool OnCheck(TaskContext& ctx) override {
    Note(name + "?");
    return value.Get(ctx);
  }

 private:
  In<bool> value;
  std::string name;
};

class TestFlag : public ActionTask {
 public:
  void Bind(Binder& b) override { b.Variable("flag", flag); }
  Status OnExecute(TaskContext& ctx) override {
    flag.Set(ctx, true);
    return Status::Success;
  }

 private:
  In<bool> flag;
};

class TestSwitch : public ActionTask {
 public:
  void Bind(Binder& b) override { b.Setting("graph", graph); }
  Status OnExecute(TaskContext& ctx) override {
    ctx.owner.GetComponent<GraphOwner>()->SwitchGraph(graph);
    return Status::Success;
  }

 private:
  std::string graph;
};

class TestDestroy : public ActionTask {
 public:
  Status OnExecute(TaskContext& ctx) override {
    Object::Destroy(&ctx.owner);
    return Status::Success;
  }
};

// Answers whether its objects are there; `helper` may be left out.
class TestHasObjects : public ConditionTask {
 public:
  void Bind(Binder& b) override {
    b.Object("target", target);
    b.Object("helper", helper, true);
  }
  bool OnCheck(TaskContext& ctx) override { return target.Get(ctx) && helper.Get(ctx); }

 private:
  ObjectIn<Object> target, helper;
};

}  // namespace
ZEVE_REGISTER_TASK(TestStep);
ZEVE_REGISTER_TASK(TestAnswer);
ZEVE_REGISTER_TASK(TestFlag);
ZEVE_REGISTER_TASK(TestSwitch);
ZEVE_REGISTER_TASK(TestDestroy);
ZEVE_REGISTER_TASK(TestHasObjects);
}  // namespace zeve::test
