/*
 * Runs a pool of tween records that are addressed by slot and generation. A factory takes a record
 * through Acquire, fills in its closures and returns a handle; handle calls go through Resolve,
 * which turns a stale handle into a no-op. Tick, hooked in by the first Acquire, advances the live
 * records and ends them through Finish or Release. While Tick runs, a released record keeps its
 * closures and stays off the free list until the loop is over.
 */
#include "Engine/Tween/Tween.h"

#include <memory>
#include <new>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TextRenderer.h"

namespace zeve {
namespace {

struct TweenData {
  // Goes up on every release, so handles to an earlier tween in this slot stop matching.
  std::uint32_t generation = 1;
  bool alive = false;
  bool started = false;
  // Kept apart from target because a dead target's Ref reads as empty, just like that of a tween
  // that never had one.
  bool bound = false;  // has a target; dies with it
  Ref<Object> target;
  TweenAction begin;
  TweenApply apply;
  TweenAction onUpdate, onComplete;
  alignas(16) unsigned char span[2 * sizeof(zeve::Color)];  // a value tween's start and end values
  float duration = 0, delay = 0, elapsed = 0;
  Ease ease = kDefaultEase;
  bool unscaled = false;
  // A negative loops never ends; loopsDone counts the plays completed so far.
  int loops = 1, loopsDone = 0;
  LoopType loopType = LoopType::Restart;
};

// Tweens live behind pointers so a callback that starts a tween never moves a running closure,
// and a value tween's closures can point at the values in its record. Records are reused.
struct State {
  // The dummy in slot 0 lets a default-constructed handle, whose slot is 0, mean no tween.
  std::vector<std::unique_ptr<TweenData>> tweens;  // slot 0 unused
  std::vector<std::uint32_t> freeSlots;
  std::vector<std::uint32_t> releasedWhileTicking;  // their closures may still be running
  size_t alive = 0;
  bool hooked = false;
  bool ticking = false;
  State() { tweens.push_back(std::make_unique<TweenData>()); }
  void Reset();  // kills every tween; the records and the frame hook stay
};

State& S() { return EngineState::Of<State>(); }

// Null for slot 0, a slot out of range, a dead record or one reused since. Any callback may kill
// its tween, so a caller that goes on after running one has to resolve again.
TweenData* Resolve(std::uint32_t slot, std::uint32_t generation) {
  State& s = S();
  if (slot == 0 || slot >= s.tweens.size()) return nullptr;
  TweenData& t = *s.tweens[slot];
  return t.alive && t.generation == generation ? &t : nullptr;
}

void ClearClosures(TweenData& t) {
  t.begin = nullptr;
  t.apply = nullptr;
  t.onUpdate = nullptr;
  t.onComplete = nullptr;
  t.target.reset();
}

// Ends a tween without calling OnComplete; a dead slot is left alone. The generation changes at
// once, so handles go dead even when the clean-up has to wait for Tick to end.
void Release(std::uint32_t slot) {
  State& s = S();
  TweenData& t = *s.tweens[slot];
  if (!t.alive) return;
  t.alive = false;
  t.generation++;
  s.alive--;
  if (s.ticking) {
    s.releasedWhileTicking.push_back(slot);
    return;
  }
  ClearClosures(t);
  s.freeSlots.push_back(slot);
}

// Runs the tween's OnComplete after freeing its slot, so the callback may start new tweens.
void Finish(std::uint32_t slot) {
  // Moved out first, because Release may clear the record's own copy.
  TweenAction done = std::move(S().tweens[slot]->onComplete);
  Release(slot);
  if (done) done();
}

float Progress(const TweenData& t) {
  // A tween without duration is at its end from the first step; this also avoids dividing by zero.
  if (t.duration <= 0) return 1;
  float p = t.elapsed / t.duration;
  // Every second play runs backwards: with loopsDone 1 and a quarter of the duration elapsed, p
  // becomes 0.75 before easing.
  if (t.loopType == LoopType::Yoyo && (t.loopsDone % 2) == 1) p = 1 - p;
  return Evaluate(t.ease, p);
}

}  // namespace

bool TweenHandle::IsActive() const { return Resolve(slot_, generation_) != nullptr; }

const TweenHandle& TweenHandle::SetEase(Ease ease) const {
  if (TweenData* t = Resolve(slot_, generation_)) t->ease = ease;
  return *this;
}
const TweenHandle& TweenHandle::SetDelay(float seconds) const {
  // Tick checks the delay on started tweens too, so setting it on a running one holds it where it
  // is for that long.
  if (TweenData* t = Resolve(slot_, generation_)) t->delay = seconds;
  return *this;
}
const TweenHandle& TweenHandle::SetUpdate(bool unscaledTime) const {
  if (TweenData* t = Resolve(slot_, generation_)) t->unscaled = unscaledTime;
  return *this;
}
const TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) const {
  if (TweenData* t = Resolve(slot_, generation_)) {
    t->loops = loops == 0 ? 1 : loops;
    t->loopType = type;
  }
  return *this;
}
const TweenHandle& TweenHandle::OnUpdate(TweenAction fn) const {
  if (TweenData* t = Resolve(slot_, generation_)) t->onUpdate = std::move(fn);
  return *this;
}
const TweenHandle& TweenHandle::OnComplete(TweenAction fn) const {
  if (TweenData* t = Resolve(slot_, generation_)) t->onComplete = std::move(fn);
  return *this;
}

