#pragma once
// Numbers read from a slot are outside input: each is kept within what its field can hold in
// play (a day counter, money, stock, a level, an index), so a hostile or damaged file cannot
// carry a value the game's own arithmetic would overflow on.
#include <algorithm>
#include <concepts>
#include <string>

#include "Engine/Core/Log.h"

namespace Save {

// value within [lo, hi]; a value outside is brought to the nearer end with a warning naming key.
template <std::integral T>
T KeepInRange(const std::string& key, T value, T lo, T hi) {
  if (value >= lo && value <= hi) return value;
  const T kept = std::clamp(value, lo, hi);
  zeve::Log::Warning("[SaveSystem]\"" + key + "\" held " + std::to_string(value) + ", kept as " + std::to_string(kept) +
                     " (" + std::to_string(lo) + " to " + std::to_string(hi) + ")");
  return kept;
}

// KeepInRange over a list; one warning for the key however many elements were out of range.
template <std::integral T, class List>
void KeepAllInRange(const std::string& key, List& values, T lo, T hi) {
  bool warned = false;
  for (T& v : values) {
    if (v >= lo && v <= hi) continue;
    v = warned ? std::clamp(v, lo, hi) : KeepInRange(key, v, lo, hi);
    warned = true;
  }
}

}  // namespace Save
