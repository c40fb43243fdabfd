#pragma once
// An allocator that keeps the small blocks freed through it and hands them out again, for records
// made and dropped all day long (work orders, customer groups and their short lists): once the
// busiest moment has been seen, making one costs no heap call. For std::allocate_shared (so a
// block is reused only after the last shared and weak handle is gone, and each use constructs a
// fresh object in it) and for the buffers of short vectors. Blocks up to kLargest bytes are kept
// for the process's life, sorted by size in steps of kStep bytes; larger ones go to the heap as
// usual. Any thread.
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

// Kept blocks are poisoned while free, past the link that chains them (which the leak checker
// must still read), so the address sanitizer still reports a use after free.
#if defined(__SANITIZE_ADDRESS__)
#define ZEVE_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEVE_POOL_ASAN 1
#endif
#endif
#ifdef ZEVE_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define ZEVE_POOL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ZEVE_POOL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ZEVE_POOL_POISON(p, n) ((void)(p), (void)(n))
#define ZEVE_POOL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace zeve {

namespace detail {

// Free blocks by size class, linked through their first bytes.
class SmallBlocks {
 public:
  static constexpr std::size_t kStep = 16;
  static constexpr std::size_t kLargest = 1024;

  static void* Take(std::size_t bytes) {
    if (bytes > kLargest) return ::operator new(bytes);
    const std::size_t c = Class(bytes);
    Lock();
    Node* node = heads_[c];
    if (node) {
      ZEVE_POOL_UNPOISON(node + 1, (c + 1) * kStep - sizeof(Node));
      heads_[c] = node->next;
    }
    Unlock();
    return node ? node : ::operator new((c + 1) * kStep);
  }
  static void Give(void* block, std::size_t bytes) noexcept {
    if (bytes > kLargest) {
      ::operator delete(block);
      return;
    }
    Node* node = static_cast<Node*>(block);
    const std::size_t c = Class(bytes);
    Lock();
    node->next = heads_[c];
    heads_[c] = node;
    ZEVE_POOL_POISON(node + 1, (c + 1) * kStep - sizeof(Node));
    Unlock();
  }

 private:
  struct Node {
    Node* next;
  };
  static std::size_t Class(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kStep; }
  static void Lock() noexcept {
    while (lock_.test_and_set(std::memory_order_acquire)) {
    }
  }
  static void Unlock() noexcept { lock_.clear(std::memory_order_release); }
  static inline std::atomic_flag lock_ = ATOMIC_FLAG_INIT;
  static inline Node* heads_[kLargest / kStep] = {};
};

}  // namespace detail

template <class T>
class PooledAllocator {
 public:
  using value_type = T;
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned types are not pooled");

  PooledAllocator() noexcept = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) { return static_cast<T*>(detail::SmallBlocks::Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { detail::SmallBlocks::Give(p, n * sizeof(T)); }

  template <class U>
  bool operator==(const PooledAllocator<U>&) const noexcept {
    return true;
  }
};

// A vector whose buffers come from the kept blocks.
template <class T>
using PooledVector = std::vector<T, PooledAllocator<T>>;

// make_shared through a PooledAllocator: the object and its count in one reused block.
template <class T, class... Args>
std::shared_ptr<T> MakePooled(Args&&... args) {
  return std::allocate_shared<T>(PooledAllocator<T>{}, std::forward<Args>(args)...);
}

// Leaves at least `count` kept blocks of the size MakePooled<T>(args...) takes: made together,
// then all dropped. For a moment before the busy part (a day's start), so its first peak takes
// nothing from the heap.
template <class T, class... Args>
void KeepPooledRoom(std::size_t count, const Args&... args) {
  std::vector<std::shared_ptr<T>> made;
  made.reserve(count);
  for (std::size_t i = 0; i < count; ++i) made.push_back(MakePooled<T>(args...));
}

// The same for the buffers of `count` PooledVector<T> holding up to `elements` each, in every
// size a vector grows through on the way.
template <class T>
void KeepPooledBufferRoom(std::size_t count, std::size_t elements) {
  for (std::size_t n = 1; n <= elements; n *= 2) {
    std::vector<PooledVector<T>> made(count);
    for (PooledVector<T>& v : made) v.reserve(n);
  }
}

}  // namespace zeve
