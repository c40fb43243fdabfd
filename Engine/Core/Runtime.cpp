#include "Engine/Core/Runtime.h"

#include <algorithm>

#include "Engine/Core/Component.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/MainThread.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Prefs/Prefs.h"

namespace zeve {
namespace {

struct Slot {
  Object* obj = nullptr;
  std::uint32_t generation = 1;
};

struct DelayedDestroy {
  Ref<Object> target;
  double at;
};

// Which of a behaviour's runtime lists (its runtimeIndex_ slots).
enum ListId : int { kAll = 0, kUpdaters = 1, kLateUpdaters = 2, kListCount = 3 };

// Behaviours in the order they joined the frame; null where one died this frame.
struct LiveList {
  std::vector<Behaviour*> items;
  size_t dead = 0;
};

struct State {
  std::vector<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  // [kAll]: every awoken, live behaviour; the others hold the subsets whose types override
  // Update / LateUpdate, in the same relative order, so the frame calls only those.
  LiveList lists[kListCount];
  std::vector<Behaviour*> joining;     // awoken during this frame's Update
  std::vector<Behaviour*> starting;    // awoken, Start not yet called
  // Something in `starting` may start: an entry was added, or one not started was enabled. Most
  // entries wait disabled (pooled objects), and scanning them every frame would find nothing.
  bool startsPending = false;
  std::vector<Object*> destroyQueue;
  std::vector<DelayedDestroy> delayed;
  bool inUpdate = false;
  Action<> poll, late, render;  // services hook in once and stay for the process
  void Teardown();              // a reset of the state home destroys what is still alive
};

State& S() { return EngineState::Of<State>(); }  // lives to process exit: objects may die during static teardown

// A callback that throws is logged with its object's path; the frame goes on.
template <class F>
void Guarded(Behaviour& b, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(std::string(what) + " of " + b.gameObject().Path() + " failed: " + e.what());
  }
}

void Call(Behaviour& b, void (Behaviour::*fn)(), const char* what) {
  Guarded(b, what, [&] { (b.*fn)(); });
}

template <class F>
void ForEachBehaviour(GameObject& go, F&& f) {
  // Index walks: callbacks may add components or children; new ones are handled by their own
  // creation, and every step here is idempotent.
  for (size_t i = 0; i < go.components().size(); ++i) {
    Component* c = go.components()[i].get();
    if (c->IsBehaviour()) f(static_cast<Behaviour&>(*c));
  }
  for (size_t i = 0; i < go.children().size(); ++i) ForEachBehaviour(*go.children()[i], f);
}

}  // namespace

namespace detail {
Object* ResolveObject(std::uint32_t slot, std::uint32_t generation) { return Runtime::Resolve(slot, generation); }
}  // namespace detail

struct RuntimeAccess {
  static void Join(Behaviour& b) {
    State& s = S();
    auto add = [&b, &s](ListId l) {
      b.runtimeIndex_[l] = static_cast<std::int32_t>(s.lists[l].items.size());
      s.lists[l].items.push_back(&b);
    };
    add(kAll);
    if (b.frameHooks_ & detail::kHookUpdate) add(kUpdaters);
    if (b.frameHooks_ & detail::kHookLateUpdate) add(kLateUpdaters);
  }

  static void RunStarts() {
    State& s = S();
    if (!s.startsPending) return;
    s.startsPending = false;
    // Start may awaken more behaviours; they are started in a later frame.
    const size_t n = s.starting.size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = s.starting[i];
      if (!b || b->IsDestroying() || b->gameObject().IsDestroying()) continue;  // dies before its first frame
      if (!b->isActiveAndEnabled()) {
        s.starting[kept++] = b;
        continue;
      }
      b->started_ = true;
      Call(*b, &Behaviour::Start, "Start");
    }
    // Keep waiting entries, then anything added during the Starts.
    for (size_t i = n; i < s.starting.size(); ++i) s.starting[kept++] = s.starting[i];
    s.starting.resize(kept);
  }

  static void RunUpdates(ListId which, void (Behaviour::*fn)(), const char* what) {
    const std::vector<Behaviour*>& items = S().lists[which].items;
    // Behaviours awoken meanwhile are not started yet, so the count taken here loses nothing.
    const size_t n = items.size();
    for (size_t i = 0; i < n; ++i) {
      Behaviour* b = items[i];
      if (b && b->started_ && b->isActiveAndEnabled()) Call(*b, fn, what);
    }
  }

  static void JoinNew() {
    State& s = S();
    for (Behaviour* b : s.joining)
      if (b) Join(*b);
    s.joining.clear();
  }

  static void CompactBehaviours() {
    State& s = S();
    for (int l = 0; l < kListCount; ++l) {
      LiveList& list = s.lists[l];
      if (list.dead == 0) continue;
      std::erase(list.items, nullptr);
      for (size_t i = 0; i < list.items.size(); ++i) list.items[i]->runtimeIndex_[l] = static_cast<std::int32_t>(i);
      list.dead = 0;
    }
  }

  static void PromoteDelayed() {
    State& s = S();
    if (s.delayed.empty()) return;
    std::erase_if(s.delayed, [&](DelayedDestroy& d) {
      Object* o = d.target.get();
      if (!o) return true;
      if (Time::time < d.at) return false;
      Object::Destroy(o);
      return true;
    });
  }

  // Deletes a game object (with its subtree) or a component now: OnDisable, then OnDestroy,
  // then the memory; every Ref to them reads null afterwards.
  static void DestroyNow(Object& obj);
  static void MarkSubtree(GameObject& go);
  static void CallOnDestroy(Behaviour& b);
};

