#pragma once
// One seeded generator for the whole run (--seed N). Tests reseed it for repeatable draws.
#include <cstdint>
#include <random>

namespace zeve {

class Random {
 public:
  static void Seed(std::uint64_t seed);
  static std::uint64_t CurrentSeed();
  // Integer in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // Float in [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Float in [0, 1].
  static float Value();
  static std::mt19937_64& Generator();
};

}  // namespace zeve
