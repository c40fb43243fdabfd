/*
 * Turns a tween's linear progress into eased progress, with one closed formula per curve. The
 * input is clamped first, so the formulas need to hold only on 0..1.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>

namespace zeve {

namespace {
// Four falling arcs of a ball on the floor, each lower than the one before.
float OutBounce(float t) {
  constexpr float kN = 7.5625f, kD = 2.75f;
  // 7.5625 is 2.75 squared, so this arc reaches exactly 1 at t = 1 / 2.75, where the next one
  // begins.
  if (t < 1 / kD) return kN * t * t;
  if (t < 2 / kD) {
    // Centres the arc on its lowest point: 0.75 at t = 1.5 / 2.75, and 0.25 + 0.75 = 1 at both
    // ends.
    t -= 1.5f / kD;
    return kN * t * t + 0.75f;
  }
  if (t < 2.5f / kD) {
    t -= 2.25f / kD;
    return kN * t * t + 0.9375f;
  }
  t -= 2.625f / kD;
  return kN * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  constexpr float kPi = 3.14159265358979f;
  constexpr float kBack = 1.70158f;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    // The halves meet at t = 0.5: 2 * 0.25 = 0.5 and 1 - 1 / 2 = 0.5.
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    // Dips below 0 before it rises: t = 0.5 gives about -0.09.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * std::pow(t - 1, 3.0f) + kBack * std::pow(t - 1, 2.0f);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
  }
  return t;
}

}  // namespace zeve
