#pragma once
// The game's counters (money, stock, days, tallies) stop at their type's limits instead of
// wrapping: a sum that would overflow gives the limit it ran into.
#include <concepts>
#include <limits>

namespace Saturating {

template <std::signed_integral T>
constexpr T Add(T a, T b) {
  T r{};
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

template <std::signed_integral T>
constexpr T Sub(T a, T b) {
  T r{};
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// a += b, kept at the limit.
template <std::signed_integral T>
constexpr T& AddTo(T& a, T b) {
  return a = Add(a, b);
}

}  // namespace Saturating
