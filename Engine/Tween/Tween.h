#pragma once
// Tweens: a value moved from where it is to an end value over a duration, on game time (scaled;
// stops while the time scale is 0) or, with SetUpdate(true), on real time. Tweens advance once a
// frame after LateUpdate (Runtime::LateHook). The start value is read when the tween starts,
// that is after its delay.
//
//   Tween::Color(overlay, night, 1.0f).SetEase(Ease::InOutSine).OnComplete([] { ... });
//
// A tween bound to a target dies quietly with it. Handles are weak: a finished or killed tween's
// handle does nothing. Tween records are pooled and closures up to the capacities below are kept
// inline, so once the pool has grown, starting and running tweens allocates nothing.
#include <cstdint>

#include "Engine/Core/InlineFunction.h"

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Tween/Ease.h"

namespace zeve {

class SpriteRenderer;
class TextRenderer;

enum class LoopType { Restart, Yoyo };

// A tween's callbacks. A value tween keeps its getter and setter inside its own start and apply
// steps, so those are smaller.
using TweenAction = InlineFunction<void(), 64>;
using TweenApply = InlineFunction<void(float), 64>;
template <class T>
using TweenGetter = InlineFunction<T(), 32>;
template <class T>
using TweenSetter = InlineFunction<void(T), 32>;

class TweenHandle {
 public:
  TweenHandle() = default;
  bool IsActive() const;
  const TweenHandle& SetEase(Ease ease) const;
  const TweenHandle& SetDelay(float seconds) const;
  const TweenHandle& SetUpdate(bool unscaledTime) const;
  // -1 loops for ever; a loop count of n plays the tween n times in all.
  const TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart) const;
  const TweenHandle& OnUpdate(TweenAction fn) const;
  const TweenHandle& OnComplete(TweenAction fn) const;
  // Stops it where it is; with complete, jumps to the end value and calls OnComplete first.
  void Kill(bool complete = false) const;

 private:
  friend class Tween;
  TweenHandle(std::uint32_t slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}
  std::uint32_t slot_ = 0, generation_ = 0;
};

class Tween {
 public:
  // The general form: `apply` gets the eased progress (0 at the start, 1 at the end); `begin`
  // runs when the tween starts (to read the start value).
  static TweenHandle Custom(TweenAction begin, TweenApply apply, float duration, const Object* target = nullptr);

  static TweenHandle To(TweenGetter<float> get, TweenSetter<float> set, float end, float duration,
                        const Object* target = nullptr);
  static TweenHandle To(TweenGetter<Vector3> get, TweenSetter<Vector3> set, Vector3 end, float duration,
                        const Object* target = nullptr);
  static TweenHandle To(TweenGetter<zeve::Color> get, TweenSetter<zeve::Color> set, zeve::Color end, float duration,
                        const Object* target = nullptr);

  // A renderer's colour (all four channels).
  static TweenHandle Color(SpriteRenderer& renderer, zeve::Color end, float duration);
  static TweenHandle Color(TextRenderer& renderer, zeve::Color end, float duration);

  // Kills every tween bound to the target.
  static int Kill(const Object* target, bool complete = false);
  static void KillAll();
  static size_t ActiveCount();
  // Advances every tween by this frame's time; the frame loop calls it.
  static void Tick();
};

}  // namespace zeve