void TweenHandle::Kill(bool complete) const {
  TweenData* t = Resolve(slot_, generation_);
  if (!t) return;
  if (!complete) {
    Release(slot_);
    return;
  }
  // A tween killed before its first step has not read its start value yet, and apply mixes from
  // it.
  if (!t->started && t->begin) t->begin();
  // A yoyo with an even number of plays ends where it began: 2 loops apply 0, 3 loops apply 1. An
  // endless one jumps to 1.
  if (t->apply) t->apply(t->loopType == LoopType::Yoyo && t->loops > 0 && t->loops % 2 == 0 ? 0.0f : 1.0f);
  Finish(slot_);
}

namespace {

// A fresh record in a free slot (or a new one), alive and bound to the target.
std::uint32_t Acquire(float duration, const Object* target) {
  State& s = S();
  // The flag keeps Tick from being added to the frame hook again, which would advance tweens
  // several times a frame.
  if (!s.hooked) {
    s.hooked = true;
    Runtime::LateHook().Add([] { Tween::Tick(); });
  }
  std::uint32_t slot;
  if (!s.freeSlots.empty()) {
    slot = s.freeSlots.back();
    s.freeSlots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(s.tweens.size());
    s.tweens.push_back(std::make_unique<TweenData>());
  }
  TweenData& t = *s.tweens[slot];
  // Carried over the reset below; going back to the default of 1 could make an old handle valid
  // again.
  const std::uint32_t generation = t.generation;
  t = TweenData{};
  t.generation = generation;
  t.alive = true;
  t.duration = duration;
  t.bound = target != nullptr;
  t.target = const_cast<Object*>(target);
  s.alive++;
  return slot;
}

template <class T>
struct Span {
  T from{}, to{};
};

// The record's own start and end values, for its closures to share.
template <class T>
Span<T>* SpanOf(TweenData& t, T end) {
  // The values are overwritten on reuse without a destructor call, so their type must not need
  // one.
  static_assert(sizeof(Span<T>) <= sizeof(t.span) && std::is_trivially_destructible_v<Span<T>>);
  return ::new (static_cast<void*>(t.span)) Span<T>{T{}, end};
}

template <class T, class Mix>
std::uint32_t ValueTween(TweenGetter<T> get, TweenSetter<T> set, T end, float duration, const Object* target, Mix mix) {
  const std::uint32_t slot = Acquire(duration, target);
  TweenData& t = *S().tweens[slot];
  Span<T>* span = SpanOf(t, end);
  // Both closures share the span by address, which holds because the record stays in place while
  // the pool grows. from is only a default value until begin has run.
  t.begin = [get = std::move(get), span] { span->from = get(); };
  t.apply = [set = std::move(set), span, mix](float k) { set(mix(span->from, span->to, k)); };
  return slot;
}

// k is not clamped: from 10 to 20 with k = 1.1 gives 21, which lets an overshooting ease pass the
// end value.
template <class T>
T Straight(T from, T to, float k) {
  return from + (to - from) * k;
}

}  // namespace

TweenHandle Tween::Custom(TweenAction begin, TweenApply apply, float duration, const Object* target) {
  const std::uint32_t slot = Acquire(duration, target);
  TweenData& t = *S().tweens[slot];
  t.begin = std::move(begin);
  t.apply = std::move(apply);
  return TweenHandle(slot, t.generation);
}

TweenHandle Tween::To(TweenGetter<float> get, TweenSetter<float> set, float end, float duration, const Object* target) {
  const std::uint32_t slot = ValueTween<float>(std::move(get), std::move(set), end, duration, target, Straight<float>);
  return TweenHandle(slot, S().tweens[slot]->generation);
}

