/*
 * Runs coroutines across frames. Start wraps a coroutine in a task and resumes it up to its first
 * wait; a wait stores its condition and the coroutine to continue on that task, and Tick resumes
 * the tasks whose condition holds. Routines that await each other share one task, where root is
 * the outermost coroutine and leaf the one to resume next. Stopping only marks a task; Compact
 * frees marked and finished ones once nothing is being resumed.
 */
#include "Engine/Core/Routine.h"

#include <cstring>
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"

namespace zeve {
namespace detail {
struct RoutineTask {
  RoutineHandle id = 0;
  Routine::Handle root;
  Routine::Handle leaf;
  WaitState wait;
  Ref<Behaviour> owner;
  // A dead owner reads as null, so this flag tells its routines from those started without an
  // owner.
  bool hasOwner = false;
  bool cancelled = false;
  bool finished = false;
};
}  // namespace detail

namespace {
using detail::RoutineTask;
using detail::WaitKind;

struct Scheduler {
  std::vector<std::unique_ptr<RoutineTask>> tasks;
  RoutineHandle lastId = 0;  // only counts up, also across a reset: an old handle never stops a new routine
  int ticking = 0;
  void Reset();
};

Scheduler& S() { return EngineState::Of<Scheduler>(); }

void SetWait(Routine::Handle h, WaitKind kind, double until = 0) {
  RoutineTask* t = h.promise().task;
  t->leaf = h;
  t->wait.kind = kind;
  t->wait.until = until;
  t->wait.setFrame = Time::frameCount;
  t->wait.pred = nullptr;
}

// Runs the task's current leaf until it waits again or the whole routine ends.
void Resume(RoutineTask& t) {
  t.wait.kind = WaitKind::None;
  // A counter, not a flag, because resumed code may start another routine and nest this call.
  // While it is above zero, Compact leaves the coroutine frames alone, one of which is running.
  S().ticking++;
  t.leaf.resume();
  S().ticking--;
  if (t.root.done()) {
    t.finished = true;
    if (t.root.promise().error) {
      try {
        std::rethrow_exception(t.root.promise().error);
      } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
      } catch (...) {
        Log::Error("Routine failed with an unknown error");
      }
    }
  }
}

bool Ready(const RoutineTask& t, Routines::Phase phase) {
  const detail::WaitState& w = t.wait;
  // These waits skip the frame check below, so one set during Update can end in the same frame.
  if (phase == Routines::Phase::EndOfFrame) return w.kind == WaitKind::EndOfFrame;
  if (w.setFrame >= Time::frameCount) return false;
  switch (w.kind) {
    case WaitKind::Seconds: return Time::time >= w.until;
    case WaitKind::Realtime: return Time::unscaledTime >= w.until;
    case WaitKind::NextFrame: return true;
    case WaitKind::Until: return w.pred && w.pred();
    default: return false;
  }
}

void Compact() {
  Scheduler& s = S();
  if (s.ticking > 0) return;
  std::erase_if(s.tasks, [](const std::unique_ptr<RoutineTask>& t) {
    if (!t->finished && !t->cancelled) return false;
    // A finished coroutine stays suspended at its end, so its frame must be destroyed here. A
    // child held as a temporary or local of its parent goes with the parent's frame.
    t->root.destroy();
    return true;
  });
}

}  // namespace

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  // Returning the parent's handle continues it right after the child ends. With no parent, the
  // no-op handle hands control back to Resume.
  if (p.continuation) {
    p.task->leaf = p.continuation;
    return p.continuation;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) {
  RoutineTask* t = parent.promise().task;
  h_.promise().task = t;
  h_.promise().continuation = parent;
  // With the child as leaf, a wait inside it is resumed there directly, and the parent stays
  // suspended until the child ends.
  t->leaf = h_;
  t->wait.kind = WaitKind::None;
  return h_;
}

void Routine::await_resume() {
  // Passes a child's exception on to the routine awaiting it. If none catches it, it reaches the
  // root, where Resume logs it.
  if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

void WaitForSeconds::await_suspend(Routine::Handle h) const { SetWait(h, WaitKind::Seconds, Time::time + seconds); }
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
  SetWait(h, WaitKind::Realtime, Time::unscaledTime + seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const { SetWait(h, WaitKind::NextFrame); }
void EndOfFrame::await_suspend(Routine::Handle h) const { SetWait(h, WaitKind::EndOfFrame); }
void WaitUntil::await_suspend(Routine::Handle h) const {
  SetWait(h, WaitKind::Until);
  struct Copy {
    alignas(std::max_align_t) unsigned char storage[sizeof(storage_)];
    bool (*call)(const void*);
  } copy;
  std::memcpy(copy.storage, storage_, sizeof(storage_));
  copy.call = call_;
  // Set after SetWait, which clears the predicate. The constructor of WaitUntil admits only
  // trivially copyable predicates, which is what makes the byte copy valid.
  h.promise().task->wait.pred = [copy] { return copy.call(copy.storage); };
}

RoutineHandle Routines::Start(Routine routine, Behaviour* owner) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  Scheduler& s = S();
  auto task = std::make_unique<RoutineTask>();
  task->id = ++s.lastId;
  task->root = h;
  task->leaf = h;
  task->owner = owner;
  task->hasOwner = owner != nullptr;
  h.promise().task = task.get();
  RoutineTask* raw = task.get();
  s.tasks.push_back(std::move(task));
  Resume(*raw);
  // Read before Compact, which may free the task if the routine has already ended.
  RoutineHandle id = raw->id;
  Compact();
  return id;
}

void Routines::Stop(RoutineHandle handle) {
  for (auto& t : S().tasks)
    if (t->id == handle) t->cancelled = true;
  Compact();
}

void Routines::StopAll(const Behaviour* owner) {
  // Ownerless routines are left running, while those whose owner has died are cancelled whichever
  // owner is passed.
  for (auto& t : S().tasks)
    if (t->hasOwner && (t->owner.get() == owner || !t->owner)) t->cancelled = true;
  Compact();
}

bool Routines::IsRunning(RoutineHandle handle) {
  for (auto& t : S().tasks)
    if (t->id == handle) return !t->cancelled && !t->finished;
  return false;
}

void Routines::Tick(Phase phase) {
  Scheduler& s = S();
  s.ticking++;
  // Routines started during the walk have already run to their first wait and lie beyond this
  // count. The raised ticking keeps Compact from shifting the indexes.
  const size_t n = s.tasks.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask* t = s.tasks[i].get();
    if (t->cancelled || t->finished) continue;
    if (t->hasOwner && !t->owner) {
      t->cancelled = true;
      continue;
    }
    if (Ready(*t, phase)) Resume(*t);
  }
  s.ticking--;
  Compact();
}

size_t Routines::Count() {
  size_t n = 0;
  for (auto& t : S().tasks)
    if (!t->cancelled && !t->finished) n++;
  return n;
}

void Routines::Clear() {
  Scheduler& s = S();
  for (auto& t : s.tasks) t->cancelled = true;
  Compact();
}

namespace {
void Scheduler::Reset() {
  Routines::Clear();
  ticking = 0;
}
}  // namespace

}  // namespace zeve
