/*
 * Draws integers and floats from one generator that EngineState holds next to the number last
 * passed to Seed, so giving the same seed and then making the same calls repeats the same results.
 */
#include "Engine/Core/Random.h"

#include "Engine/Core/EngineState.h"

namespace zeve {
namespace {
constexpr std::uint64_t kFirstSeed = 20260101;
struct State {
  std::uint64_t seed = kFirstSeed;
  std::mt19937_64 gen{kFirstSeed};
  void Reset() { *this = State(); }
};
State& S() { return EngineState::Of<State>(); }
std::mt19937_64& Gen() { return S().gen; }
}  // namespace

void Random::Seed(std::uint64_t seed) {
  S().seed = seed;
  Gen().seed(seed);
}
std::uint64_t Random::CurrentSeed() { return S().seed; }

int Random::Range(int minInclusive, int maxExclusive) {
  // Turning empty ranges away first also keeps the subtraction below from overflowing. Range(0, 3)
  // draws 0, 1 or 2.
  if (maxExclusive <= minInclusive) return minInclusive;
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Gen());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  std::uniform_real_distribution<float> d(minInclusive, maxInclusive);
  return d(Gen());
}

float Random::Value() { return Range(0.0f, 1.0f); }
std::mt19937_64& Random::Generator() { return Gen(); }

}  // namespace zeve
