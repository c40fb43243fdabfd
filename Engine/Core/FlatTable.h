#pragma once
// FlatTable<V>: a cache from 64-bit keys to values in one array (open addressing, linear probing),
// for lookups that fill in while frames run. Reserve takes the room once; adding into that room
// allocates nothing (a node-based map takes a block per entry). It doubles only when three
// quarters full. Entries are never removed one by one; Clear forgets them and keeps the room.
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace zeve {

template <class V>
class FlatTable {
 public:
  // Room for `entries` without growing.
  void Reserve(size_t entries) {
    size_t slots = 8;
    while (slots * 3 < entries * 4) slots *= 2;
    if (slots > slots_.size()) Rehash(slots);
  }

  const V* Find(std::uint64_t key) const {
    if (slots_.empty()) return nullptr;
    for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
      const Slot& s = slots_[i];
      if (!s.used) return nullptr;
      if (s.key == key) return &s.value;
    }
  }

  // Sets the key's value (adding it when new).
  void Set(std::uint64_t key, const V& value) {
    if ((count_ + 1) * 4 > slots_.size() * 3) Rehash(slots_.empty() ? 8 : slots_.size() * 2);
    for (size_t i = Home(key);; i = (i + 1) & (slots_.size() - 1)) {
      Slot& s = slots_[i];
      if (!s.used) {
        s = {key, value, true};
        ++count_;
        return;
      }
      if (s.key == key) {
        s.value = value;
        return;
      }
    }
  }

  size_t size() const { return count_; }
  // Entries it takes before it next grows.
  size_t room() const { return slots_.size() * 3 / 4; }

  void Clear() {
    for (Slot& s : slots_) s.used = false;
    count_ = 0;
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    V value{};
    bool used = false;
  };

  size_t Home(std::uint64_t key) const {
    // Keys pack small fields side by side; mixing spreads them over the table.
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<size_t>(key) & (slots_.size() - 1);
  }

  void Rehash(size_t slots) {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(slots, Slot{});
    count_ = 0;
    for (const Slot& s : old)
      if (s.used) Set(s.key, s.value);
  }

  std::vector<Slot> slots_;  // a power of two long
  size_t count_ = 0;
};

}  // namespace zeve
