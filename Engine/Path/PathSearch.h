#pragma once
// PathSearch: the shortest path between two nodes of a GridGraph, breadth first over the
// 4-neighbours (every step costs the same on a grid). Its buffers grow to the graph's node count
// once and are reused, so a query on an unchanged graph allocates nothing. Ties between paths of
// equal length go the same way every time (neighbours are tried +x, -x, +y, -y).
#include <cstdint>
#include <vector>

#include "Engine/Path/GridGraph.h"

namespace zeve::Path {

class PathSearch {
 public:
  // Nodes on the shortest path from `from` to `to`, both ends counted (1 when they are the
  // same node); kUnreachable when either is not walkable or no path joins them. With `path`,
  // also the nodes in order from `from` to `to` (emptied when there is none).
  int Find(const GridGraph& graph, int from, int to, std::vector<int>* path = nullptr);

 private:
  void Fit(int nodeCount);
  std::vector<int> parent_;
  std::vector<int> queue_;
  std::vector<std::uint32_t> seen_;  // == stamp_: reached in this search
  std::uint32_t stamp_ = 0;
};

}  // namespace zeve::Path