void Runtime::Register(Object& obj) {
  State& s = S();
  std::uint32_t slot;
  if (!s.freeSlots.empty()) {
    slot = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(s.slots.size());
    s.slots.push_back({});
  }
  s.slots[slot].obj = &obj;
  obj.slot_ = slot;
  obj.generation_ = s.slots[slot].generation;
}

void Runtime::Unregister(Object& obj) {
  State& s = S();
  Slot& sl = s.slots[obj.slot_];
  if (sl.obj != &obj) return;
  sl.obj = nullptr;
  if (++sl.generation == 0) sl.generation = 1;
  s.freeSlots.push_back(obj.slot_);
}

Object* Runtime::Resolve(std::uint32_t slot, std::uint32_t generation) {
  State& s = S();
  if (slot >= s.slots.size()) return nullptr;
  const Slot& sl = s.slots[slot];
  return sl.generation == generation ? sl.obj : nullptr;
}

void Runtime::Awaken(Behaviour& b) {
  if (b.destroyedCalled_) return;
  State& s = S();
  if (!b.awoken_) {
    b.awoken_ = true;
    if (s.inUpdate)
      s.joining.push_back(&b);
    else
      RuntimeAccess::Join(b);
    s.starting.push_back(&b);
    s.startsPending = true;
    Call(b, &Behaviour::Awake, "Awake");
  }
  EnableChanged(b);
}

void Runtime::EnableChanged(Behaviour& b) {
  if (!b.awoken_ || b.destroyedCalled_) return;
  State& s = S();
  bool want = b.enabled_ && b.gameObject().activeInHierarchy() && !b.IsDestroying();
  if (want && !b.enabledCalled_) {
    b.enabledCalled_ = true;
    if (!b.started_) s.startsPending = true;
    Call(b, &Behaviour::OnEnable, "OnEnable");
  } else if (!want && b.enabledCalled_) {
    b.enabledCalled_ = false;
    Routines::StopAll(&b);
    Call(b, &Behaviour::OnDisable, "OnDisable");
  }
}

void Runtime::Activate(GameObject& go) {
  if (!go.isLive() || !go.activeInHierarchy()) return;
  ForEachBehaviour(go, [](Behaviour& b) {
    if (!b.gameObject().activeInHierarchy()) return;
    if (!b.awoken_)
      Awaken(b);
    else
      EnableChanged(b);
  });
}

void Runtime::Deactivate(GameObject& go) {
  ForEachBehaviour(go, [](Behaviour& b) { EnableChanged(b); });
}

void Runtime::Forget(Behaviour& b) {
  State& s = S();
  for (int l = 0; l < kListCount; ++l) {
    LiveList& list = s.lists[l];
    const std::int32_t at = b.runtimeIndex_[l];
    if (at >= 0 && static_cast<size_t>(at) < list.items.size() && list.items[at] == &b) {
      list.items[at] = nullptr;
      list.dead++;
    }
    b.runtimeIndex_[l] = -1;
  }
  std::replace(s.joining.begin(), s.joining.end(), &b, static_cast<Behaviour*>(nullptr));
  std::replace(s.starting.begin(), s.starting.end(), &b, static_cast<Behaviour*>(nullptr));
  Routines::StopAll(&b);
}

void Runtime::MarkForDestroy(Object& obj, float delay) {
  State& s = S();
  if (delay > 0) {
    s.delayed.push_back({Ref<Object>(&obj), Time::time + delay});
    return;
  }
  s.destroyQueue.push_back(&obj);
}


void Runtime::FlushDestroyed() {
  State& s = S();
  // OnDestroy may destroy more; loop until the queue stays empty.
  while (!s.destroyQueue.empty()) {
    std::vector<Object*> batch;
    batch.swap(s.destroyQueue);
    std::vector<Ref<Object>> refs(batch.begin(), batch.end());
    for (Ref<Object>& r : refs)
      if (Object* o = r.get()) RuntimeAccess::DestroyNow(*o);
  }
  RuntimeAccess::CompactBehaviours();
}

