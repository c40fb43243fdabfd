#pragma once
// EnabledRegistry<T, Order>: the live members of one kind (enabled renderers, canvases, colliders,
// open chat sources), kept by the members themselves: Add when they start counting (OnEnable, a
// constructor), Remove when they stop (OnDisable and the destructor; removing twice is harmless).
//
// Orders:
//  - Unordered: Add appends; Remove moves the last member into the hole, so both are O(1). The
//    member keeps a RegistrySlot that says where it sits.
//  - InOrder: members stay in the order they joined (or where AddSorted put them); Remove closes
//    the gap.
//
// items() is the list itself, not a copy, so walking it allocates nothing. A walk must not let
// members join or leave; a walk whose steps may enable or disable members walks a copy.
// The shared list of a kind lives in EngineState (Shared()); it has no Reset, since its members
// leave it as they go. Main thread only.
#include <algorithm>
#include <cstddef>
#include <vector>

#include "Engine/Core/EngineState.h"

namespace zeve {

enum class RegistryOrder { Unordered, InOrder };

// Where a member sits in an unordered registry; -1 while it is not listed.
struct RegistrySlot {
  int index = -1;
  bool listed() const { return index >= 0; }
};

template <class T, RegistryOrder Order>
class EnabledRegistry;

template <class T>
class EnabledRegistry<T, RegistryOrder::Unordered> {
 public:
  static EnabledRegistry& Shared() { return EngineState::Of<EnabledRegistry>(); }

  // False when the member is listed already.
  bool Add(T* member, RegistrySlot& slot) {
    if (slot.listed()) return false;
    slot.index = static_cast<int>(items_.size());
    items_.push_back(member);
    slots_.push_back(&slot);
    return true;
  }
  // False when the member was not listed.
  bool Remove(RegistrySlot& slot) {
    if (!slot.listed()) return false;
    const auto at = static_cast<std::size_t>(slot.index);
    items_[at] = items_.back();
    slots_[at] = slots_.back();
    slots_[at]->index = static_cast<int>(at);
    items_.pop_back();
    slots_.pop_back();
    slot.index = -1;
    return true;
  }

  // Room for n members, so members enabled later allocate nothing.
  void Reserve(std::size_t n) {
    items_.reserve(n);
    slots_.reserve(n);
  }
  std::size_t capacity() const { return items_.capacity(); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
  std::vector<RegistrySlot*> slots_;  // slots_[i] belongs to items_[i]
};

template <class T>
class EnabledRegistry<T, RegistryOrder::InOrder> {
 public:
  static EnabledRegistry& Shared() { return EngineState::Of<EnabledRegistry>(); }

  // Appends; false when the member is listed already.
  bool Add(T* member) {
    if (Contains(member)) return false;
    items_.push_back(member);
    return true;
  }
  // Inserts after every member that does not sort after it (less is a strict order); false when
  // the member is listed already.
  template <class Less>
  bool AddSorted(T* member, Less less) {
    if (Contains(member)) return false;
    items_.insert(std::upper_bound(items_.begin(), items_.end(), member, less), member);
    return true;
  }
  // False when the member was not listed.
  bool Remove(const T* member) { return std::erase(items_, member) > 0; }

  // Puts the list back in order after members' keys changed; equals keep their order, and
  // nothing is allocated.
  template <class Less>
  void KeepSorted(Less less) {
    for (std::size_t i = 1; i < items_.size(); ++i)
      for (std::size_t k = i; k > 0 && less(items_[k], items_[k - 1]); --k) std::swap(items_[k - 1], items_[k]);
  }

  bool Contains(const T* member) const { return std::find(items_.begin(), items_.end(), member) != items_.end(); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace zeve
