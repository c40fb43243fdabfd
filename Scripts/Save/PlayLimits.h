#pragma once
// What the café's counters can hold in play. Numbers read from a slot are kept within these, and
// the game's own sums stop at them, so no counter ever overflows.
#include <algorithm>

#include "Scripts/Utilities/Helper/Saturating.h"

namespace PlayLimits {

constexpr int kMaxDay = 999999;              // the day counter stops here
constexpr int kMaxMoney = 999999999;         // money, the tip jar, star points and the day's tallies
constexpr int kMaxCustomersInDay = 9999;     // one day's customer tally
constexpr int kMaxStock = 9999;              // a stock entry's units, reserved units included

// money + amount within ±kMaxMoney (the sign rule is the caller's).
constexpr int AddMoney(int money, int amount) {
  return std::clamp(Saturating::Add(money, amount), -kMaxMoney, kMaxMoney);
}

}  // namespace PlayLimits
