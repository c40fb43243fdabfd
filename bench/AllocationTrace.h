#pragma once
// Opt-in record of where allocations come from, for finding the ones a steady frame still makes:
// while tracing is on, every allocation's call stack is counted by site; PrintSites writes the
// busiest sites as "object+offset" frames for addr2line. Start() hooks it into the counting
// allocator of AllocationCounter.h. A frame's counts stay pending until Keep() (a frame that
// counts) or Drop() (one that does not, such as the day's last), so only counted frames show.
#include <dlfcn.h>
#include <execinfo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>

#include "AllocationCounter.h"

namespace zeve::bench::trace {

constexpr int kDepth = 14;
constexpr int kSites = 8192;
struct Site {
  void* frames[kDepth];
  int depth;
  long count;
  long pending;
};
inline std::atomic<bool> g_on{false};
inline Site g_sites[kSites];
inline int g_used = 0;
inline long g_lost = 0;
inline long g_lostPending = 0;
inline thread_local bool t_busy = false;

inline void Trace() {
  if (!g_on || t_busy) return;
  t_busy = true;
  void* frames[kDepth + 2];
  const int n = backtrace(frames, kDepth + 2) - 2;  // without Trace and operator new
  if (n > 0) {
    int i = 0;
    for (; i < g_used; ++i)
      if (g_sites[i].depth == n && std::memcmp(g_sites[i].frames, frames + 2, sizeof(void*) * n) == 0) break;
    if (i < g_used) ++g_sites[i].pending;
    else if (g_used < kSites) {
      std::memcpy(g_sites[g_used].frames, frames + 2, sizeof(void*) * n);
      g_sites[g_used].depth = n;
      g_sites[g_used].count = 0;
      g_sites[g_used++].pending = 1;
    } else {
      ++g_lostPending;
    }
  }
  t_busy = false;
}

inline void Start() {
  g_onAllocation = &Trace;
  g_on = true;
}

inline void Keep() {
  for (int i = 0; i < g_used; ++i) {
    g_sites[i].count += g_sites[i].pending;
    g_sites[i].pending = 0;
  }
  g_lost += g_lostPending;
  g_lostPending = 0;
}

inline void Drop() {
  for (int i = 0; i < g_used; ++i) g_sites[i].pending = 0;
  g_lostPending = 0;
}

inline void PrintSites(std::FILE* out, int most) {
  g_on = false;
  g_onAllocation = nullptr;
  std::sort(g_sites, g_sites + g_used, [](const Site& a, const Site& b) { return a.count > b.count; });
  for (int i = 0; i < std::min(most, g_used) && g_sites[i].count > 0; ++i) {
    std::fprintf(out, "site %d: %ld allocations\n", i, g_sites[i].count);
    for (int f = 0; f < g_sites[i].depth; ++f) {
      Dl_info info{};
      if (dladdr(g_sites[i].frames[f], &info) && info.dli_fname)
        std::fprintf(out, "  %s+0x%lx\n", info.dli_fname,
                     static_cast<unsigned long>(static_cast<char*>(g_sites[i].frames[f]) - static_cast<char*>(info.dli_fbase) - 1));
    }
  }
  if (g_lost) std::fprintf(out, "(%ld allocations at sites beyond the table)\n", g_lost);
}

}  // namespace zeve::bench::trace