void Runtime::Step(float unscaledDelta) {
  State& s = S();
  if (unscaledDelta < 0) unscaledDelta = 0;
  if (unscaledDelta > Time::maximumDeltaTime) unscaledDelta = Time::maximumDeltaTime;
  Time::frameCount++;
  Time::unscaledDeltaTime = unscaledDelta;
  Time::deltaTime = unscaledDelta * Time::timeScale;
  Time::unscaledTime += unscaledDelta;
  Time::time += Time::deltaTime;

  // Preference changes of the whole frame reach the file once, at its end (also when it throws).
  struct HeldPrefs {
    HeldPrefs() { Prefs::HoldWrites(); }
    ~HeldPrefs() { Prefs::ReleaseWrites(); }
  } heldPrefs;

  s.poll.Invoke();
  MainThread::Drain();
  SceneManager::Tick();

  s.inUpdate = true;
  RuntimeAccess::RunStarts();
  RuntimeAccess::RunUpdates(kUpdaters, &Behaviour::Update, "Update");
  s.inUpdate = false;
  RuntimeAccess::JoinNew();

  Routines::Tick(Routines::Phase::Update);
  RuntimeAccess::RunUpdates(kLateUpdaters, &Behaviour::LateUpdate, "LateUpdate");
  s.late.Invoke();
  s.render.Invoke();
  Routines::Tick(Routines::Phase::EndOfFrame);
  RuntimeAccess::PromoteDelayed();
  FlushDestroyed();
}

void Runtime::Reset() {
  SceneManager::UnloadAll();
  FlushDestroyed();
  Routines::Clear();
  State& s = S();
  for (LiveList& list : s.lists) {
    list.items.clear();
    list.dead = 0;
  }
  s.joining.clear();
  s.starting.clear();
  s.startsPending = false;
  s.delayed.clear();
  s.inUpdate = false;
  Time::Reset();
}

namespace {
void State::Teardown() { Runtime::Reset(); }
}  // namespace

Action<>& Runtime::PollHook() { return S().poll; }
Action<>& Runtime::LateHook() { return S().late; }
Action<>& Runtime::RenderHook() { return S().render; }

namespace {
template <class F>
void Broadcast(F&& f) {
  const std::vector<Behaviour*>& items = S().lists[kAll].items;
  const size_t n = items.size();
  for (size_t i = 0; i < n; ++i)
    if (Behaviour* b = items[i]) f(*b);
}
}  // namespace

void Runtime::SendQuit() {
  Broadcast([](Behaviour& b) { Call(b, &Behaviour::OnApplicationQuit, "OnApplicationQuit"); });
}
void Runtime::SendPause(bool paused) {
  Broadcast([paused](Behaviour& b) { Guarded(b, "OnApplicationPause", [&] { b.OnApplicationPause(paused); }); });
}
void Runtime::SendFocus(bool focused) {
  Broadcast([focused](Behaviour& b) { Guarded(b, "OnApplicationFocus", [&] { b.OnApplicationFocus(focused); }); });
}

size_t Runtime::BehaviourCount() { return S().lists[kAll].items.size() - S().lists[kAll].dead; }

}  // namespace zeve

namespace zeve {
void RuntimeAccess::MarkSubtree(GameObject& go) {
  go.destroying_ = true;
  for (auto& c : go.components()) c->destroying_ = true;
  for (auto& ch : go.children()) MarkSubtree(*ch);
}
void RuntimeAccess::CallOnDestroy(Behaviour& b) {
  if (!b.awoken_ || b.destroyedCalled_) return;
  b.destroyedCalled_ = true;
  Routines::StopAll(&b);
  Call(b, &Behaviour::OnDestroy, "OnDestroy");
}

void RuntimeAccess::DestroyNow(Object& obj) {
  if (auto* go = dynamic_cast<GameObject*>(&obj)) {
    Ref<GameObject> keep(go);
    MarkSubtree(*go);
    ForEachBehaviour(*go, [](Behaviour& b) { Runtime::EnableChanged(b); });
    ForEachBehaviour(*go, [](Behaviour& b) { CallOnDestroy(b); });
    if (!keep) return;
    auto& owner = go->parent_ ? go->parent_->children_ : go->scene_->roots_;
    for (auto it = owner.begin(); it != owner.end(); ++it)
      if (it->get() == go) {
        std::unique_ptr<GameObject> dying = std::move(*it);
        owner.erase(it);
        return;  // dying deletes the subtree here
      }
    return;
  }
  if (auto* comp = dynamic_cast<Component*>(&obj)) {
    comp->destroying_ = true;
    if (comp->IsBehaviour()) {
      auto& b = static_cast<Behaviour&>(*comp);
      Runtime::EnableChanged(b);
      CallOnDestroy(b);
    }
    GameObject* go = comp->owner_;
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == comp) {
        std::unique_ptr<Component> dying = std::move(*it);
        list.erase(it);
        return;
      }
  }
}

}  // namespace zeve
