/*
 * Breadth-first search that spreads from the start node and reads the path back from the goal
 * through parent links. A node counts as reached when its mark equals the current stamp, so the
 * buffers need no clearing between searches. Fit has to run before any mark is read.
 */
#include "Engine/Path/PathSearch.h"

#include <algorithm>

namespace zeve::Path {

void PathSearch::Fit(int nodeCount) {
  if (static_cast<int>(seen_.size()) != nodeCount) {
    parent_.assign(nodeCount, -1);
    queue_.assign(nodeCount, 0);
    seen_.assign(nodeCount, 0);
    stamp_ = 0;
  }
  if (++stamp_ == 0) {  // wrapped: old marks could read as new
    std::fill(seen_.begin(), seen_.end(), 0);
    stamp_ = 1;
  }
}

int PathSearch::Find(const GridGraph& graph, int from, int to, std::vector<int>* path) {
  if (path) path->clear();
  if (!graph.IsWalkable(from) || !graph.IsWalkable(to) || graph.Area(from) != graph.Area(to)) return kUnreachable;
  Fit(graph.nodeCount());
  int head = 0, tail = 0;
  queue_[tail++] = from;
  seen_[from] = stamp_;
  // The start has no parent; the -1 ends the walk back from the goal.
  parent_[from] = -1;
  bool found = from == to;
  while (!found && head < tail) {
    int node = queue_[head++];
    int around[4];
    for (int k = 0, n = graph.Neighbours(node, around); k < n; ++k) {
      int next = around[k];
      if (seen_[next] == stamp_) continue;
      // Marked when queued, not when taken out, so a node is queued at most once and nodeCount
      // slots are enough.
      seen_[next] = stamp_;
      parent_[next] = node;
      queue_[tail++] = next;
      if (next == to) {
        found = true;
        break;
      }
    }
  }
  if (!found) return kUnreachable;  // same area always connects; kept for safety
  int count = 0;
  for (int node = to; node != -1; node = parent_[node]) {
    if (path) path->push_back(node);
    ++count;
  }
  if (path) std::reverse(path->begin(), path->end());
  return count;
}

}  // namespace zeve::Path