TweenHandle Tween::To(TweenGetter<Vector3> get, TweenSetter<Vector3> set, Vector3 end, float duration,
                      const Object* target) {
  const std::uint32_t slot =
      ValueTween<Vector3>(std::move(get), std::move(set), end, duration, target, Straight<Vector3>);
  return TweenHandle(slot, S().tweens[slot]->generation);
}

TweenHandle Tween::To(TweenGetter<zeve::Color> get, TweenSetter<zeve::Color> set, zeve::Color end, float duration,
                      const Object* target) {
  const std::uint32_t slot =
      ValueTween<zeve::Color>(std::move(get), std::move(set), end, duration, target,
                              [](zeve::Color a, zeve::Color b, float k) { return zeve::Color::Lerp(a, b, k); });
  return TweenHandle(slot, S().tweens[slot]->generation);
}

// The closures hold a plain pointer. Passing the renderer as the target too makes Tick drop the
// tween, before calling them, once the renderer is gone.
TweenHandle Tween::Color(SpriteRenderer& r, zeve::Color end, float duration) {
  SpriteRenderer* p = &r;
  return To([p] { return p->color; }, [p](zeve::Color c) { p->color = c; }, end, duration, p);
}

TweenHandle Tween::Color(TextRenderer& r, zeve::Color end, float duration) {
  TextRenderer* p = &r;
  return To([p] { return p->color; }, [p](zeve::Color c) { p->color = c; }, end, duration, p);
}

int Tween::Kill(const Object* target, bool complete) {
  State& s = S();
  int killed = 0;
  for (std::uint32_t i = 1; i < s.tweens.size(); ++i) {
    TweenData& t = *s.tweens[i];
    // Unbound tweens hold an empty target; the bound test keeps a null argument from matching
    // them.
    if (t.alive && t.bound && t.target.get() == target) {
      TweenHandle(i, t.generation).Kill(complete);
      ++killed;
    }
  }
  return killed;
}

void Tween::KillAll() {
  State& s = S();
  for (std::uint32_t i = 1; i < s.tweens.size(); ++i) Release(i);
}

namespace {
void State::Reset() {
  Tween::KillAll();
  ticking = false;
}
}  // namespace

size_t Tween::ActiveCount() { return S().alive; }

void Tween::Tick() {
  State& s = S();
  // Tweens made by callbacks during this tick first move next frame.
  const size_t n = s.tweens.size();
  s.ticking = true;
  for (std::uint32_t i = 1; i < n; ++i) {
    TweenData* t = s.tweens[i].get();
    if (!t->alive) continue;
    // A tween whose target has died ends here, before its closures could touch it, and without
    // OnComplete.
    if (t->bound && !t->target) {
      Release(i);
      continue;
    }
    float dt = t->unscaled ? Time::unscaledDeltaTime : Time::deltaTime;
    if (t->delay > 0) {
      t->delay -= dt;
      if (t->delay > 0) continue;
      // The part of the frame left after the delay goes to the tween: a delay of 0.3 and a step of
      // 0.5 leave -0.2, so it moves by 0.2.
      dt = -t->delay;
      t->delay = 0;
    }
    // Remembered so that, after each callback, Resolve can tell whether this same tween is still
    // alive.
    const std::uint32_t generation = t->generation;
    if (!t->started) {
      t->started = true;
      if (t->begin) t->begin();
      t = Resolve(i, generation);  // begin may have killed it
      if (!t) continue;
    }
    t->elapsed += dt;
    bool loopEnded = t->elapsed >= t->duration;
    // Capped so that the last apply of a play lands exactly on its end, however long the frame
    // was.
    if (loopEnded) t->elapsed = t->duration;
    if (t->apply) t->apply(Progress(*t));
    if ((t = Resolve(i, generation)) && t->onUpdate) t->onUpdate();
    if (!(t = Resolve(i, generation)) || !loopEnded) continue;
    // Counted only after apply, because Progress reads the direction of the play just shown from
    // this count.
    t->loopsDone++;
    if (t->loops < 0 || t->loopsDone < t->loops) {
      // Time beyond the end is dropped: a play of 1 second that reached 1.1 starts its next one at
      // 0, not 0.1.
      t->elapsed = 0;
      continue;
    }
    Finish(i);
  }
  s.ticking = false;
  // No closure of the loop is running any more, so the records released meanwhile can be cleared
  // and offered for reuse.
  for (std::uint32_t slot : s.releasedWhileTicking) {
    ClearClosures(*s.tweens[slot]);
    s.freeSlots.push_back(slot);
  }
  s.releasedWhileTicking.clear();
}

}  // namespace zeve
