#pragma once
// SlotMap: the one store of a kind of record, and the handles that name its records. A handle
// is the store's id, a slot and a generation; freeing a record moves its slot to the next
// generation, so every handle to it reads empty from then on, and a record made later in the same
// slot is never mistaken for it. Each store gets its own id, never given again in the process
// (not even past a reset of the state home), so a handle kept from a store that is gone names
// nothing in a store made later. Slots are kept once made and never move (a record's address holds while it
// lives): after Reserve (or the busiest moment) making and freeing records takes nothing from
// the heap, and a kept record's own buffers keep their room for the next record of the slot
// (see Recycle). Not thread-safe: one owner, one thread.
//
// SlotRef<T, Store> is a handle that finds its store itself, through a function of the owner
// that answers null while the owner is gone: it can be held anywhere, as a Ref is.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "Engine/Core/EngineState.h"

namespace zeve {

template <class T>
struct SlotHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a record
  std::uint32_t store = 0;       // the id of the store that made it
  friend bool operator==(const SlotHandle&, const SlotHandle&) = default;
};

// The last store id given; only counts up, so it has no reset.
struct SlotStoreIds {
  std::uint32_t last = 0;
};

template <class T>
class SlotMap {
 public:
  using Handle = SlotHandle<T>;

  SlotMap() : id_(++EngineState::Of<SlotStoreIds>().last) {}
  // A store is one owner's: a copy would answer for the other's handles.
  SlotMap(const SlotMap&) = delete;
  SlotMap& operator=(const SlotMap&) = delete;

  // Makes `count` slots at once (none in use), so the first `count` records need no room.
  void Reserve(std::size_t count) {
    if (count <= slots_.size()) return;
    const std::size_t first = slots_.size();
    slots_.resize(count);
    free_.reserve(count);
    // Lowest slot on top: records fill the slots in order.
    for (std::size_t i = count; i-- > first;) free_.push_back(static_cast<std::uint32_t>(i));
  }

  // A new record made from `args`.
  template <class... Args>
  Handle Emplace(Args&&... args) {
    const Handle handle = Take();
    slots_[handle.index].value = T(std::forward<Args>(args)...);
    return handle;
  }

  // A new record written by `fill` over the slot's kept value, whose buffers keep their room;
  // `fill` sets every field.
  template <class Fill>
  Handle Recycle(Fill&& fill) {
    const Handle handle = Take();
    fill(slots_[handle.index].value);
    return handle;
  }

  T* Get(Handle handle) {
    if (handle.store != id_ || handle.index >= slots_.size()) return nullptr;
    Slot& slot = slots_[handle.index];
    return slot.live && slot.generation == handle.generation ? &slot.value : nullptr;
  }
  const T* Get(Handle handle) const { return const_cast<SlotMap*>(this)->Get(handle); }

  // Frees the record; false when it was already gone.
  bool Erase(Handle handle) {
    if (!Get(handle)) return false;
    Free(handle.index);
    return true;
  }

  // Frees every record; the slots stay.
  void Clear() {
    free_.clear();
    for (std::size_t i = slots_.size(); i-- > 0;) {
      Slot& slot = slots_[i];
      if (slot.live) Retire(slot);
      free_.push_back(static_cast<std::uint32_t>(i));
    }
    live_ = 0;
  }

  std::size_t size() const { return live_; }
  std::size_t room() const { return slots_.size(); }

  // Every slot's value, in use or not: for giving the kept values' buffers their room.
  template <class Visit>
  void ForEachSlot(Visit&& visit) {
    for (Slot& slot : slots_) visit(slot.value);
  }

 private:
  struct Slot {
    T value{};
    std::uint32_t generation = 1;
    bool live = false;
  };

  Handle Take() {
    if (free_.empty()) {
      slots_.emplace_back();
      if (free_.capacity() < slots_.size()) free_.reserve(2 * slots_.size());  // a later Free never grows it
      free_.push_back(static_cast<std::uint32_t>(slots_.size() - 1));
    }
    const std::uint32_t index = free_.back();
    free_.pop_back();
    Slot& slot = slots_[index];
    slot.live = true;
    ++live_;
    return Handle{index, slot.generation, id_};
  }
  void Free(std::uint32_t index) {
    Retire(slots_[index]);
    free_.push_back(index);
    --live_;
  }
  static void Retire(Slot& slot) {
    slot.live = false;
    if (++slot.generation == 0) slot.generation = 1;
  }

  std::uint32_t id_;
  std::deque<Slot> slots_;  // blocks that stay where they are as it grows
  std::vector<std::uint32_t> free_;
  std::size_t live_ = 0;
};

template <class T, SlotMap<T>* (*Store)()>
class SlotRef {
 public:
  SlotRef() = default;
  SlotRef(std::nullptr_t) {}  // NOLINT: implicit on purpose, like a pointer
  explicit SlotRef(SlotHandle<T> handle) : handle_(handle) {}

  T* get() const {
    if (handle_.generation == 0) return nullptr;
    SlotMap<T>* store = Store();
    return store ? store->Get(handle_) : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  SlotHandle<T> handle() const { return handle_; }
  void reset() { handle_ = {}; }

  // The same record, live or not.
  friend bool operator==(const SlotRef&, const SlotRef&) = default;

 private:
  SlotHandle<T> handle_;
};

}  // namespace zeve
