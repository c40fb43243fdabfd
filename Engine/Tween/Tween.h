#pragma once
// Tweens: a value moved from where it is to an end value over a duration, on game time (scaled;
// stops while the time scale is 0) or, with SetUpdate(true), on real time. Tweens advance once a
// frame after LateUpdate (Runtime::LateHook). The start value is read when the tween starts,
// that is after its delay.
//
//   Tween::Color(overlay, night, 1.0f).SetEase(Ease::InOutSine).OnComplete([] { ... });
//
// A tween bound to a target dies quietly with it. Handles are weak: a finished or killed tween's
// handle does nothing. Creating a tween allocates its closures; running one does not.
#include <cstdint>
#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Tween/Ease.h"

namespace zeve {

class SpriteRenderer;
class TextRenderer;

enum class LoopType { Restart, Yoyo };

class TweenHandle {
 public:
  TweenHandle() = default;
  bool IsActive() const;
  const TweenHandle& SetEase(Ease ease) const;
  const TweenHandle& SetDelay(float seconds) const;
  const TweenHandle& SetUpdate(bool unscaledTime) const;
  // -1 loops for ever; a loop count of n plays the tween n times in all.
  const TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart) const;
  const TweenHandle& OnUpdate(std::function<void()> fn) const;
  const TweenHandle& OnComplete(std::function<void()> fn) const;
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
  static TweenHandle Custom(std::function<void()> begin, std::function<void(float)> apply, float duration,
                            const Object* target = nullptr);

  static TweenHandle To(std::function<float()> get, std::function<void(float)> set, float end, float duration,
                        const Object* target = nullptr);
  static TweenHandle To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration,
                        const Object* target = nullptr);
  static TweenHandle To(std::function<zeve::Color()> get, std::function<void(zeve::Color)> set, zeve::Color end,
                        float duration, const Object* target = nullptr);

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
