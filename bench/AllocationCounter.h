#pragma once
// Counts heap allocations of the whole program, so a benchmark can show a steady state allocates
// nothing. Include from exactly one .cpp of a benchmark program.
#include <atomic>
#include <cstdlib>
#include <new>

namespace zeve::bench {
inline std::atomic<long> g_allocations{0};
// Set by a benchmark that wants to see where allocations come from (AllocationTrace.h).
inline void (*g_onAllocation)() = nullptr;
}

// Counting replacements of the global allocator (GCC cannot see that they pair up).
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  zeve::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (zeve::bench::g_onAllocation) zeve::bench::g_onAllocation();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// Every form is replaced, so nothing the counter hands out goes back to another allocator
// (the sanitizers check that they match).
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  zeve::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (zeve::bench::g_onAllocation) zeve::bench::g_onAllocation();
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void* operator new(std::size_t n, std::align_val_t a) {
  zeve::bench::g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (zeve::bench::g_onAllocation) zeve::bench::g_onAllocation();
  const std::size_t align = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
