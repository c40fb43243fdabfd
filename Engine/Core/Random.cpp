#include "Engine/Core/Random.h"

namespace zeve {
namespace {
std::uint64_t g_seed = 20260101;
std::mt19937_64& Gen() {
  static std::mt19937_64 gen(g_seed);
  return gen;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  g_seed = seed;
  Gen().seed(seed);
}
std::uint64_t Random::CurrentSeed() { return g_seed; }

int Random::Range(int minInclusive, int maxExclusive) {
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
